#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

// "Create New Configuration": asks the name of a new project and creates it
// (Type_Form 0), or, for the template editor, the name of a new template file
// (Type_Form 1, the chosen path in Template_Name). Closes with OK only when
// the name was accepted.
class TFNew_Project : public QDialog, public Language_Aware, private Field_Dialog_Widgets {
    Q_OBJECT
public:
    explicit TFNew_Project(QWidget* parent = nullptr);

    void Set_Lang() override;
    void Btn_OKClick();

    int Type_Form = 0;  // 0 new project, 1 new template file name
    QString Template_Name;  // full path chosen in mode 1

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* E_New_Proj = nullptr;
};

// The program's dialog (made on first use through the maker the program
// sets), or nullptr when there is none.
TFNew_Project* FNew_Project();
void Set_New_Project_Maker(std::function<TFNew_Project*()> maker);
