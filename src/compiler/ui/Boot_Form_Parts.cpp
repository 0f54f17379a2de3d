/*
 * Builds the parts that boot dialogs have in common: the fixed window, the title strip, the button
 * bar and a page of update steps. The Make functions create the widgets as children of the form
 * and return plain structs of pointers, so the form owns and deletes them. The step page and the
 * Update button start hidden; Show_Step_Page and Hide_Step_Page swap them with Cancel and Next.
 * Apart from the software code, the texts are left to the caller.
 */
#include "compiler/ui/Boot_Form_Parts.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {
// The parts are placed by hand from these sizes: the title covers 0 to 64, the button bar 193 to
// 233, and the step page has to fit between them.
constexpr int Width = 350;
constexpr int Height = 233;
constexpr int Title_Height = 64;
constexpr int Button_Height = 40;
}

void Set_Boot_Window(QDialog* form)
{
    // The children have fixed positions and no layout, so they would not follow a change of size.
    form->setFixedSize(Width, Height);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(248, 247, 237));
    form->setPalette(pal);
    form->setAutoFillBackground(true);
}

Boot_Title Make_Boot_Title(QDialog* form)
{
    Boot_Title t;
    t.P_Title = new QFrame(form);
    t.P_Title->setObjectName(QStringLiteral("P_Title"));
    t.P_Title->setGeometry(0, 0, Width, Title_Height);
    t.P_Title->setFrameShape(QFrame::StyledPanel);
    QPalette pal = t.P_Title->palette();
    pal.setColor(QPalette::Window, Qt::white);
    t.P_Title->setPalette(pal);
    // A child widget paints its own Window colour only with this set; without it the form's colour
    // would show through.
    t.P_Title->setAutoFillBackground(true);

    t.L_SW_Code = new QLabel(State().SW_Code, t.P_Title);
    t.L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    t.L_SW_Code->setGeometry(16, 8, Width - 32, 20);
    QFont bold = t.L_SW_Code->font();
    bold.setBold(true);
    t.L_SW_Code->setFont(bold);

    t.L_SW_Desc = new QLabel(t.P_Title);
    t.L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    t.L_SW_Desc->setGeometry(16, 32, Width - 32, 20);
    return t;
}

Boot_Buttons Make_Boot_Buttons(QDialog* form)
{
    Boot_Buttons b;
    b.P_Button = new QFrame(form);
    b.P_Button->setObjectName(QStringLiteral("P_Button"));
    b.P_Button->setGeometry(0, Height - Button_Height, Width, Button_Height);
    b.P_Button->setFrameShape(QFrame::StyledPanel);

    b.Btn_Cancel = new QPushButton(b.P_Button);
    b.Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    b.Btn_Cancel->setGeometry(16, 7, 90, 26);
    // Only Cancel is connected here. The caller has to connect Next and Update.
    QObject::connect(b.Btn_Cancel, &QPushButton::clicked, form, &QDialog::reject);

    b.Btn_Next = new QPushButton(b.P_Button);
    b.Btn_Next->setObjectName(QStringLiteral("Btn_Next"));
    b.Btn_Next->setGeometry(Width - 16 - 90, 7, 90, 26);

    b.Btn_Update = new QPushButton(b.P_Button);
    b.Btn_Update->setObjectName(QStringLiteral("Btn_Update"));
    // Lies over the places of Cancel and Next, so it must not be visible together with them.
    b.Btn_Update->setGeometry(16, 7, Width - 32, 26);
    b.Btn_Update->hide();
    // Enter must not run an update or leave a page by accident.
    for (QPushButton* p : {b.Btn_Cancel, b.Btn_Next, b.Btn_Update})
        p->setAutoDefault(false);
    return b;
}

Boot_Step_Page Make_Boot_Step_Page(QDialog* form)
{
    Boot_Step_Page s;
    s.L_Options = new QLabel(form);
    s.L_Options->setObjectName(QStringLiteral("L_Options"));
    s.L_Options->setGeometry(16, 75, Width - 32, 18);
    // Box points to the member of s that receives the new check box. The two Read boxes stand 20
    // pixels further right, below the box they belong to.
    const struct {
        QCheckBox** Box;
        const char* Name;
        int Left, Top;
    } boxes[] = {{&s.CB_Firmware, "CB_Firmware", 36, 96},
                 {&s.CB_Read_Firm, "CB_Read_Firm", 56, 119},
                 {&s.CB_Conf, "CB_Conf", 36, 142},
                 {&s.CB_Read_Conf, "CB_Read_Conf", 56, 165}};
    for (const auto& b : boxes) {
        *b.Box = new QCheckBox(form);
        (*b.Box)->setObjectName(QString::fromLatin1(b.Name));
        (*b.Box)->setGeometry(b.Left, b.Top, Width - b.Left - 16, 20);
        (*b.Box)->setChecked(true);
    }
    s.Set_Visible(false);
    return s;
}

void Boot_Step_Page::Set_Visible(bool visible) const
{
    for (QWidget* w : std::initializer_list<QWidget*>{L_Options, CB_Firmware, CB_Read_Firm, CB_Conf, CB_Read_Conf})
        w->setVisible(visible);
}

// The five texts must follow one another in the language table: with 100, the heading is 100 and
// the boxes are 101 to 104.
void Boot_Step_Page::Set_Texts(int first_text) const
{
    L_Options->setText(Lang_Text(first_text));
    CB_Firmware->setText(Lang_Text(first_text + 1));
    CB_Read_Firm->setText(Lang_Text(first_text + 2));
    CB_Conf->setText(Lang_Text(first_text + 3));
    CB_Read_Conf->setText(Lang_Text(first_text + 4));
}

// The order must match the members of Update_Steps, since a swap of two flags would still compile.
// Each box is reported by itself, whatever its neighbour says.
Update_Steps Boot_Step_Page::Steps() const
{
    return {CB_Firmware->isChecked(), CB_Read_Firm->isChecked(), CB_Conf->isChecked(), CB_Read_Conf->isChecked()};
}

void Show_Step_Page(const Boot_Step_Page& page, const Boot_Buttons& buttons)
{
    buttons.Btn_Cancel->hide();
    buttons.Btn_Next->hide();
    page.Set_Visible(true);
    buttons.Btn_Update->show();
}

// Changes visibility only, so the boxes keep their ticks when the page is shown again.
void Hide_Step_Page(const Boot_Step_Page& page, const Boot_Buttons& buttons)
{
    page.Set_Visible(false);
    buttons.Btn_Update->hide();
    buttons.Btn_Cancel->show();
    buttons.Btn_Next->show();
}
