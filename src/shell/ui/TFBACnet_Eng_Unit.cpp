/*
 * Lets the user find an engineering-unit code by category and name and hands it back as text. The
 * category box fills the unit box, the select button copies the chosen unit's code into the edit
 * box, and only the edit box is returned, so a choice in the boxes counts for nothing until that
 * button is pressed. Callers come in through Pick_Eng_Unit, which runs the registered dialog or,
 * when there is none, a temporary one.
 */
#include "shell/ui/TFBACnet_Eng_Unit.h"

#include "shell/Eng_Units.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Program_State.h"
#include "shell/Text_Ids.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {
// Does not own the dialog: the first one constructed registers itself here and its destructor
// takes the pointer out again.
TFBACnet_Eng_Unit* Instance = nullptr;
// The function is a local static, built at the first call, so a maker can be set without depending
// on the order in which globals are initialised.
std::function<TFBACnet_Eng_Unit*()>& Maker()
{
    static std::function<TFBACnet_Eng_Unit*()> maker;
    return maker;
}
}  // namespace

TFBACnet_Eng_Unit::TFBACnet_Eng_Unit(QWidget* parent) : QDialog(parent)
{
    setObjectName("FBACnet_Eng_Unit");
    setFixedSize(548, 306);
    P_Title = new QFrame(this);
    P_Title->setObjectName("P_Title");
    P_Title->setGeometry(0, 0, 548, 69);
    L_SW_Code = new QLabel(State().SW_Code, P_Title);
    L_SW_Code->setObjectName("L_SW_Code");
    L_SW_Code->setGeometry(8, 4, 530, 36);
    L_SW_Code->setStyleSheet("color: grey; font-size: 20pt;");
    L_SW_Desc = new QLabel(P_Title);
    L_SW_Desc->setObjectName("L_SW_Desc");
    L_SW_Desc->setGeometry(8, 42, 530, 20);
    L_SW_Desc->setStyleSheet("color: grey; font-weight: bold;");

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 80, 260, 20);
    E_Selected_EU = new QLineEdit(this);
    E_Selected_EU->setObjectName("E_Selected_EU");
    E_Selected_EU->setGeometry(16, 102, 80, 24);
    Label5 = new QLabel(QStringLiteral("-> unknown"), this);
    Label5->setObjectName("Label5");
    Label5->setGeometry(104, 104, 420, 20);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(16, 136, 300, 20);
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(16, 160, 200, 20);
    CB_Select_Type = new QComboBox(this);
    CB_Select_Type->setObjectName("CB_Select_Type");
    CB_Select_Type->setGeometry(16, 182, 200, 24);
    for (const Eng_Unit_Category& c : Eng_Unit_Categories())
        CB_Select_Type->addItem(QString::fromLatin1(c.Name));
    CB_Select_Type->setCurrentIndex(0);
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->setGeometry(232, 160, 300, 20);
    CB_Select_Unit = new QComboBox(this);
    CB_Select_Unit->setObjectName("CB_Select_Unit");
    CB_Select_Unit->setGeometry(232, 182, 300, 24);
    Btn_Select_Eng_Unit = new QPushButton(this);
    Btn_Select_Eng_Unit->setObjectName("Btn_Select_Eng_Unit");
    Btn_Select_Eng_Unit->setGeometry(16, 218, 516, 28);
    // Buttons in a QDialog are auto-default unless told otherwise; with all three switched off,
    // Enter in the edit box presses none of them.
    Btn_Select_Eng_Unit->setAutoDefault(false);

    P_Button = new QFrame(this);
    P_Button->setObjectName("P_Button");
    P_Button->setGeometry(0, 266, 548, 40);
    Btn_OK = new QPushButton(P_Button);
    Btn_OK->setObjectName("Btn_OK");
    Btn_OK->setGeometry(8, 6, 110, 28);
    Btn_Cancel = new QPushButton(P_Button);
    Btn_Cancel->setObjectName("Btn_Cancel");
    Btn_Cancel->setGeometry(126, 6, 110, 28);
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);

    connect(CB_Select_Type, QOverload<int>::of(&QComboBox::activated), this, [this] { CB_Select_TypeSelect(); });
    connect(Btn_Select_Eng_Unit, &QPushButton::clicked, this, [this] { Btn_Select_Eng_UnitClick(); });
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
    // activated fires for the user's choice only, not for setCurrentIndex, so the units of the
    // first category have to be filled in by hand.
    CB_Select_TypeSelect();
    if (!Instance)
        Instance = this;
}

