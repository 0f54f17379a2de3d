#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;

// "PROFINET XML File Name": the GSDML file's name in three parts, the fixed
// part of the model, the user's part and the date part of the day the dialog
// was made. On OK Name_File_XML holds the whole name, without folder.
class TFProfinetFileName : public QDialog, public Language_Aware, private Field_Dialog_Widgets {
    Q_OBJECT
public:
    explicit TFProfinetFileName(QWidget* parent = nullptr, const QDate& day = QDate::currentDate());

    void Set_Lang() override;
    void Btn_OKClick();

    QString Name_File_XML;

private:
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* L_XML_Fix1 = nullptr;
    QLineEdit* E_XML_User = nullptr;
    QLabel* L_XML_Fix2 = nullptr;
};
