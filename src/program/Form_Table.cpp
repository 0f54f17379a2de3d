// The dialogs of the program, one row each. A dialog is made when it is first
// needed, so the start-up builds only the main window, which is made before
// all of them: it sets up SW_Code and the texts that every dialog's
// constructor reads. The language change re-applies the texts of the dialogs
// made so far in the order of their language places, not of the rows.
//
// To add a dialog: include its header below and add its row, such as
//     Form_Row<TFDNet>("TFDNet", 23, {B::Btn_DNet_Net}),
// Its row says which step buttons show it and where its Set_Lang runs in the
// language change (1 first, after the main window's own texts).

#include "program/Form_Table.h"

#include "program/Arvento_Program.h"
#include "program/Update_Device_Step.h"
#include "shell/ui/Language_Aware.h"
#include "shell/ui/TFArventoreFirmWare.h"

// The dialogs.
#include "communication/ui/TFParGen.h"
#include "exports/ui/TFProfinetFileName.h"
#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "mbus/ui/TFMBus_Custom.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "mbus/ui/TFNewIDNode.h"
#include "mbus/ui/TFTemplate_Creation.h"
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/TFModbusStartAdd_SD.h"
#include "scan/ui/TFScanDecode.h"
#include "scan/ui/TFScanModbusStart.h"
#include "shell/ui/TFAbout.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFOpenConf.h"
#include "shell/ui/TFSoftOptions.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnetSetAccess_ModSlave.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFCAN_Rec_Frames.h"
#include "tables/ui/TFCAN_Send_Frame.h"
#include "tables/ui/TFDMXDefVal.h"
#include "tables/ui/TFDNet.h"
#include "tables/ui/TFDefOffset.h"
#include "tables/ui/TFKNXAccess.h"
#include "tables/ui/TFReceiveJ1939.h"
#include "tables/ui/TFReceiveNMEA.h"
#include "tables/ui/TFSNMPManagerAccess.h"
#include "tables/ui/TFSNMP_Trap_Access.h"
#include "tables/ui/TFSetAccess.h"
#include "tables/ui/TFSetAccessTCP.h"
#include "tables/ui/TFSet_PDO_Access.h"
#include "tables/ui/TFSet_SDO_Client_Access.h"
#include "tables/ui/TFSet_SDO_Server_Access.h"
#include "tables/ui/TFTransmitJ1939.h"
#include "tables/ui/TFTransmitNMEA.h"
#include "tables/ui/TF_Rec_Info.h"
#include "tables/ui/TF_Sen_Info.h"
#include "update/ui/TFBootSer.h"
#include "update/ui/TFBootTCP.h"

#include <algorithm>

namespace {
// Set Communication: the broadcast distribution table follows the project's
// BACnet side, whatever the dialog's result.
void After_Set_Communication(Arvento_Program& program, int) { Apply_Enable_BDT_Table(program.Main_Window()); }

// Options: OK keeps the choices.
void After_Options(Arvento_Program& program, int result)
{
    if (result != QDialog::Accepted)
        return;
    program.Main_Window().Save_Setting();
    program.Main_Window().Apply_Update_Timer();
}
}  // namespace

