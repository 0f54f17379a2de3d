#include "shell/ui/TFNew_Project.h"

#include "shell/Lang_Texts.h"
#include "shell/Projects.h"
#include "shell/ui/Dialog_Panels.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Caption, description, label, OK, Cancel of each mode.
constexpr int Mode_Texts[2][5] = {
    {25, 26, 27, 28, 29},
    {1600, 1601, 1602, 1603, 1604},
};
}

TFNew_Project::TFNew_Project(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FNew_Project"));
    setModal(true);
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    const Button_Panel buttons = Make_Button_Panel(this);
    P_Button = buttons.P_Button;
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;

    Lay_Out_Dialog(this, title, Label1, E_New_Proj, false, buttons);
    setFixedSize(331, 162);

    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);

    Type_Form = 0;
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    const int* t = Mode_Texts[Type_Form == 1 ? 1 : 0];
    setWindowTitle(Lang_Text(t[0]));
    L_SW_Desc->setText(Lang_Text(t[1]));
    Label1->setText(Lang_Text(t[2]));
    Btn_OK->setText(Lang_Text(t[3]));
    Btn_Cancel->setText(Lang_Text(t[4]));
}

void TFNew_Project::showEvent(QShowEvent* event)
{
    Set_Lang();
    E_New_Proj->clear();
    E_New_Proj->setFocus();
    QDialog::showEvent(event);
}

void TFNew_Project::Btn_OKClick()
{
    if (Type_Form == 1) {
        if (const std::optional<QString> path = New_Template_Name(E_New_Proj->text())) {
            Template_Name = *path;
            accept();
        }
        return;
    }
    if (Create_Project(E_New_Proj->text()))
        accept();
}
