#pragma once

#include "communication/Comm_Params.h"
#include "formats/ParGen.h"

#include <QString>
#include <QStringList>
#include <span>

// The keys of ParGen.xml, one row per element in the order they are written:
// the BACnet side first, then the field-network groups. Which rows a product
// type writes, and under which choices, is the row's condition. The writer
// and the reader both walk this one table.
enum class Key_Form {
    Text,  // the edit's text as typed
    Index,  // the selected entry of a list, decimal
    Flag,  // "1" ticked, "0" not
    List_Text,  // the shown text of the selected entry
};

using Key_Condition = bool (*)(int product_type, const Comm_Params& values);

struct ParGen_Key {
    QString Element;
    QString Control;
    Key_Form Form;
    QString Missing;  // value shown when the file lacks the key (index as decimal)
    Key_Condition Written;  // whether the product type writes it, given the values
    Key_Condition Read;  // whether the reader sets the control from it
    Key_Condition Fixed;  // the reader ignores the file and shows Missing (nullptr: never)
    int (*Parse_List)(const QString& text) = nullptr;  // List_Text: stored text to entry
};

std::span<const ParGen_Key> ParGen_Key_Table();

// Product types that have a BACnet type selector: every one but the DeviceNet
// master and the template-based M-Bus masters.
bool Has_BACnet_Selector(int product_type);

// Whether BACnet MS/TP keeps the BACnet/IP address as the " Ethernet Update "
// address beside the MS/TP fields.
bool MSTP_Keeps_Update_Address(int product_type);

// The kinds of an address group in their order: IP address, subnet mask,
// gateway; the octets' controls are named by the same codes as their keys.
inline constexpr const auto& Address_Kinds = Formats::ParGen::Address_Kinds;

// One octet's control of an address group: the pattern with %K replaced by
// the kind (IP, SM or GAT) and %N by the octet (1 to 4).
QString Octet_Control(const QString& pattern, const char* kind, int octet);

// Entries of a drop-down list of the dialog, by product type where they differ.
// Empty for a control that is no list.
QStringList Combo_Entries(const QString& control, int product_type);

// The values of a new project: every control at its "missing" value.
Comm_Params Default_Params();

// Controls whose text is a secret of the user (SNMPv3 pass phrases).
bool Is_Pass_Phrase(const QString& control);
