#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// "Open Configuration": lists the project folders and pre-selects the open
// project. Name_Conf holds the choice when the dialog closes with OK; Enter
// in the list chooses as a double click does. An empty list says where
// projects come from.
class TFOpenConf : public QDialog, public Language_Aware, private Field_Dialog_Widgets {
    Q_OBJECT
public:
    explicit TFOpenConf(QWidget* parent = nullptr);

    void Set_Lang() override;

    QStringList Conf_List;  // the project folder names found
    QString Name_Conf;  // the chosen project name

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* ListBox1 = nullptr;
    QLabel* L_No_Conf = nullptr;  // over the empty list

    void FormShow();
    void ListBox1Click();
};
