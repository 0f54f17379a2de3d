#pragma once

#include "platform/Outcome.h"

#include <QList>
#include <QSaveFile>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// The M-Bus network of a project: its meters (nodes), each owning the values
// (variables) that become BACnet objects. One reader and one writer of
// M_Bus.xml serve the network editor, the scan, the compile and the exports.

// TVariabile ("variable"): one value of a meter. The codes are those of the
// network file.
struct TVariabile {
    bool Enable = true;
    QString Description;
    int32_t Type_Of_Data = 0;
    int32_t Function_Field = 0;
    int32_t Dimension = 0;
    int32_t Unita = 0;  // the unit
    uint32_t Storage_Number = 0;
    int32_t Tariff = 0;
    uint8_t VIFE = 0;
    bool BCDtoINT = false;
    int32_t Length = 0;
    QString VIF_ASCII;
    uint8_t Position = 1;
    uint16_t BACnet_EngUnit = 95;
    uint8_t BACnet_DataType = 0;
    uint8_t Post_Operation = 0;

    bool operator==(const TVariabile&) const = default;
};

inline constexpr int Node_ID_Is_Primary = 0;
inline constexpr int Node_ID_Is_Secondary = 1;
inline constexpr int MBus_Type_Wireless = 0;
inline constexpr int MBus_Type_Wired = 1;
inline constexpr int Cut_After_Last = 249;  // 250 frames

// TNodo ("node"): one meter with its variables (a copy is a deep copy). The
// wireless fields keep the text the user typed; keys are user data kept in
// clear for the compile.
struct TNodo {
    bool Enable = true;
    QString Description;
    int32_t Node_ID_Primary = 1;
    int32_t Node_ID_Secondary = 1;
    uint8_t Send_SNK = 0;
    uint8_t Reset_App = 0;
    QList<TVariabile> Var_List;
    uint8_t Node_State = 0;
    uint8_t Ident_Num = 0;
    uint8_t BCDtoINT_IN = 0;
    int32_t Swap_Ident = 0;
    uint8_t Node_ID_Type = Node_ID_Is_Primary;
    uint8_t Var_List_Type = 0;
    uint8_t Cut_After = 0;
    int32_t NS_VarType = 0;
    int32_t IN_VarType = 0;
    uint8_t MBus_Type = MBus_Type_Wired;
    QString wMBus_ManID;
    QString wMBus_Add;
    QString wMBus_Ver;
    QString wMBus_DevType;
    uint8_t wMBus_En_Key = 0;
    std::array<QString, 16> wMBus_Key;

    // The address the node is known by: the secondary one when its ID type
    // says so, else the primary one.
    int32_t Identifying_Address() const
    {
        return Node_ID_Type == Node_ID_Is_Secondary ? Node_ID_Secondary : Node_ID_Primary;
    }
    // A wireless meter; only the wireless model has them.
    bool Is_Wireless(int product_type) const;

    bool operator==(const TNodo&) const = default;
};

using MBus_Nodes = QList<TNodo>;

// Whether the product type has wireless meters (and the wireless attributes).
bool Has_Wireless_MBus(int product_type);

// The engineering unit proposed for a type of data and, for type 19, its VIFE.
int Found_BACnet_EngUnits(int tod, int vife);

struct MBus_Read {
    MBus_Nodes Nodes;  // on an error, the nodes read before it
    QString Error;  // empty when the whole file was read (or it is missing)
    bool Ok() const { return Error.isEmpty(); }
};

// A missing file is an empty network. A numeric attribute that is missing, no
// whole number or outside its field takes its default; a node without
// description or a variable without description, type, function field or
// dimension stops the read, keeping what was read before, and the error names
// the file, the node, the variable and the attribute.
MBus_Read Read_MBus_Network(const QString& path, int product_type);

// What a reader takes for an attribute the file lacks, where the readers of
// the file differ (the editor's values by default).
struct MBus_Read_Defaults {
    int32_t Node_ID = 1;  // ID_Primary and ID_Secondary
    uint8_t Cut_After = 0;
    bool Proposed_Eng_Unit = true;  // BACnet_EngUnits: the unit proposed for the type of data
    uint16_t Eng_Unit = 95;  // BACnet_EngUnits when no unit is proposed
};
MBus_Read Read_MBus_Network(const QString& path, int product_type, const MBus_Read_Defaults& defaults);

// Writes the whole network, every node and variable in order. A file holding
// a key is readable by its owner only. On failure the error names the
// file and the old file stays as it was.
Outcome Write_MBus_Network(const QString& path, int product_type, const MBus_Nodes& nodes);
Outcome Write_MBus_Network(std::unique_ptr<QSaveFile> file, int product_type, const MBus_Nodes& nodes);

// Import Network: the chosen file takes the place of the project's M_Bus.xml.
// Choosing the project's own file changes nothing. Otherwise the chosen file is
// read and checked first and then copied byte for byte through the checked
// save path; a file that does not read, or a copy that fails, is reported and
// the project's file stays as it was.
struct MBus_Import {
    enum Status { Unchanged, Replaced, Failed };
    Status Result = Unchanged;
    QString Error;  // for Failed: names the file and the reason
};
MBus_Import Import_MBus_Network(const QString& project_file, const QString& chosen, int product_type);
MBus_Import Import_MBus_Network(std::unique_ptr<QSaveFile> project_file, const QString& chosen, int product_type);
