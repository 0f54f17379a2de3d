#pragma once

#include "platform/Outcome.h"

#include "communication/Comm_Params.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The checks run before ParGen.xml is written, in their fixed order: the
// BACnet side, then the field-network side of the product type. Each rule
// gives its message when it fails; the first failure ends the check.
struct Check_Run {
    int Product_Type;
    const Comm_Params& Values;
    int BACnet_Port = 0;  // the BACnet/IP port once it has passed its own rule
    // The values as the rules read them: a text a rule reads past its blanks
    // (a number, the KNX address) stands here without them.
    Comm_Params Checked = Values;
};

using Comm_Rule = std::function<std::optional<QString>(Check_Run&)>;

std::vector<Comm_Rule> Comm_Rules(int product_type, const Comm_Params& values);

// The message of the first failing rule, or nothing when all pass.
std::optional<QString> First_Failure(int product_type, const Comm_Params& values);

// Every rule run over the values: the first failure, and the values in the
// form the rules accepted them, which is the form to save so that the
// compile reads what was checked.
struct Check_Result {
    std::optional<QString> Failure;
    Comm_Params Checked;
};
Check_Result Check_Comm_Params(int product_type, const Comm_Params& values);

// True when the text is NOT acceptable as a device name: it holds a character
// other than a digit or a latin letter. The empty text is acceptable.
bool Check_Device_Name(const QString& text);

// True when the text is NOT acceptable as a PROFINET name of station: one or
// more labels joined by '.', each of 1 to 63 characters "a".."z", "0".."9"
// and '-', neither beginning nor ending with '-'; at most 240 characters in
// all; not written as an IPv4 address ("n.n.n.n") and not beginning as a
// port name ("port-nnn" alone or followed by "-nnnnn"). The empty text (no
// name yet) is acceptable.
bool Check_PROFINET_Name_Of_Station(const QString& text);

// What the device will keep of the BACnet device names, when it is less than
// was typed: the field takes 32 (31 on MS/TP) characters while the device
// holds 16 (the wireless M-Bus converter 32), so a longer name is cut, and the
// serial image of the wired M-Bus converters holds no name at all then. One
// notice per name; none when the names fit. Saving goes on either way.
QStringList Device_Name_Notices(int product_type, const Comm_Params& values);

// Controllo_Dati ("data check"): Set Communication's rules over the values.
// Done when every rule passed, else the first failure as the error. checked,
// when given, receives the values as the rules accepted them.
Outcome Controllo_Dati(int product_type, const Comm_Params& values, Comm_Params* checked = nullptr);