TFBACnet_Eng_Unit::~TFBACnet_Eng_Unit()
{
    // A second dialog alive beside the registered one must not clear the pointer when it goes.
    if (Instance == this)
        Instance = nullptr;
}

void TFBACnet_Eng_Unit::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Eng_Unit_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::Eng_Unit_Desc));
    Btn_OK->setText(Lang_Text(Txt::Eng_Unit_OK));
    Btn_Cancel->setText(Lang_Text(Txt::Eng_Unit_Cancel));
    Label1->setText(Lang_Text(Txt::Eng_Unit_Selected_Label));
    Label2->setText(Lang_Text(Txt::Eng_Unit_New_Label));
    Label3->setText(Lang_Text(Txt::Eng_Unit_Type_Label));
    Label4->setText(Lang_Text(Txt::Eng_Unit_Unit_Label));
    Btn_Select_Eng_Unit->setText(Lang_Text(Txt::Eng_Unit_Select_Button));
}

// The leading :: reaches the free function; without it the method would call itself without end.
QString TFBACnet_Eng_Unit::Desc_Unit(int num_unit) { return ::Desc_Unit(num_unit); }

void TFBACnet_Eng_Unit::showEvent(QShowEvent* event)
{
    // Each show refills the units of the current category and goes back to its first unit. The
    // edit box is left alone, because Pick has filled it before the dialog appears.
    CB_Select_TypeSelect();
    QDialog::showEvent(event);
}

void TFBACnet_Eng_Unit::CB_Select_TypeSelect()
{
    // Cleared before the range check, so an invalid category leaves an empty list and not the
    // units of the one before.
    CB_Select_Unit->clear();
    const int cat = CB_Select_Type->currentIndex();
    const QList<Eng_Unit_Category>& cats = Eng_Unit_Categories();
    if (cat < 0 || cat >= cats.size())
        return;
    // The code travels as the item's data, so the select button needs no second look into the
    // table.
    for (const Eng_Unit& u : cats.at(cat).Units)
        CB_Select_Unit->addItem(QString::fromLatin1(u.Name), u.Code);
    CB_Select_Unit->setCurrentIndex(0);
}

void TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick()
{
    // With no unit chosen, currentData would be invalid and toInt would give 0, which would then
    // be entered as a code.
    if (CB_Select_Unit->currentIndex() < 0)
        return;
    const int code = CB_Select_Unit->currentData().toInt();
    E_Selected_EU->setText(QString::number(code));
    Label5->setText(QStringLiteral("-> ") + Desc_Unit(code));
}

TFBACnet_Eng_Unit* FBACnet_Eng_Unit()
{
    // The maker's return value is not used: the constructor registers the new dialog in Instance,
    // and that is what is returned.
    if (!Instance && Maker())
        Maker()();
    return Instance;
}

void Set_Eng_Unit_Maker(std::function<TFBACnet_Eng_Unit*()> maker) { Maker() = std::move(maker); }

bool Pick_Eng_Unit(QString& code_text, QWidget* parent)
{
    TFBACnet_Eng_Unit* picker = FBACnet_Eng_Unit();
    // Keeps the temporary dialog alive until Pick has returned; the parent matters only for this
    // one.
    std::unique_ptr<TFBACnet_Eng_Unit> own;
    if (!picker) {
        own = std::make_unique<TFBACnet_Eng_Unit>(parent);
        picker = own.get();
    }
    return picker->Pick(code_text);
}

bool TFBACnet_Eng_Unit::Pick(QString& code_text)
{
    E_Selected_EU->setText(code_text);
    // Text that is no number is looked up as -1.
    Label5->setText(QStringLiteral("-> ") + Desc_Unit(Parse_Int_Or(code_text, -1)));
    if (exec() != QDialog::Accepted)
        return false;
    // Taken as typed, with no check for a number; after Cancel code_text is untouched.
    code_text = E_Selected_EU->text();
    return true;
}
