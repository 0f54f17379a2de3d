/*
 * Takes the user from address through ping to update. LbButton1Click pings the typed address and
 * sets Esegui_Ping when it answers; LbButton2Click opens page 2 only with that flag, and
 * LbButton4Click gathers the address, the steps and the project data for Run_Ethernet_Update.
 * Events are processed while a ping runs, so Ping_Running and Edited_During_Run keep clicks and
 * typing in that time from spoiling the result. Editing the address after a good ping takes the
 * flag back, and so does each new show.
 */
#include "update/ui/TFBootTCP.h"

#include "platform/Icmp_Echo.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "update/Boot_Address.h"
#include "update/Boot_Ping.h"
#include "update/Updater_Launch.h"
#include "update/Updater_Products.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
void Set_Colour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}
}  // namespace

TFBootTCP::TFBootTCP(QWidget* parent, Echo_Client* echo) : Boot_Dialog(parent, "FBootTCP"), Echo(echo)
{
    // Echo is set either way after this block. A client passed in stays the caller's and has to
    // outlive the dialog; the one made here is freed with Own_Echo.
    if (!Echo) {
        Own_Echo = std::make_unique<Icmp_Echo_Client>();
        Echo = Own_Echo.get();
    }

    L_IP_Address = new QLabel(Lang_Text(Txt::Boot_TCP_IP_Address), this);
    L_IP_Address->setObjectName(QStringLiteral("L_IP_Address"));
    L_IP_Address->setGeometry(16, 75, 318, 18);
    QLineEdit** edits[] = {&E_IP1, &E_IP2, &E_IP3, &E_IP4};
    // Fields are 45 wide and 56 apart: the first ends at 80, its dot stands at 83 and the second
    // field starts at 91.
    const int lefts[] = {35, 91, 147, 203};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(QStringLiteral("E_IP%1").arg(i + 1));
        e->setGeometry(lefts[i], 97, 45, 24);
        *edits[i] = e;
    }
    for (QLineEdit* e : {E_IP1, E_IP2, E_IP3})
        e->installEventFilter(this);
    QLabel** dots[] = {&Label2, &Label3, &Label4};
    const int dot_lefts[] = {83, 139, 195};
    for (int i = 0; i < 3; ++i) {
        *dots[i] = new QLabel(QStringLiteral("."), this);
        (*dots[i])->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        (*dots[i])->setGeometry(dot_lefts[i], 105, 6, 16);
    }
    L_Ping = new QLabel(this);
    L_Ping->setObjectName(QStringLiteral("L_Ping"));
    L_Ping->setGeometry(16, 136, 318, 18);
    Btn_Ping = new QPushButton(this);
    Btn_Ping->setObjectName(QStringLiteral("Btn_Ping"));
    Btn_Ping->setGeometry(35, 155, 100, 26);
    Btn_Ping->setAutoDefault(false);
    LPing = new QLabel(this);
    LPing->setObjectName(QStringLiteral("LPing"));
    LPing->setGeometry(151, 163, 183, 18);

    Make_Step_Page_And_Buttons();

    // A found device stands for the address it was found at: typing another
    // one asks for a new ping before Next, so no update goes to an address
    // that never answered.
    for (QLineEdit* e : {E_IP1, E_IP2, E_IP3, E_IP4})
        connect(e, &QLineEdit::textEdited, this, &TFBootTCP::Address_Edited);
    connect(Btn_Ping, &QPushButton::clicked, this, &TFBootTCP::LbButton1Click);
    connect(Buttons.Btn_Next, &QPushButton::clicked, this, &TFBootTCP::LbButton2Click);
    connect(Buttons.Btn_Update, &QPushButton::clicked, this, &TFBootTCP::LbButton4Click);
    Set_Lang();
}

// Defined here because the header only declares Echo_Client, and unique_ptr needs the complete
// type to delete it.
TFBootTCP::~TFBootTCP() = default;

void TFBootTCP::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Boot_TCP_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::Boot_TCP_Caption));
    L_Ping->setText(Lang_Text(Txt::Boot_TCP_Check_Connection));
    Btn_Ping->setText(Lang_Text(Txt::Boot_TCP_Ping));
    Buttons.Btn_Cancel->setText(Lang_Text(Txt::Boot_TCP_Cancel));
    Buttons.Btn_Next->setText(Lang_Text(Txt::Boot_TCP_Next));
    Page2.Set_Texts({.Options = Txt::Boot_TCP_Options,
                     .Firmware = Txt::Boot_TCP_Firmware,
                     .Read_Firm = Txt::Boot_TCP_Read_Firmware,
                     .Conf = Txt::Boot_TCP_Conf,
                     .Read_Conf = Txt::Boot_TCP_Read_Conf});
    Buttons.Btn_Update->setText(Lang_Text(Txt::Boot_TCP_Execute));
}

