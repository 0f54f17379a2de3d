// The step dispatch of the main window: one case per step button. A step
// whose dialog or routine is not built yet does nothing; when it arrives,
// include its header here and fill its case, e.g.
//     case B::Btn_Prm_Gen:
//         forms.Show<TFParGen>();
//         Enable_BDT_Table();
//         break;
// The main window has already refused every step but New, Open, Information,
// Options and Close while no project is open.

#include "program/Step_Dispatch.h"

#include "communication/ui/TFParGen.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/Prompts.h"
#include "shell/Scan_Choices.h"
#include "shell/ui/TFAbout.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFOpenConf.h"
#include "program/Arvento_Program.h"
#include "program/Update_Device_Step.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFSetAccess.h"

#include <QFileInfo>

void Dispatch_Step(Arvento_Program& program, Step_Button button)
{
    using B = Step_Button;
    [[maybe_unused]] const Form_Table& forms = program.Forms();
    [[maybe_unused]] TFArventoreFirmWare& main = program.Main_Window();

    switch (button) {
    // Without a project too.
    case B::Btn_New:
        Create_New_Project(program);
        break;
    case B::Btn_Open:
        Open_Project(program);
        break;
    case B::Btn_Info:
        forms.Show<TFAbout>();
        break;
    case B::Btn_Opz:  // TFSoftOptions; on OK: main.Save_Setting(), main.Apply_Update_Timer()
        break;
    case B::Btn_Close:  // the main window closes itself
        break;

    // With a project open.
    case B::Btn_Prm_Gen:
        forms.Show<TFParGen>();
        Apply_Enable_BDT_Table(main);  // whatever the result
        break;
    case B::Btn_MBus:  // types 1, 20, 21: TFMeter_Bus; every other type: TFConf_BAC_MBus_Brisanti
        break;
    case B::Btn_BACnet_Objects_Map:  // BACnet_Objects_Map()
    case B::Btn_BACnet_EDE_File:  // BACnet_EDE_File()
    case B::Btn_PROFINET_Map:  // PROFINET_Map_236()
    case B::Btn_CANopen_EDS:  // Build_EDS_File()
    case B::Btn_PROFINET_XML:  // PROFINET_XML()
    case B::Btn_PROFIBUS_GSD:  // Export_PROFIBUS_GSD()
    case B::Btn_SNMP_MIB:  // Export_SNMP_MIB()
        break;
    case B::Btn_CreateBin:
        Update_Device_Step(program);
        break;
    case B::Btn_ModM_SetAccess:
        forms.Show<TFSetAccess>();
        break;
    case B::Btn_ModM_BACnet_SetAccess:
    case B::Btn_ModTCPM_BACnet_SetAccess:
        forms.Show<TFBACnetSetAccess>();
        break;
    case B::Btn_ModS_BACnet_SetAccess:
    case B::Btn_ModTCPS_BACnet_SetAccess:
    case B::Btn_PROFIBUSs_BACnet_SetAccess:
    case B::Btn_CAN_BACnet_SetAccess:
    case B::Btn_CANopen_BACnet_SetAccess:
    case B::Btn_PROFINET_BACnet_SetAccess:
    case B::Btn_DeviceNetM_BACnet_SetAccess:
    case B::Btn_DeviceNetS_BACnet_SetAccess:
    case B::Btn_EtherNetIP_BACnet_SetAccess:
    case B::Btn_J1939_BACnet_SetAccess:
    case B::Btn_NMEA_BACnet_SetAccess:
    case B::Btn_Ethernet_BACnet_SetAccess:
    case B::Btn_KNX_BACnet_SetAccess:
    case B::Btn_DMX_BACnet_SetAccess:
    case B::Btn_SNMP_Manager_BACnet_SetAccess:
        forms.Show<TFBACnetSetAccess_ModSlave>();
        break;
    case B::Btn_ModTCPM_SetAccess:
        forms.Show<TFSetAccessTCP>();
        break;
    case B::Btn_CAN_Rec_Frame:  // TFCAN_Rec_Frames
        break;
    case B::Btn_CAN_Rec_Info:  // TF_Rec_Info
        break;
    case B::Btn_CAN_Send_Frame:  // TFCAN_Send_Frame
        break;
    case B::Btn_CAN_Send_Info:  // TF_Sen_Info
        break;
    case B::Btn_SDO_Server_CANopen:  // TFSet_SDO_Server_Access
        break;
    case B::Btn_SDO_Client_CANopen:  // TFSet_SDO_Client_Access
        break;
    case B::Btn_PDO_CANopen:  // TFSet_PDO_Access
        break;
    case B::Btn_DNet_Net:  // TFDNet
        break;
    case B::Btn_DNet_Offset:  // TFDefOffset
        break;
    case B::Btn_J1939_Rec_Frame:  // TFReceiveJ1939
        break;
    case B::Btn_J1939_Send_Frame:  // TFTransmitJ1939
        break;
    case B::Btn_NMEA_Rec_Frame:  // TFReceiveNMEA
        break;
    case B::Btn_NMEA_Send_Frame:  // TFTransmitNMEA
        break;
    case B::Btn_KNX_Access:  // TFKNXAccess
        break;
    case B::Btn_DMX_Default:  // TFDMXDefVal
        break;
    case B::Btn_SNMP_Manager_Access:  // TFSNMPManagerAccess
        break;
    case B::Btn_SNMP_Trap:  // TFSNMP_Trap_Access
        break;
    case B::Btn_BACnet_BDT_Access:
        forms.Show<TFBACnet_BDT>();
        break;
    case B::Btn_ScanDecode:
        Scan_Decode(program);
        break;
    case B::Count:
        break;
    }
}

bool Confirm_Scan_Decode()
{
    const QString file = State().File_M_Bus;
    return file.isEmpty() || !QFileInfo::exists(file) || Ask().Ask_Yes_No(Lang_Text(1278));
}

void Scan_Decode(Arvento_Program& program)
{
    (void)program;
    if (!Confirm_Scan_Decode())
        return;
    // TFScanDecode (scan/ui):
    //     TFScanDecode* scan = program.Forms().Find<TFScanDecode>();
    //     scan->XML_Code_Dev = Scan_XML_Code_Dev();
    //     scan->FileName_MBus = State().File_M_Bus;
    //     scan->Form_Type = Scan_Form_Type();
    //     scan->exec();
}

void Create_New_Project(Arvento_Program& program)
{
    TFNew_Project* dialog = program.Forms().Find<TFNew_Project>();
    if (dialog && dialog->exec() == QDialog::Accepted)
        program.Main_Window().Show_Project_Lines();
}

void Open_Project(Arvento_Program& program)
{
    TFOpenConf* dialog = program.Forms().Find<TFOpenConf>();
    // OK with nothing chosen (no project folders) keeps the open project.
    if (!dialog || dialog->exec() != QDialog::Accepted || dialog->Name_Conf.isEmpty())
        return;
    Open_Project_Named(dialog->Name_Conf);
    program.Main_Window().Show_Project_Lines();
}
