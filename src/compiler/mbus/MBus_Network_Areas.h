#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/mbus/MBus_Object_Rules.h"
#include "mbus/MBus_Network.h"
#include "shell/Project.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The compiled M-Bus network: the wired and the wireless meters with the place
// of every value in the converter's data memory, the two byte areas the
// device polls them from, and the key table of the wireless meters.

struct MBus_Compiled_Variable {
    uint8_t Type_Of_Data = 0;
    uint8_t Function_Field = 0;  // as the M-Bus function field: 1 maximum, 2 minimum
    uint8_t Dimension = 0;
    uint8_t Unita = 0;
    uint32_t Storage_Num = 0;
    uint32_t Tarif = 0;
    uint8_t VIFE = 0;
    uint8_t BCDtoINT = 0;
    uint8_t Length = 0;  // 0 unless of variable length
    QByteArray VIF_ASCII;  // 8-bit; only for type of data 21
    uint8_t Position = 1;
    uint16_t BACnet_EngUnit = 95;
    uint16_t BACnet_DataType = 0;
    uint8_t Post_Ope = 0;
    QString Desc;
    uint32_t Data_Offset = 0;
    uint32_t Address_VIF_ASCII = 0;
    int Row = 0;  // 1-based among its node's variables in the file
};

inline constexpr uint8_t Node_State_Analog = 0x81;  // node state published as an ANALOG INPUT

struct MBus_Compiled_Node {
    uint32_t ID = 0;
    uint8_t SND_NKE = 0;
    uint8_t Reset_App = 0;
    uint32_t Add = 0;  // address of the first variable record
    uint8_t Node_State = 0;  // 0, 1 or Node_State_Analog
    uint8_t Ident_Num = 0;
    uint8_t BCDtoINT_IN = 0;
    uint8_t Swap_IN = 0;
    uint8_t ID_Type = 0;
    uint8_t Var_Type = 0;
    uint8_t Cut_After = 0;
    std::vector<MBus_Compiled_Variable> Vars;  // the enabled ones, in file order
    QString Desc;
    uint32_t Add_NS = 0;  // data offsets of the node state, the identification number
    uint32_t Add_IN = 0;
    uint32_t Add_Start_Var = 0;  // and the first variable
    int Row = 0;  // 1-based among the file's nodes
};

// A text of the network file that the device's 8-bit texts cannot hold,
// named by its node (and variable, when var_row is not 0) and attribute.
Compile_Error MBus_Text_Error(const QString& file, int node_row, int var_row, const char* attribute,
                              const QString& text, qsizetype at);

// The image a network is compiled for.
enum class MBus_Format {
    New,  // bank3.bin, the ESP32 images and the wireless converter's bank1.bin
    Old,  // bank1.bin of the older hardware on BACnet/IP: the older VIFE rule
    Serial,  // the serial image on MS/TP: the older VIFE rule, node states never
    // analog, and a node's own values take room only when they are 1
};

// One wireless meter as the radio module needs it.
struct wMBus_Key_Entry {
    uint16_t Manufacturer = 0;
    uint32_t Address = 0;
    uint8_t Version = 0;
    uint8_t Device_Type = 0;
    std::array<uint8_t, 16> Key{};  // zeros unless the key is enabled
    uint8_t Key_Enabled = 0;
};

struct MBus_Network {
    static constexpr qsizetype Wired_Area_Size = 63360;
    static constexpr qsizetype Header_Size = 13;
    static constexpr qsizetype Trailer_Size = 10;
    static constexpr qsizetype Wireless_Area_Size = 0x7C00;
    static constexpr int Key_Table_Entries = 32;
    static constexpr int Wired_Node_Limit = 250;

    MBus_Format Format = MBus_Format::New;
    std::vector<MBus_Compiled_Node> Wired;
    std::vector<MBus_Compiled_Node> Wireless;
    QByteArray Wired_Area;  // header, records, texts and (with ParGen.xml) the trailer
    QByteArray Wireless_Area;  // records and texts
    std::vector<wMBus_Key_Entry> Keys;  // one per wireless meter

    // A wireless meter has its key enabled.
    bool Holds_Keys() const
    {
        for (const wMBus_Key_Entry& k : Keys)
            if (k.Key_Enabled == 1)
                return true;
        return false;
    }
};

// The object a variable gives and the bytes it takes in the data memory.
MBus_Value_Object Object_Of(const MBus_Compiled_Node& node, const MBus_Compiled_Variable& v,
                            MBus_Rules rules = MBus_Rules::New);
uint32_t Value_Size(const MBus_Compiled_Node& node, const MBus_Compiled_Variable& v,
                    MBus_Rules rules = MBus_Rules::New);
constexpr MBus_Rules Rules_Of(MBus_Format f) { return f == MBus_Format::New ? MBus_Rules::New : MBus_Rules::Old; }

// The meters of the project's M_Bus.xml, read once by the network's one
// reader with the compile's own defaults; a missing file has none.
[[nodiscard]] Compile_Status Load_MBus_Nodes(const Project& project, MBus_Nodes& nodes);

// The compiled meters of a format with the data offsets of their values. More
// meters than the device polls are refused, naming the limit; so is a wireless
// number that is no whole number of its field, naming the node, and a VIF
// text the device cannot hold.
[[nodiscard]] Compile_Status Compile_MBus_Nodes(const Project& project, const ParGen_File& pargen, const MBus_Nodes& nodes,
                                  MBus_Format format, MBus_Network& network);

// The node records, variable records and VIF texts of a list, the first node
// record at address `first`; sets the nodes' and the texts' addresses.
QByteArray MBus_Records(std::vector<MBus_Compiled_Node>& nodes, uint32_t first);

// The M-Bus line settings of ParGen.xml the device cannot do without: a key
// that is missing or no number stops the compile, naming it.
struct MBus_Line {
    int Baud = 0;  // the list index, as the file holds it
    int Parity = 0;
    int Request_Delay = 0;
    int NS_Error_Code = 255;  // optional
};
[[nodiscard]] Compile_Status Read_MBus_Line(const Project& project, const ParGen_File& pargen, MBus_Line& line);
// The line settings behind the wired records, with the number of wired
// meters: Trailer_Size bytes, or the older hardware's first 6 of them.
QByteArray MBus_Line_Trailer(const MBus_Line& line, int nodes, qsizetype size = MBus_Network::Trailer_Size);

// Lays out both new-format areas of compiled meters, the wired one with its
// addresses from wired_base. An area longer than the device holds is refused,
// naming it and its limit.
[[nodiscard]] Compile_Status Lay_Out_MBus_Areas(const Project& project, const ParGen_File& pargen, uint32_t wired_base,
                                  MBus_Network& network);

// Load_MBus_Nodes, Compile_MBus_Nodes (new format) and Lay_Out_MBus_Areas.
[[nodiscard]] Compile_Status Read_MBus_Network(const Project& project, const ParGen_File& pargen, uint32_t wired_base,
                                 MBus_Network& network);

// The sections, each padded to its fixed size.
void Write_MBus_Area(const MBus_Network& network, Bank_Image& image);
void Write_wMBus_Area(const MBus_Network& network, Bank_Image& image);
void Write_wMBus_Keys(const MBus_Network& network, Bank_Image& image);
