// The form table: every dialog of the program, created once, in this order,
// right after the main window (whose creation has set up SW_Code and the
// texts every dialog's creation reads).
//
// To add a dialog: include its header below and turn its line into
//     forms.Add(new TFParGen(&main));
// keeping the order. Then wire its step in Step_Dispatch.cpp and its texts in
// Change_Language.cpp.

#include "program/Form_Table.h"

#include "shell/ui/TFArventoreFirmWare.h"

// Dialog headers, in the order below.
#include "communication/ui/TFParGen.h"
#include "update/ui/TFBootSer.h"
#include "update/ui/TFBootTCP.h"
#include "shell/ui/TFAbout.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFOpenConf.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFSetAccess.h"

std::vector<QWidget*> Form_Table::In_Order() const
{
    std::vector<QWidget*> out;
    out.reserve(Forms.size());
    for (const auto& f : Forms)
        out.push_back(f.second);
    return out;
}

void Create_Forms(Form_Table& forms, TFArventoreFirmWare& main)
{
    // TFArventoreFirmWare: created first, by the program itself.
    forms.Add(new TFNew_Project(&main));
    forms.Add(new TFOpenConf(&main));
    forms.Add(new TFAbout(&main));
    forms.Add(new TFBootTCP(&main));
    forms.Add(new TFParGen(&main));
    // TFMeter_Bus                    mbus/ui
    // TFNewIDNode                    mbus/ui
    forms.Add(new TFBACnet_Eng_Unit(&main));
    forms.Add(new TFSetAccess(&main));
    forms.Add(new TFBACnetSetAccess(&main));
    forms.Add(new TFBACnetSetAccess_ModSlave(&main));
    forms.Add(new TFSetAccessTCP(&main));
    // TF_Rec_Info                    tables/ui
    // TF_Sen_Info                    tables/ui
    // TFCAN_Rec_Frames               tables/ui
    // TFCAN_Send_Frame               tables/ui
    // TFSet_PDO_Access               tables/ui
    // TFSet_SDO_Client_Access        tables/ui
    // TFSet_SDO_Server_Access        tables/ui
    // TFDefOffset                    tables/ui
    // TFDNet                         tables/ui
    forms.Add(new TFBootSer(&main));
    // TFProfinetFileName             exports/ui
    // TFSoftOptions                  shell/ui (options)
    // TFKNXAccess                    tables/ui
    // TFMBus_Custom                  mbus/ui
    // TFDMXDefVal                    tables/ui
    // TFSNMPManagerAccess            tables/ui
    // TFConf_BAC_MBus_Brisanti       mbus/ui
    // TFScanDecode                   scan/ui
    // TFTemplate_Creation            mbus/ui
    // TFInsertKeyWireless            scan/ui
    // TFScanModbusStart              scan/ui
    // TFSNMP_Trap_Access             tables/ui
    forms.Add(new TFBACnet_BDT(&main));
    // TFModbusStartAdd_SD            scan/ui
    // TFReceiveJ1939                 tables/ui
    // TFTransmitJ1939                tables/ui
    // TFReceiveNMEA                  tables/ui
    // TFTransmitNMEA                 tables/ui
}
