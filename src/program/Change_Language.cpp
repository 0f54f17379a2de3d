// The language change of the dialogs. The main window applies its own texts
// first (TFArventoreFirmWare::Change_Language) and then runs this list, in
// this order. To add a dialog: include its header and turn its line into
//     forms.Set_Lang<TFParGen>();

#include "program/Change_Language.h"

#include "program/Form_Table.h"

// Dialog headers, in the order below.
#include "communication/ui/TFParGen.h"
#include "update/ui/TFBootSer.h"
#include "update/ui/TFBootTCP.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFOpenConf.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFSetAccess.h"

void Change_Language_Dialogs(const Form_Table& forms)
{
    forms.Set_Lang<TFNew_Project>();
    forms.Set_Lang<TFOpenConf>();
    // TFSoftOptions
    forms.Set_Lang<TFBootTCP>();
    forms.Set_Lang<TFBootSer>();
    forms.Set_Lang<TFParGen>();
    // TFNewIDNode
    forms.Set_Lang<TFBACnet_Eng_Unit>();
    // TFMeter_Bus
    forms.Set_Lang<TFBACnetSetAccess>();
    forms.Set_Lang<TFSetAccess>();
    forms.Set_Lang<TFBACnetSetAccess_ModSlave>();
    forms.Set_Lang<TFSetAccessTCP>();
    // TFCAN_Rec_Frames
    // TFCAN_Send_Frame
    // TF_Rec_Info
    // TF_Sen_Info
    // TFSet_PDO_Access
    // TFSet_SDO_Client_Access
    // TFSet_SDO_Server_Access
    // TFProfinetFileName
    // TFDefOffset
    // TFDNet
    // TFReceiveJ1939
    // TFTransmitJ1939
    // TFReceiveNMEA
    // TFTransmitNMEA
    // TFKNXAccess
    // TFSNMPManagerAccess
    // TFConf_BAC_MBus_Brisanti
    // TFTemplate_Creation
    // Dialogs that keep the texts of the start until the next start: their
    // texts follow the change too, after the list above.
    forms.Set_Lang<TFBACnet_BDT>();
    // TFDMXDefVal
    // TFSNMP_Trap_Access
    // TFScanDecode
    // TFInsertKeyWireless
    // TFScanModbusStart
    // TFModbusStartAdd_SD
}