void TFBootTCP::Form_Show()
{
    Show_Page1();
    LPing->clear();
    LPing->setToolTip({});
    // A stored address that is not valid leaves the fields as they were, 0 in each at first.
    // setText does not emit textEdited, so Address_Edited does not run here.
    if (const auto octets = Valid_IP(State().Last_IP_Address)) {
        E_IP1->setText((*octets)[0]);
        E_IP2->setText((*octets)[1]);
        E_IP3->setText((*octets)[2]);
        E_IP4->setText((*octets)[3]);
    }
    if (const Updater_Product* p = Find_Updater_Product(State().Product_Type))
        L_IP_Address->setText(Lang_Text(Txt::Boot_TCP_IP_Address) + QLatin1Char(' ') +
                              QString::fromLatin1(p->Device_Code));
    Esegui_Ping = false;
}

bool TFBootTCP::eventFilter(QObject* watched, QEvent* event)
{
    // A '.' in one of the first three octets moves on to the next one.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String(".")) {
        QLineEdit* next = watched == E_IP1 ? E_IP2 : watched == E_IP2 ? E_IP3 : watched == E_IP3 ? E_IP4 : nullptr;
        if (next) {
            // The tab reason makes QLineEdit select its text, so after 192 and '.' the next digits
            // replace the old second octet.
            if (next->isVisible() && next->isEnabled())
                next->setFocus(Qt::TabFocusReason);
            // Swallowed even when the focus could not move, so the typed '.' does not enter the
            // octet.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::vector<QWidget*> TFBootTCP::Page1() const
{
    return {L_IP_Address, E_IP1, E_IP2, E_IP3, E_IP4, Label2, Label3, Label4, L_Ping, Btn_Ping, LPing};
}

QString TFBootTCP::Address() const { return Join_Octets({E_IP1->text(), E_IP2->text(), E_IP3->text(), E_IP4->text()}); }

void TFBootTCP::LbButton1Click()
{
    // The run keeps the window alive between requests; a second click meanwhile does nothing.
    if (Ping_Running)
        return;
    // Set before Run_Ping, whose callback processes events and can deliver another click or an
    // edit. Clearing Esegui_Ping as well makes Next refuse until this run has an answer.
    Ping_Running = true;
    Edited_During_Run = false;
    Esegui_Ping = false;
    ping_ = 0;
    LPing->setToolTip({});
    const Ping_Run run = Run_Ping(*Echo, Address(), [] { QApplication::processEvents(); });
    // Cleared before Address_Edited is called below, which would otherwise only note the edit and
    // leave Esegui_Ping set.
    Ping_Running = false;
    switch (run.Result) {
    case Ping_Run::Found:
        ping_ = 1;
        Esegui_Ping = true;
        Set_Colour(LPing, QColor(0, 128, 0));
        LPing->setText(Lang_Text(Txt::Boot_TCP_Found));
        break;
    case Ping_Run::Not_Found:
        ping_ = 2;
        Set_Colour(LPing, QColor(255, 0, 0));
        LPing->setText(Lang_Text(Txt::Boot_TCP_Not_Found));
        break;
    // Both failures set ping_ to 2 and leave Esegui_Ping false; only the label and tooltip tell
    // them apart.
    case Ping_Run::Error:
        ping_ = 2;
        Set_Colour(LPing, QColor(255, 0, 0));
        LPing->setText(Lang_Text(Txt::Boot_TCP_Address_Error));
        LPing->setToolTip(run.Message);
        break;
    }
    // The run answered for the address it started with: an octet typed
    // meanwhile counts as typed after it.
    if (Edited_During_Run)
        Address_Edited();
}

void TFBootTCP::Address_Edited()
{
    if (Ping_Running) {
        Edited_During_Run = true;
        return;
    }
    // Without a good ping there is nothing to take back, so a red result stays readable while the
    // address is corrected.
    if (!Esegui_Ping)
        return;
    Esegui_Ping = false;
    ping_ = 0;
    LPing->clear();
}

void TFBootTCP::LbButton2Click()
{
    if (!Esegui_Ping) {
        Ask().Error(Lang_Text(Txt::Boot_TCP_Not_In_Network));
        return;
    }
    Show_Page2();
    // What is stored here has answered a ping; Form_Show offers it next time.
    State().Last_IP_Address = Address();
}

void TFBootTCP::LbButton4Click()
{
    const Program_State& s = State();
    Ethernet_Update_Input in;
    in.Product_Type = s.Product_Type;
    in.BACnet_Type = BACnetType;
    // Read again from the hidden fields. It is still the address that was pinged: going Back and
    // editing it clears Esegui_Ping, and Next then asks for a new ping.
    in.Device_Address = Address();
    in.Steps = Page2.Steps();
    in.Master_Dir = s.Master_Dir;
    in.Project_Dir = s.Project_Dir;
    in.File_ParGen = s.File(Project_File::ParGen);
    in.File_Device_List = s.File(Project_File::M_Bus_Custom_BR);
    const Updater_Run run = Run_Ethernet_Update(in, s.App_Dir, Wait_Limit);
    if (run.Result == Updater_Run::Failed)
        Ask().Error(run.Message);
}
