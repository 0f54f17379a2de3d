/*
 * Reads the project's ParGen.xml for the compile and puts its BACnet settings into parameter
 * blocks. Open_ParGen loads the file and sets up the key reader; readers then ask for numbers and
 * texts, and the default tables below answer for absent keys. The getters do not fail at the call:
 * they note the first key without a default and the first text a device field cannot hold, and
 * return a value all the same. A reader therefore has to ask Status() after its last read, or
 * those refusals are lost.
 */
#include "compiler/ParGen_Reader.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/Image_Text.h"
#include "shell/Parse_Int.h"

#include <array>

namespace P = Formats::ParGen;

namespace {

struct Compile_Default {
    Formats::Name Key;
    const char* Value;
};

constexpr Compile_Default Compile_Defaults[] = {
    {P::BACnet_Type, "0"},
    {P::BACnet_PORT, "47808"},
    {P::BACnet_DEV_IDE, "1"},
    {P::BACnet_NAME_STA, "devicename1"},
    {P::BACnet_Ser_Baudrate, "0"},
    {P::BACnet_Ser_Parity, "0"},
    {P::BACnet_Ser_ID, "0"},
    {P::BACnet_Ser_Max_Master, "1"},
    {P::BACnet_Ser_Max_Info_Frames, "1"},
    {P::BACnet_Ser_DEV_IDE, "0"},
    {P::BACnet_Ser_Network, "1"},
    {P::BACnet_Ser_NAME_STA, "devicename1"},
    {P::ModbusM_BAUDRATE, "7"},
    {P::ModbusM_PARITY, "0"},
    {P::ModbusM_STOPBITS, "0"},
    {P::ModbusM_TIMEOUT, "1000"},
    {P::ModbusM_CYCLIC, "100"},
    {P::ModbusM_Slaves_Present_Array_Position, "-1"},
    {P::ModbusTCPM_PORT, "502"},
    {P::ModbusTCPM_TIMEOUT, "1000"},
    {P::ModbusTCPM_CYCLIC, "100"},
    {P::MODBUS_SLAVE_BAUDRATE, "7"},
    {P::MODBUS_SLAVE_PARITY, "0"},
    {P::MODBUS_SLAVE_IDDEVICE, "10"},
    {P::ModbusTCPS_PORT, "502"},
    {P::PROFIBUS_SLAVE_ID_DEV, "10"},
    {P::PROFIBUS_SLAVE_NB_IN, "244"},
    {P::PROFIBUS_SLAVE_NB_OUT, "244"},
    {P::PROFINET_NB_IN, "1439"},
    {P::PROFINET_NB_OUT, "1439"},
    {P::PROFINET_NAME_STA, "devicename2"},
    {P::EtherNetIP_NB_IN, "496"},
    {P::EtherNetIP_NB_OUT, "500"},
    {P::CAN_BAUDRATE, "9"},
    {P::CANopen_IDDev, "1"},
    {P::CANopen_BAUDRATE, "8"},
    {P::CANopen_Delay, "10"},
    {P::CANopen_SDO_TimeOut, "10000"},
    {P::J1939_BAUDRATE, "6"},
    {P::J1939_TIMEOUT, "0"},
};

struct Address_Default {
    const P::Address_Group& Group;
    P::Address_Kind Kind;
    std::array<int, 4> Octets;
};

const Address_Default Address_Defaults[] = {
    {P::BACnet, P::Address_Kind::IP, {192, 168, 0, 5}},
    {P::BACnet, P::Address_Kind::SM, {255, 255, 255, 0}},
    {P::BACnet, P::Address_Kind::GAT, {192, 168, 0, 1}},
    {P::Eth2, P::Address_Kind::IP, {192, 168, 0, 5}},
    {P::Eth2, P::Address_Kind::SM, {255, 255, 255, 0}},
    {P::Eth2, P::Address_Kind::GAT, {192, 168, 0, 1}},
    {P::Modbus_TCP_Master, P::Address_Kind::IP, {192, 168, 0, 6}},
    {P::Modbus_TCP_Master, P::Address_Kind::SM, {255, 255, 255, 0}},
    {P::Modbus_TCP_Master, P::Address_Kind::GAT, {192, 168, 0, 1}},
    {P::Modbus_TCP_Slave, P::Address_Kind::IP, {192, 168, 0, 5}},
    {P::Modbus_TCP_Slave, P::Address_Kind::SM, {255, 255, 255, 0}},
    {P::Modbus_TCP_Slave, P::Address_Kind::GAT, {192, 168, 0, 1}},
    {P::PROFINET, P::Address_Kind::IP, {192, 168, 0, 10}},
    {P::PROFINET, P::Address_Kind::SM, {255, 255, 255, 0}},
    {P::PROFINET, P::Address_Kind::GAT, {192, 168, 0, 1}},
    {P::EtherNetIP, P::Address_Kind::IP, {192, 168, 0, 11}},
    {P::EtherNetIP, P::Address_Kind::SM, {255, 255, 255, 0}},
    {P::EtherNetIP, P::Address_Kind::GAT, {192, 168, 0, 1}},
};

// Turns both tables into one lookup by key. Octet_Key counts octets from 1, so {192, 168, 0, 5}
// becomes four entries, with octet 4 holding "5".
QHash<QString, QString> Build_Defaults()
{
    QHash<QString, QString> table;
    for (const Compile_Default& d : Compile_Defaults)
        table.insert(QString::fromLatin1(d.Key), QString::fromLatin1(d.Value));
    for (const Address_Default& a : Address_Defaults)
        for (int i = 0; i < 4; ++i)
            table.insert(P::Octet_Key(a.Group, a.Kind, i + 1), QString::number(a.Octets[size_t(i)]));
    return table;
}

// MS/TP rates by list index; any other index gives 9600.
constexpr std::array<uint32_t, 6> MSTP_Rates = {9600, 19200, 38400, 57600, 76800, 115200};

// Where each kind of an address group starts in its 12 bytes: four octets each.
constexpr qsizetype Offset_In_Group(P::Address_Kind kind) { return 4 * qsizetype(kind); }

void Put_Device_Name(const QString& name, Image_Block& classic, Image_Block* k64)
{
    classic.Put_Text(Classic::Device_Name, Classic::Device_Name_Width, name);
    if (k64)
        k64->Put_Text(K64::Device_Name, K64::Device_Name_Width, name);
}

}  // namespace

