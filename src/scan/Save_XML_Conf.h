#pragma once

#include "shell/Scan_Lists.h"

#include <QList>
#include <QString>
#include <cstdint>

// The save of a scan: the meters of the result lists become the nodes of the
// project's M_Bus.xml, their records its variables, numbered for the Modbus
// side where the converter has one. The scan dialog fills the options.
struct TSaveConfXML {
    int32_t Append = 0;  // 1: add to the nodes of the existing file
    int32_t XML_Code_Dev = 6;  // device code selecting the attribute variants
    int32_t Mod_Start = 1;  // first Modbus register
    int32_t Index_Baud = 0;  // item of the M-Bus baud rate list (Group element)
    int32_t Index_Par = 0;  // item of the parity list
    int32_t Node_ID_Type = 0;  // 0 primary, 1 secondary addressing
    int32_t SND_NKE = 0;
    int32_t Reset_App = 0;
    int32_t Cut_After = 3;  // telegrams read per meter
    int32_t StartModnode = 0;  // 1: each meter starts at its own register
    QList<int32_t> SMN_Array;  // those registers, in list order; a meter past its end takes 1
    bool En_NodeState = false;  // a node-state register per meter
    bool En_IdeNum = false;  // an identification-number register per meter
    QString File_Name;  // the project's M_Bus.xml
};

struct Scan_Save {
    enum Status { Saved, Nothing_To_Save, Failed };
    Status Result = Saved;
    QString Error;  // for Failed: names the file and the reason
};

// The wired meters (Check_BCD: a BCD record is converted to an integer) and
// the wireless ones. An empty list touches no file. Adding to a file that is
// missing or does not read fails, naming it, and leaves it as it was; it is
// never replaced by a new one. A file that carries keys is readable by its
// owner only. The lists are held locked while the document is made, not
// while it is written.
Scan_Save Save_XML_Conf_Wired(TScan_Lists& lists, const TSaveConfXML& DataIn, bool Check_BCD);
Scan_Save Save_XML_Conf_Wireless(TScan_Lists& lists, const TSaveConfXML& DataIn, bool Check_BCD);

// Modbus registers a record of this data field takes (nbyte: its data bytes
// when of variable length), and the file's code of the data field.
int Record_Registers(int dimension, int nbyte);
int Record_Dim_Code(int dimension);
