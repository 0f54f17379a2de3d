#pragma once

// The names of the user-interface texts the code shows, by their number in
// shell/data/Builtin_Texts.txt and in every language file. Each name's comment
// is the built-in English text (blanks at either end left off); a test holds
// the two together, and no number has two names.
//
// A text used in one folder only is named in that folder's section; one used
// in several folders in the first.
namespace Txt {

// Texts shared by several folders
inline constexpr int Overwrite_Question = 21;  // The File already exists! Do you want to overwrite the file?

// shell/, program/, devices/

// communication/

// tables/ and formats/: the table framework and its dialogs, BACnet, BDT,
// KNX, DMX, Modbus

// tables/: CAN frames and byte maps, CANopen, J1939 and NMEA 2000, DeviceNet,
// SNMP

// mbus/

// scan/

// update/

// exports/

}  // namespace Txt