// The kind's number picks its four-byte slot, so the order of Address_Kind is part of the block's
// layout.
void Read_Address_Group(const ParGen_File& f, const P::Address_Group& group, Image_Block& block, qsizetype offset)
{
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            block.Put_U8(offset + Offset_In_Group(P::Address_Kind(k)) + i,
                         uint32_t(f.Int(P::Octet_Key(group, P::Address_Kind(k), i + 1))));
    // Runs after the loop because it overwrites the gateway octets just written. A missing flag
    // counts as not "1", so a gateway given without its flag is not used.
    if (!f.Is_One(group.Gateway_Flag))
        block.Put_Octets(offset + Offset_In_Group(P::Address_Kind::GAT), {255, 255, 255, 255});
}

// Int_Or goes past the compile's default table, so a key that table lacks is not noted for
// Status() here. The rows of defaults have to follow the order of Address_Kind.
void Read_Address_Group(const ParGen_File& f, const P::Address_Group& group, const Group_Defaults& defaults,
                        Image_Block& block, qsizetype offset)
{
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            block.Put_U8(offset + Offset_In_Group(P::Address_Kind(k)) + i,
                         uint32_t(f.Int_Or(P::Octet_Key(group, P::Address_Kind(k), i + 1),
                                           defaults[size_t(k)][size_t(i)])));
    if (!f.Is_One(group.Gateway_Flag))
        block.Put_Octets(offset + Offset_In_Group(P::Address_Kind::GAT), {255, 255, 255, 255});
}

