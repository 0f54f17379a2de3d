/*
 * Drives the serial update from port choice to program start. Each show refills the port list
 * through Port_List and returns to page 1; Next lets the user on only with a port selected, and
 * Execute passes that port, the ticked steps and the folders from the program state to
 * Run_Serial_Update. The port stays in CB_Com while page 2 is up, so the hidden box is still read
 * at Execute.
 */
#include "update/ui/TFBootSer.h"

#include "update/Updater_Launch.h"
#include "platform/Com_Ports.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFBootSer::TFBootSer(QWidget* parent) : Boot_Dialog(parent, "FBootSer"), Port_List(List_COM_Ports)
{
    // setWindowFlags replaces the whole set, so a hint left out of this list is lost.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    // Step 4 ends at 149 and step 5 starts at 176; the port list, 151 to 173, fills the gap.
    const struct {
        QLabel** Label;
        int Left, Top;
    } steps[] = {
        {&L_Steps1, 16, 75}, {&L_Steps2, 36, 93}, {&L_Steps3, 36, 112}, {&L_Steps4, 36, 131}, {&L_Steps5, 36, 176}};
    int n = 1;
    for (const auto& s : steps) {
        *s.Label = new QLabel(this);
        (*s.Label)->setObjectName(QStringLiteral("L_Steps%1").arg(n++));
        (*s.Label)->setGeometry(s.Left, s.Top, 350 - s.Left - 8, 18);
    }
    CB_Com = new QComboBox(this);
    CB_Com->setObjectName(QStringLiteral("CB_Com"));
    CB_Com->setEditable(false);
    CB_Com->setGeometry(54, 151, 150, 22);
    Btn_COM_List = new QPushButton(this);
    Btn_COM_List->setObjectName(QStringLiteral("Btn_COM_List"));
    Btn_COM_List->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Btn_COM_List->setGeometry(209, 148, 26, 26);
    Btn_COM_List->setAutoDefault(false);

    // Buttons holds null pointers before this call, so the connections below and Set_Lang have to
    // follow it.
    Make_Step_Page_And_Buttons();

    connect(Btn_COM_List, &QPushButton::clicked, this, &TFBootSer::update_ComPort);
    connect(Buttons.Btn_Next, &QPushButton::clicked, this, &TFBootSer::Btn_NextClick);
    connect(Buttons.Btn_Update, &QPushButton::clicked, this, &TFBootSer::Btn_UpdateClick);
    Set_Lang();
}

void TFBootSer::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Boot_Ser_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::Boot_Ser_Desc));
    L_Steps1->setText(Lang_Text(Txt::Boot_Ser_Steps));
    L_Steps2->setText(Lang_Text(Txt::Boot_Ser_Step_Off));
    L_Steps3->setText(Lang_Text(Txt::Boot_Ser_Step_Boot_Mode));
    L_Steps4->setText(Lang_Text(Txt::Boot_Ser_Step_COM_Port));
    L_Steps5->setText(Lang_Text(Txt::Boot_Ser_Step_On));
    Btn_COM_List->setToolTip(Lang_Text(Txt::Boot_Ser_COM_List));
    Page2.Set_Texts({.Options = Txt::Boot_Ser_Options,
                     .Firmware = Txt::Boot_Ser_Firmware,
                     .Read_Firm = Txt::Boot_Ser_Read_Firmware,
                     .Conf = Txt::Boot_Ser_Conf,
                     .Read_Conf = Txt::Boot_Ser_Read_Conf});
    Buttons.Btn_Cancel->setText(Lang_Text(Txt::Boot_Ser_Cancel));
    Buttons.Btn_Next->setText(Lang_Text(Txt::Boot_Ser_Next));
    Buttons.Btn_Update->setText(Lang_Text(Txt::Boot_Ser_Execute));
}

std::vector<QWidget*> TFBootSer::Page1() const
{
    return {L_Steps1, L_Steps2, L_Steps3, L_Steps4, L_Steps5, CB_Com, Btn_COM_List};
}

void TFBootSer::Form_Show()
{
    update_ComPort();
    Show_Page1();
}

void TFBootSer::update_ComPort()
{
    CB_Com->clear();
    // An empty std::function would throw when called; without one the list just stays empty.
    if (Port_List)
        CB_Com->addItems(Port_List());
    // With no ports the index is -1 and the current text empty, which is what Btn_NextClick tests.
    CB_Com->setCurrentIndex(CB_Com->count() ? 0 : -1);
}

void TFBootSer::Btn_NextClick()
{
    if (CB_Com->currentText().isEmpty()) {
        Ask().Error(Lang_Text(Txt::Boot_Ser_COM_Port_Error));
        return;
    }
    Show_Page2();
}

void TFBootSer::Btn_UpdateClick()
{
    const Program_State& s = State();
    const Updater_Run run = Run_Serial_Update(s.Product_Type, CB_Com->currentText(), Page2.Steps(), s.App_Dir,
                                              s.Master_Dir, s.Project_Dir, Wait_Limit);
    // Only a failed run is reported; the dialog stays on page 2 with any result, so Execute can be
    // pressed again.
    if (run.Result == Updater_Run::Failed)
        Ask().Error(run.Message);
}
