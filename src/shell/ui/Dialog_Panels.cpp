/*
 * Builds the panels that dialogs share, lays them out round one control and fills in their texts.
 * Build_Field_Dialog makes both panels and the label, copies their pointers into the caller's
 * struct and passes them to Lay_Out_Dialog. Set_Field_Dialog_Texts writes through those pointers
 * without a check, so the struct must be filled first. The structs own nothing: the widgets belong
 * to their Qt parents.
 */
#include "shell/ui/Dialog_Panels.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Title_Panel Make_Title_Panel(QWidget* parent)
{
    Title_Panel t;
    t.P_Title = new QFrame(parent);
    t.P_Title->setObjectName(QStringLiteral("P_Title"));
    // A plain child widget paints no background of its own, so without this the Base role would
    // not show.
    t.P_Title->setAutoFillBackground(true);
    t.P_Title->setBackgroundRole(QPalette::Base);
    auto* column = new QVBoxLayout(t.P_Title);
    column->setContentsMargins(10, 4, 10, 4);
    column->setSpacing(0);
    // Read once, as the panel is made; Set_Field_Dialog_Texts does not refresh it.
    t.L_SW_Code = new QLabel(State().SW_Code, t.P_Title);
    t.L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    QFont big = t.L_SW_Code->font();
    big.setPointSize(14);
    big.setBold(true);
    t.L_SW_Code->setFont(big);
    t.L_SW_Code->setStyleSheet(QStringLiteral("color: grey;"));
    t.L_SW_Desc = new QLabel(t.P_Title);
    t.L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    column->addWidget(t.L_SW_Code);
    column->addWidget(t.L_SW_Desc);
    return t;
}

Button_Panel Make_Button_Panel(QWidget* parent)
{
    Button_Panel b;
    b.P_Button = new QFrame(parent);
    b.P_Button->setObjectName(QStringLiteral("P_Button"));
    auto* row = new QHBoxLayout(b.P_Button);
    row->setContentsMargins(8, 4, 8, 4);
    row->addStretch();
    b.Btn_OK = new QPushButton(b.P_Button);
    b.Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    b.Btn_Cancel = new QPushButton(b.P_Button);
    b.Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    // Enter belongs to the dialog's own handling, not to a default button.
    for (QPushButton* p : {b.Btn_OK, b.Btn_Cancel}) {
        // Qt makes a push button inside a QDialog auto-default unless told otherwise, so both
        // flags are cleared.
        p->setAutoDefault(false);
        p->setDefault(false);
        row->addWidget(p);
    }
    return b;
}

void Lay_Out_Dialog(QWidget* dialog, const Title_Panel& title, QLabel* label, QWidget* control, bool stretch,
                    const Button_Panel& buttons)
{
    // Qt refuses a second layout on a widget, so the dialog must not have one yet.
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title.P_Title);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 6, 16, 0);
    body->addWidget(label);
    // The factor is needed at both levels: here for the control inside the body, and below for the
    // body inside the dialog. Without stretch, an empty stretch item takes the spare height
    // instead and keeps the buttons at the bottom.
    body->addWidget(control, stretch ? 1 : 0);
    column->addLayout(body, stretch ? 1 : 0);
    if (!stretch)
        column->addStretch();
    column->addWidget(buttons.P_Button);
}

void Build_Field_Dialog(QWidget* dialog, QWidget* control, bool stretch, Field_Dialog_Widgets& w)
{
    const Title_Panel title = Make_Title_Panel(dialog);
    w.P_Title = title.P_Title;
    w.L_SW_Code = title.L_SW_Code;
    w.L_SW_Desc = title.L_SW_Desc;
    w.Label1 = new QLabel(dialog);
    w.Label1->setObjectName(QStringLiteral("Label1"));
    const Button_Panel buttons = Make_Button_Panel(dialog);
    w.P_Button = buttons.P_Button;
    w.Btn_OK = buttons.Btn_OK;
    w.Btn_Cancel = buttons.Btn_Cancel;
    Lay_Out_Dialog(dialog, title, w.Label1, control, stretch, buttons);
}

// A declared array of another length does not compile here, so indexes 0 to 4 exist.
void Set_Field_Dialog_Texts(QWidget* dialog, const Field_Dialog_Widgets& w, const int (&texts)[5])
{
    dialog->setWindowTitle(Lang_Text(texts[0]));
    w.L_SW_Desc->setText(Lang_Text(texts[1]));
    w.Label1->setText(Lang_Text(texts[2]));
    w.Btn_OK->setText(Lang_Text(texts[3]));
    w.Btn_Cancel->setText(Lang_Text(texts[4]));
}