// Index 3 gives 57600; -1 and 6 lie outside the six rates and give 9600.
uint32_t MSTP_Rate_Of(int index)
{
    return index >= 0 && index < int(MSTP_Rates.size()) ? MSTP_Rates[size_t(index)] : 9600;
}

uint32_t MSTP_Parity_Code(int index) { return index == 1 ? 2 : uint32_t(index); }  // the device's code for odd

// Built on the first call and shared from then on, so callers may keep the reference.
const QHash<QString, QString>& ParGen_Compile_Defaults()
{
    static const QHash<QString, QString> table = Build_Defaults();
    return table;
}

// Path and Keys are set even when loading fails, so a caller that drops the status can still ask
// for values, as ParGen_BACnet_Type does.
[[nodiscard]] Compile_Status Open_ParGen(const Project& project, ParGen_File& file)
{
    const QString& path = project.File(Project_File::ParGen);
    file.Path = path;
    const Compile_Status s = Load_Project_File(path, Any_Root, file.Load);
    file.Keys = Formats::Key_Reader(path, &P::Holds, file.Load.Root);
    return s;
}

// Does not ask f.Status() itself: read has to return it, or a refused key or text would pass
// unnoticed.
[[nodiscard]] Compile_Status Read_ParGen_Keys(const Project& project, const ParGen_Key_Reader& read)
{
    ParGen_File f;
    if (Compile_Status s = Open_ParGen(project, f))
        return s;
    if (!f.Exists())
        return Compile_Ok;  // no file: the presets stand
    return read(f);
}

// A key that the table lacks is noted and answered with "0", so reading goes on and Status()
// refuses the compile later. Further such keys do not replace the first.
QString ParGen_File::Default_Of(const QString& key) const
{
    const auto d = ParGen_Compile_Defaults().constFind(key);
    if (d != ParGen_Compile_Defaults().constEnd())
        return *d;
    if (Undefaulted.isEmpty())
        Undefaulted = key;
    return QStringLiteral("0");
}

// The default is looked up before the file's value, so a key without one is noted even when the
// file holds a number for it.
int ParGen_File::Int(const QString& key) const
{
    const int fallback = Parse_Int_Or(Default_Of(key), 0);
    return Keys.Int_Or(key, fallback);
}

QString ParGen_File::Text(const QString& key) const { return Keys.Text(key).value_or(Default_Of(key)); }

QString ParGen_File::Device_Text(const QString& key) const { return Device_Text(key, Text(key)); }

// The text comes back unchanged even when it cannot be held; the error waits for Status(). The
// first such error is kept.
QString ParGen_File::Device_Text(const QString& key, const QString& fallback) const
{
    const QString text = Text_Or(key, fallback);
    if (const qsizetype at = Unholdable_Char(text); at >= 0 && !Unholdable)
        Unholdable = Unholdable_Text_Error(Path, {}, 0, key, text, at);
    return text;
}

// Reports one problem at a time: a cell error of the key reader, then a text that cannot be held,
// then a key without a default.
[[nodiscard]] Compile_Status ParGen_File::Status() const
{
    if (const std::optional<Formats::Cell_Error>& c = Keys.Error())
        return Cell_Compile_Error(*c);
    Compile_Error e;
    e.File = Path;
    if (Unholdable)
        return Unholdable;
    if (!Undefaulted.isEmpty()) {
        e.Attribute = Undefaulted;
        e.Message =
            QStringLiteral("The project cannot be compiled: the key %1 of %2 has no default.").arg(Undefaulted, e.File);
        return e;
    }
    return Compile_Ok;
}

