#include "compiler/ParGen_Reader.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "shell/Program_State.h"

#include <array>

Compile_Status Open_ParGen(ParGen_File& file) { return Load_Project_File(State().File_ParGen, file.Load); }

namespace {

// MS/TP rates by list index; any other index gives 9600.
constexpr std::array<uint32_t, 6> MSTP_Rates = {9600, 19200, 38400, 57600, 76800, 115200};

void Read_Octets(const ParGen_File& f, const char* key, const std::array<int, 4>& defaults, Image_Block& block,
                 qsizetype offset)
{
    for (int i = 0; i < 4; ++i)
        block.Put_U8(offset + i,
                     uint32_t(f.Int(QStringLiteral("%1%2").arg(QLatin1String(key)).arg(i + 1), defaults[i])));
}

QString Device_Name(const ParGen_File& f, const QString& key)
{
    // Only a missing element takes the default: a present, empty one is empty.
    return Key_Text(f.Root(), key, QStringLiteral("devicename1"));
}

void Put_Device_Name(const QString& name, Image_Block& classic, Image_Block* k64)
{
    classic.Put_Text(Classic::Device_Name, Classic::Device_Name_Width, name);
    if (k64)
        k64->Put_Text(K64::Device_Name, K64::Device_Name_Width, name);
}

}  // namespace

int Read_ParGen_BACnet_Side(const ParGen_File& f, Image_Block& classic, Image_Block* k64, BBMD_Keys bbmd,
                            bool& long_names)
{
    const int type = f.Int(QStringLiteral("BACnet_Type"), 0);
    long_names = f.Is_One(QStringLiteral("BACnet_Desc_Chars_Limit"));

    Read_Octets(f, "BACnet_IP", {192, 168, 0, 5}, classic, Classic::BACnet_IP);
    Read_Octets(f, "BACnet_SM", {255, 255, 255, 0}, classic, Classic::BACnet_Mask);
    Read_Octets(f, "BACnet_GAT", {192, 168, 0, 1}, classic, Classic::BACnet_Gateway);
    if (!f.Is_One(QStringLiteral("BACnet_EN_GAT")))
        classic.Put_Octets(Classic::BACnet_Gateway, {255, 255, 255, 255});
    if (k64)
        for (qsizetype i = 0; i < 12; ++i)
            k64->Put_U8(K64::BACnet_IP + i, classic.U8(Classic::BACnet_IP + i));

    if (type == 0) {
        const uint32_t port = uint32_t(f.Int(QStringLiteral("BACnet_PORT"), 47808));
        const uint32_t instance = uint32_t(f.Int(QStringLiteral("BACnet_DEV_IDE"), 1));
        uint32_t flags = 0;
        if (bbmd == BBMD_Keys::Read) {
            if (f.Is_One(QStringLiteral("BACnet_EN_BBMD")))
                flags |= 1;
            if (f.Is_One(QStringLiteral("BACnet_EN_FDR")))
                flags |= 2;
        }
        classic.Put_U16(Classic::BACnet_Port, port);
        Put_Device_Name(Device_Name(f, QStringLiteral("BACnet_NAME_STA")), classic, k64);
        classic.Put_U32(Classic::BACnet_Device_Instance, instance);
        classic.Put_U32(Classic::BACnet_IP_Flags, flags);
        if (k64) {
            k64->Put_U16(K64::BACnet_Port, port);
            k64->Put_U32(K64::BACnet_Device_Instance, instance);
            k64->Put_U32(K64::BACnet_IP_Flags, flags);
        }
    } else if (type == 1) {
        const int index = f.Int(QStringLiteral("BACnet_Ser_Baudrate"), 0);
        const uint32_t rate = index >= 0 && index < int(MSTP_Rates.size()) ? MSTP_Rates[size_t(index)] : 9600;
        const int parity_index = f.Int(QStringLiteral("BACnet_Ser_Parity"), 0);
        const uint32_t parity = parity_index == 1 ? 2 : uint32_t(parity_index);  // the device's code for odd
        const uint32_t mac = uint32_t(f.Int(QStringLiteral("BACnet_Ser_ID"), 0));
        const uint32_t max_master = uint32_t(f.Int(QStringLiteral("BACnet_Ser_Max_Master"), 1));
        const uint32_t max_info = uint32_t(f.Int(QStringLiteral("BACnet_Ser_Max_Info_Frames"), 1));
        const uint32_t instance = uint32_t(f.Int(QStringLiteral("BACnet_Ser_DEV_IDE"), 0));
        const uint32_t network = uint32_t(f.Int(QStringLiteral("BACnet_Ser_Network"), 1));
        classic.Put_U32(Classic::Serial_Baud, rate);
        classic.Put_U16(Classic::Serial_Parity, parity);
        classic.Put_U8(Classic::MSTP_MAC, mac);
        classic.Put_U8(Classic::MSTP_Max_Master, max_master);
        classic.Put_U8(Classic::MSTP_Max_Info_Frames, max_info);
        classic.Put_U32(Classic::MSTP_Device_Instance, instance);
        classic.Put_U16(Classic::MSTP_Network, network);
        Put_Device_Name(Device_Name(f, QStringLiteral("BACnet_Ser_NAME_STA")), classic, k64);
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

int ParGen_BACnet_Type()
{
    const Xml_Load load = Load_Xml_File(State().File_ParGen);
    return load.Ok() ? Key_Int(load.Root, QStringLiteral("BACnet_Type"), 0) : 0;
}
