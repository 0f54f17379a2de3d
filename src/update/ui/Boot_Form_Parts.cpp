/*
 * Lays out the fixed window shared by the update dialogs and swaps its two pages. Both pages sit
 * in the same area, so a page change only hides one set of widgets and shows the other, while
 * Cancel changes sides to make room for Back. The derived dialog supplies the page-1 widgets
 * through Page1() and the reset on show through Form_Show(). Page2 and Buttons hold null pointers
 * until Make_Step_Page_And_Buttons has run, so a page switch must come after it.
 */
#include "update/ui/Boot_Form_Parts.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int Width = 350;
constexpr int Height = 233;
constexpr int Title_Height = 64;
constexpr int Button_Height = 40;

QFrame* Band(QDialog* form, const char* name, int top, int height)
{
    auto* band = new QFrame(form);
    band->setObjectName(QString::fromLatin1(name));
    band->setGeometry(0, top, Width, height);
    band->setFrameShape(QFrame::StyledPanel);
    return band;
}

Boot_Buttons Make_Boot_Buttons(QDialog* form)
{
    Boot_Buttons b;
    b.P_Button = Band(form, "P_Button", Height - Button_Height, Button_Height);
    // Back and Cancel both start at 16, since Cancel leaves that place on page 2. Execute spans 82
    // to 238 (350 - 82 - 6 - 90 - 16 = 156 wide), 6 pixels short of Cancel at 244.
    const struct {
        QPushButton** Button;
        const char* Name;
        int Left, Width;
    } buttons[] = {{&b.Btn_Cancel, "Btn_Cancel", 16, 90},
                   {&b.Btn_Next, "Btn_Next", Width - 16 - 90, 90},
                   {&b.Btn_Back, "Btn_Back", 16, 60},
                   {&b.Btn_Update, "Btn_Update", 82, Width - 82 - 6 - 90 - 16}};
    for (const auto& p : buttons) {
        *p.Button = new QPushButton(b.P_Button);
        (*p.Button)->setObjectName(QString::fromLatin1(p.Name));
        (*p.Button)->setGeometry(p.Left, 7, p.Width, 26);
        // Enter must not run an update or leave a page by accident.
        (*p.Button)->setAutoDefault(false);
    }
    QObject::connect(b.Btn_Cancel, &QPushButton::clicked, form, &QDialog::reject);
    b.Btn_Back->setText(QStringLiteral("< Back"));
    b.Btn_Back->hide();
    b.Btn_Update->hide();
    return b;
}

Boot_Step_Page Make_Boot_Step_Page(QDialog* form)
{
    Boot_Step_Page s;
    s.L_Options = new QLabel(form);
    s.L_Options->setObjectName(QStringLiteral("L_Options"));
    s.L_Options->setGeometry(16, 75, Width - 32, 18);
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
    // toggled fires on a change only; the boxes start ticked and enabled, so the pairs agree
    // without a first call.
    QObject::connect(s.CB_Firmware, &QCheckBox::toggled, s.CB_Read_Firm, &QWidget::setEnabled);
    QObject::connect(s.CB_Conf, &QCheckBox::toggled, s.CB_Read_Conf, &QWidget::setEnabled);
    s.Set_Visible(false);
    return s;
}
}  // namespace

Boot_Dialog::Boot_Dialog(QWidget* parent, const char* form_name) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(form_name));
    setFixedSize(Width, Height);
    QPalette window = palette();
    window.setColor(QPalette::Window, QColor(248, 247, 237));
    setPalette(window);
    setAutoFillBackground(true);

    P_Title = Band(this, "P_Title", 0, Title_Height);
    QPalette white = P_Title->palette();
    white.setColor(QPalette::Window, Qt::white);
    P_Title->setPalette(white);
    // A child widget fills itself with its Window colour only when this is on; otherwise the
    // dialog's background would show through.
    P_Title->setAutoFillBackground(true);

    L_SW_Code = new QLabel(State().SW_Code, P_Title);
    L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    L_SW_Code->setGeometry(16, 8, Width - 32, 20);
    QFont bold = L_SW_Code->font();
    bold.setBold(true);
    L_SW_Code->setFont(bold);

    L_SW_Desc = new QLabel(P_Title);
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    L_SW_Desc->setGeometry(16, 32, Width - 32, 20);
}

void Boot_Dialog::Make_Step_Page_And_Buttons()
{
    Page2 = Make_Boot_Step_Page(this);
    Buttons = Make_Boot_Buttons(this);
    connect(Buttons.Btn_Back, &QPushButton::clicked, this, &Boot_Dialog::Show_Page1);
}

void Boot_Dialog::Show_Page1()
{
    Page2.Set_Visible(false);
    Buttons.Btn_Update->hide();
    Buttons.Btn_Back->hide();
    // Back is already hidden, so Cancel can take its place at the left edge.
    Buttons.Btn_Cancel->move(16, Buttons.Btn_Cancel->y());
    Buttons.Btn_Cancel->show();
    Buttons.Btn_Next->show();
    for (QWidget* w : Page1())
        w->show();
}

void Boot_Dialog::Show_Page2()
{
    for (QWidget* w : Page1())
        w->hide();
    Buttons.Btn_Next->hide();
    Page2.Set_Visible(true);
    Buttons.Btn_Back->show();
    Buttons.Btn_Update->show();
    Buttons.Btn_Cancel->move(Width - 16 - Buttons.Btn_Cancel->width(), Buttons.Btn_Cancel->y());
    Buttons.Btn_Cancel->show();
}

void Boot_Dialog::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; skipping Form_Show then keeps the page and input the user had.
    if (!event->spontaneous())
        Form_Show();
    QDialog::showEvent(event);
}

void Boot_Step_Page::Set_Visible(bool visible) const
{
    // The element type is written out because a braced list mixing QLabel* and QCheckBox* has no
    // type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{L_Options, CB_Firmware, CB_Read_Firm, CB_Conf, CB_Read_Conf})
        w->setVisible(visible);
}

void Boot_Step_Page::Set_Texts(const Boot_Step_Texts& texts) const
{
    L_Options->setText(Lang_Text(texts.Options));
    CB_Firmware->setText(Lang_Text(texts.Firmware));
    CB_Read_Firm->setText(Lang_Text(texts.Read_Firm));
    CB_Conf->setText(Lang_Text(texts.Conf));
    CB_Read_Conf->setText(Lang_Text(texts.Read_Conf));
}

Update_Steps Boot_Step_Page::Steps() const
{
    // Filled by position, so the order must follow the fields of Update_Steps. A greyed box keeps
    // its tick and is still reported as ticked.
    return {CB_Firmware->isChecked(), CB_Read_Firm->isChecked(), CB_Conf->isChecked(), CB_Read_Conf->isChecked()};
}