// The type decides which keys are read after the address: 0 takes the BACnet/IP ones, 1 the MS/TP
// ones, and another type writes neither set. The caller still has to check f.Status(), as the
// values stored may come from refused keys.
int Read_ParGen_BACnet_Side(const ParGen_File& f, Image_Block& classic, Image_Block* k64, BBMD_Keys bbmd,
                            bool& long_names)
{
    const int type = f.Int(P::BACnet_Type);
    long_names = f.Is_One(P::BACnet_Desc_Chars_Limit);

    Read_Address_Group(f, P::BACnet, classic, Classic::BACnet_IP);
    if (k64)
        for (qsizetype i = 0; i < 12; ++i)
            k64->Put_U8(K64::BACnet_IP + i, classic.U8(Classic::BACnet_IP + i));

    if (type == 0) {
        const uint32_t port = uint32_t(f.Int(P::BACnet_PORT));
        const uint32_t instance = uint32_t(f.Int(P::BACnet_DEV_IDE));
        uint32_t flags = 0;
        // Bit 0 is BBMD and bit 1 is FDR, so both set give 3; Read_BDT_Of_BBMD tests bit 0. With
        // Not_Read the keys are ignored and 0 is stored.
        if (bbmd == BBMD_Keys::Read) {
            if (f.Is_One(P::BACnet_EN_BBMD))
                flags |= 1;
            if (f.Is_One(P::BACnet_EN_FDR))
                flags |= 2;
        }
        classic.Put_U16(Classic::BACnet_Port, port);
        Put_Device_Name(f.Device_Text(P::BACnet_NAME_STA), classic, k64);
        classic.Put_U32(Classic::BACnet_Device_Instance, instance);
        classic.Put_U32(Classic::BACnet_IP_Flags, flags);
        if (k64) {
            k64->Put_U16(K64::BACnet_Port, port);
            k64->Put_U32(K64::BACnet_Device_Instance, instance);
            k64->Put_U32(K64::BACnet_IP_Flags, flags);
        }
    } else if (type == 1) {
        // The file holds list indices for rate and parity. They are converted once, so both blocks
        // agree: rate index 5 is stored as 115200.
        const uint32_t rate = MSTP_Rate_Of(f.Int(P::BACnet_Ser_Baudrate));
        const uint32_t parity = MSTP_Parity_Code(f.Int(P::BACnet_Ser_Parity));
        const uint32_t mac = uint32_t(f.Int(P::BACnet_Ser_ID));
        const uint32_t max_master = uint32_t(f.Int(P::BACnet_Ser_Max_Master));
        const uint32_t max_info = uint32_t(f.Int(P::BACnet_Ser_Max_Info_Frames));
        const uint32_t instance = uint32_t(f.Int(P::BACnet_Ser_DEV_IDE));
        const uint32_t network = uint32_t(f.Int(P::BACnet_Ser_Network));
        classic.Put_U32(Classic::Serial_Baud, rate);
        classic.Put_U16(Classic::Serial_Parity, parity);
        classic.Put_U8(Classic::MSTP_MAC, mac);
        classic.Put_U8(Classic::MSTP_Max_Master, max_master);
        classic.Put_U8(Classic::MSTP_Max_Info_Frames, max_info);
        classic.Put_U32(Classic::MSTP_Device_Instance, instance);
        classic.Put_U16(Classic::MSTP_Network, network);
        Put_Device_Name(f.Device_Text(P::BACnet_Ser_NAME_STA), classic, k64);
        if (k64) {
            k64->Put_U32(K64::Line1_Baud, rate);
            k64->Put_U8(K64::Line1_Parity, parity);
            k64->Put_U8(K64::MSTP_MAC, mac);
            k64->Put_U8(K64::MSTP_Max_Master, max_master);
            k64->Put_U8(K64::MSTP_Max_Info_Frames, max_info);
            k64->Put_U32(K64::MSTP_Device_Instance, instance);
            k64->Put_U16(K64::MSTP_Network, network);
        }
    }
    return type;
}

int ParGen_BACnet_Type(const Project& project)
{
    ParGen_File f;
    (void)Open_ParGen(project, f);  // a damaged file reads as a missing one here
    return f.Int(P::BACnet_Type);
}