std::vector<Form_Registration> Program_Forms()
{
    using B = Step_Button;
    return {
        // TFArventoreFirmWare: made first, by the program itself.
        Form_Row<TFNew_Project>("TFNew_Project", 1),  // New, a routine step
        Form_Row<TFOpenConf>("TFOpenConf", 2),  // Open, a routine step
        Form_Row<TFAbout>("TFAbout", 0, {B::Btn_Info}),
        Form_Row<TFBootTCP>("TFBootTCP", 4),  // Update Device, a routine step
        Form_Row<TFParGen>("TFParGen", 6, {B::Btn_Prm_Gen}, After_Set_Communication),
        Form_Row<TFMeter_Bus>("TFMeter_Bus", 9),  // Btn_MBus by product type (Step_Dispatch.cpp)
        Form_Row<TFNewIDNode>("TFNewIDNode", 7),
        Form_Row<TFBACnet_Eng_Unit>("TFBACnet_Eng_Unit", 8),
        Form_Row<TFSetAccess>("TFSetAccess", 11, {B::Btn_ModM_SetAccess}),
        Form_Row<TFBACnetSetAccess>("TFBACnetSetAccess", 10,
                                    {B::Btn_ModM_BACnet_SetAccess, B::Btn_ModTCPM_BACnet_SetAccess}),
        Form_Row<TFBACnetSetAccess_ModSlave>(
            "TFBACnetSetAccess_ModSlave", 12,
            {B::Btn_ModS_BACnet_SetAccess, B::Btn_ModTCPS_BACnet_SetAccess, B::Btn_PROFIBUSs_BACnet_SetAccess,
             B::Btn_CAN_BACnet_SetAccess, B::Btn_CANopen_BACnet_SetAccess, B::Btn_PROFINET_BACnet_SetAccess,
             B::Btn_DeviceNetM_BACnet_SetAccess, B::Btn_DeviceNetS_BACnet_SetAccess, B::Btn_EtherNetIP_BACnet_SetAccess,
             B::Btn_J1939_BACnet_SetAccess, B::Btn_NMEA_BACnet_SetAccess, B::Btn_Ethernet_BACnet_SetAccess,
             B::Btn_KNX_BACnet_SetAccess, B::Btn_DMX_BACnet_SetAccess, B::Btn_SNMP_Manager_BACnet_SetAccess}),
        Form_Row<TFSetAccessTCP>("TFSetAccessTCP", 13, {B::Btn_ModTCPM_SetAccess}),
        Form_Row<TF_Rec_Info>("TF_Rec_Info", 16, {B::Btn_CAN_Rec_Info}),
        Form_Row<TF_Sen_Info>("TF_Sen_Info", 17, {B::Btn_CAN_Send_Info}),
        Form_Row<TFCAN_Rec_Frames>("TFCAN_Rec_Frames", 14, {B::Btn_CAN_Rec_Frame}),
        Form_Row<TFCAN_Send_Frame>("TFCAN_Send_Frame", 15, {B::Btn_CAN_Send_Frame}),
        Form_Row<TFSet_PDO_Access>("TFSet_PDO_Access", 18, {B::Btn_PDO_CANopen}),
        Form_Row<TFSet_SDO_Client_Access>("TFSet_SDO_Client_Access", 19, {B::Btn_SDO_Client_CANopen}),
        Form_Row<TFSet_SDO_Server_Access>("TFSet_SDO_Server_Access", 20, {B::Btn_SDO_Server_CANopen}),
        Form_Row<TFDefOffset>("TFDefOffset", 22, {B::Btn_DNet_Offset}),
        Form_Row<TFDNet>("TFDNet", 23, {B::Btn_DNet_Net}),
        Form_Row<TFBootSer>("TFBootSer", 5),  // Update Device, a routine step
        Form_Row<TFProfinetFileName>("TFProfinetFileName", 21),  // PROFINET XML, a routine step
        Form_Row<TFSoftOptions>("TFSoftOptions", 3, {B::Btn_Opz}, After_Options),
        Form_Row<TFKNXAccess>("TFKNXAccess", 28, {B::Btn_KNX_Access}),
        Form_Row<TFMBus_Custom>("TFMBus_Custom", 0),  // shown by no step; fixed texts
        Form_Row<TFDMXDefVal>("TFDMXDefVal", 33, {B::Btn_DMX_Default}),
        Form_Row<TFSNMPManagerAccess>("TFSNMPManagerAccess", 29, {B::Btn_SNMP_Manager_Access}),
        Form_Row<TFConf_BAC_MBus_Brisanti>("TFConf_BAC_MBus_Brisanti", 30),  // Btn_MBus by product type
        Form_Row<TFScanDecode>("TFScanDecode", 35),  // Scan & Decode, a routine step
        Form_Row<TFTemplate_Creation>("TFTemplate_Creation", 31),  // the device list dialog's Template button
        Form_Row<TFInsertKeyWireless>("TFInsertKeyWireless", 36),
        Form_Row<TFScanModbusStart>("TFScanModbusStart", 37),
        Form_Row<TFSNMP_Trap_Access>("TFSNMP_Trap_Access", 34, {B::Btn_SNMP_Trap}),
        Form_Row<TFBACnet_BDT>("TFBACnet_BDT", 32, {B::Btn_BACnet_BDT_Access}),
        Form_Row<TFModbusStartAdd_SD>("TFModbusStartAdd_SD", 38),
        Form_Row<TFReceiveJ1939>("TFReceiveJ1939", 24, {B::Btn_J1939_Rec_Frame}),
        Form_Row<TFTransmitJ1939>("TFTransmitJ1939", 25, {B::Btn_J1939_Send_Frame}),
        Form_Row<TFReceiveNMEA>("TFReceiveNMEA", 26, {B::Btn_NMEA_Rec_Frame}),
        Form_Row<TFTransmitNMEA>("TFTransmitNMEA", 27, {B::Btn_NMEA_Send_Frame}),
    };
    // Language places run from 1 to 38 without a gap; a dialog whose texts
    // are fixed (TFAbout, TFMBus_Custom) has place 0 and takes no change.
}

Form_Table::Form_Table(QWidget* parent, std::vector<Form_Registration> rows)
    : Parent(parent), Registrations(std::move(rows)), Made(Registrations.size())
{
    for (int row = 0; row < int(Registrations.size()); ++row)
        if (Registrations[row].Language_Place > 0)
            Language_Order.push_back(row);
    std::stable_sort(Language_Order.begin(), Language_Order.end(), [this](int a, int b) {
        return Registrations[a].Language_Place < Registrations[b].Language_Place;
    });
}

int Form_Table::Row_Of(const std::type_info& type) const
{
    for (int row = 0; row < int(Registrations.size()); ++row)
        if (Registrations[row].Type && *Registrations[row].Type == type)
            return row;
    return -1;
}

int Form_Table::Row_Of_Step(Step_Button button) const
{
    for (int row = 0; row < int(Registrations.size()); ++row) {
        const std::vector<Step_Button>& steps = Registrations[row].Steps;
        if (std::find(steps.begin(), steps.end(), button) != steps.end())
            return row;
    }
    return -1;
}

QDialog* Form_Table::Made_Form(int row)
{
    const Form_Registration& r = Registrations.at(row);
    if (!Made[row] && r.Make)
        Made[row] = r.Make(Parent);
    return Made[row];
}

void Form_Table::Change_Language() const
{
    for (int row : Language_Order)
        if (auto* form = dynamic_cast<Language_Aware*>(Made[row].data()))
            form->Set_Lang();
}

std::vector<QWidget*> Form_Table::In_Order() const
{
    std::vector<QWidget*> out;
    for (const QPointer<QDialog>& form : Made)
        if (form)
            out.push_back(form);
    return out;
}
