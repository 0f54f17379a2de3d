/*
 * Puts the program's messages, questions and file choices on screen as modal Qt dialogs, each call
 * waiting for the user and returning the answer as a plain value. The boxes take the application
 * name as their title, so it has to be set before the first one.
 */
#include "shell/ui/Widget_Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

void Widget_Prompts::Error(const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
}

void Widget_Prompts::Information(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), text);
}

// No is the default button, so Enter alone does not confirm.
bool Widget_Prompts::Ask_Yes_No(const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// No and Cancel both give false; a caller that must tell them apart uses Ask_Yes_No_Or_Cancel.
bool Widget_Prompts::Ask_Yes_No_Cancel(const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Yes;
}

Prompts::Reply Widget_Prompts::Ask_Yes_No_Or_Cancel(const QString& text)
{
    switch (QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Reply::Yes;
    case QMessageBox::No:
        return Reply::No;
    // Closing the box without a button also ends here.
    default:
        return Reply::Cancel;
    }
}

QString Widget_Prompts::Save_File_Name(const QString& caption, const QString& folder, const QString& filter,
                                       const QString& suggested)
{
    // An existing file is accepted without a question, so asking about overwriting is left to the
    // caller. Cancelling gives an empty name.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, QDir(folder).filePath(suggested), filter,
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

QString Widget_Prompts::Open_File_Name(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}
