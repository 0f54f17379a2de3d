/*
 * Fills the parameter block of an M-Bus converter from defaults and the keys of ParGen.xml. The
 * reset gives a block with its defaults, and the reader then overwrites fields in it, choosing
 * BACnet/IP or MS/TP by the connection type and adding the meter line and the wireless settings.
 * The device instance and the choice of long names go out through the settings. Meter rates and
 * wireless modes are looked up by index, with a fallback for an index off the list.
 */
#include "compiler/mbus/MBus_Param_Block.h"

#include "shell/Product_Types.h"

#include <array>

namespace P = Formats::ParGen;
using namespace MBus_Block;

namespace {

// The order is that of the stored index, not of size: index 8 gives 76800, after 115200 at 7.
constexpr std::array<uint32_t, 9> Maker_MSTP_Rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 76800};
constexpr std::array<uint32_t, 8> Meter_Rates = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400};
constexpr std::array<uint8_t, 5> wMBus_Mode_Codes = {1, 5, 15, 17, 11};

template <std::size_t N, typename T>
T Pick(const std::array<T, N>& table, int index, T otherwise)
{
    return index >= 0 && index < int(N) ? table[std::size_t(index)] : otherwise;
}

void Copy_Addresses(Image_Block& block)
{
    // The twelve bytes are the address, mask and gateway together, at 40 to 51, which go to 1628
    // to 1639.
    for (qsizetype i = 0; i < 12; ++i)
        block.Put_U8(Address_Copy + i, block.U8(IP_Address + i));
}

void Read_BACnet_IP(const ParGen_File& f, Image_Block& block, MBus_Settings& s)
{
    block.Put_U16(BACnet_Port, uint32_t(f.Int(P::BACnet_PORT)));
    block.Put_Text(Device_Name, Device_Name_Width, f.Device_Text(P::BACnet_NAME_STA));
    s.Device_Instance = uint32_t(f.Int(P::BACnet_DEV_IDE));
    block.Put_U32(BACnet_Device_Instance, s.Device_Instance);
    if (f.Is_One(P::BACnet_EN_BBMD))
        block.Put_U32(BACnet_IP_Flags, 1);
}

void Read_MSTP(const ParGen_File& f, int product_type, Image_Block& block, MBus_Settings& s)
{
    const uint32_t rate = MBus_MSTP_Rate(product_type, f.Int(P::BACnet_Ser_Baudrate));
    block.Put_U32(MSTP_Baud, rate);
    block.Put_U32(MSTP_Baud_Copy, rate);
    const uint32_t parity = uint32_t(f.Int(P::BACnet_Ser_Parity));
    block.Put_U32(MSTP_Parity, parity);
    block.Put_U8(MSTP_Parity_Byte, parity);
    block.Put_U8(MSTP_Setting, 0);
    block.Put_U8(MSTP_Data_Bits, 8);
    block.Put_U8(MSTP_MAC, uint32_t(f.Int(P::BACnet_Ser_ID)));
    block.Put_U8(MSTP_Max_Master, uint32_t(f.Int(P::BACnet_Ser_Max_Master)));
    block.Put_U8(MSTP_Max_Info_Frames, uint32_t(f.Int(P::BACnet_Ser_Max_Info_Frames)));
    s.Device_Instance = uint32_t(f.Int(P::BACnet_Ser_DEV_IDE));
    block.Put_U32(MSTP_Device_Instance, s.Device_Instance);
    block.Put_U16(MSTP_Network, uint32_t(f.Int(P::BACnet_Ser_Network)));
    block.Put_Text(Device_Name, Device_Name_Width, f.Device_Text(P::BACnet_Ser_NAME_STA));
    // The wired converters on MS/TP reach the network through their second port.
    if (Is_Wired_MBus_BACnet(product_type))
        Read_Address_Group(f, P::Eth2, block, IP_Address);
}

}  // namespace

uint32_t MBus_Meter_Rate(const ParGen_File& f) { return Pick(Meter_Rates, f.Int_Or(P::Meter_Baud, 0), 2400u); }

uint32_t MBus_Meter_Parity_Code(const ParGen_File& f)
{
    const int parity = f.Int_Or(P::Meter_Par, 2);
    return parity == 0 ? 0 : parity == 1 ? 3 : 2;
}

uint32_t MBus_MSTP_Rate(int product_type, int index)
{
    if (product_type == PT_MBus_BACnet)
        return Pick(Maker_MSTP_Rates, index, 9600u);
    return MSTP_Rate_Of(index);
}

Image_Block Reset_MBus_Param_Block()
{
    Image_Block b;
    b.Put_U32(Fixed_Baud, 125000);
    b.Put_U32(Fixed_Baud_2, 125000);
    b.Put_U32(MSTP_Baud, 9600);
    b.Put_Octets(IP_Address, {192, 168, 2, 205});
    b.Put_Octets(Mask, {255, 255, 255, 0});
    b.Put_Octets(Gateway, {255, 255, 255, 255});
    b.Put_U16(Config_Port, 10000);
    b.Put_U16(Other_Port, 10001);
    b.Put_U16(Other_Port_2, 10001);
    b.Put_U8(Fixed_Setting, 10);
    b.Put_U32(Fixed_Serial_Baud, 9600);
    b.Put_U32(Meter_Baud, 2400);
    b.Put_U8(Meter_Setting, 1);
    for (int i = 0; i < 8; ++i)
        b.Put_U8(Data_Bits + i, 8);
    for (int i = 0; i < 4; ++i)
        b.Put_U8(Fixed_Flags + i, 1);
    b.Put_U8(Fixed_Code, 0xBF);
    b.Put_U8(Fixed_Option, 1);
    b.Put_U32(Key_Table_Address, 0x67C00);
    return b;
}

void Read_MBus_ParGen(const ParGen_File& f, int product_type, bool esp32_copy, Image_Block& block, MBus_Settings& s)
{
    s = MBus_Settings{};
    // Set before the check for the file, so these hold even when there is no ParGen file.
    if (product_type == PT_MBus_BACnet) {
        block.Put_U8(Product_Setting, 32);
        block.Put_U16(Other_Port, 10001);
        block.Put_U16(Other_Port_2, 10001);
    }
    // Without the file the reset values stay: the meter line keeps 2400 and Meter_Setting 1, while
    // a file lacking the rate key gives 300 and Meter_Setting 0.
    if (!f.Exists())
        return;
    const int type = f.Int(P::BACnet_Type);
    s.Long_Object_Names = f.Is_One(P::BACnet_Desc_Chars_Limit);
    Read_Address_Group(f, P::BACnet, block, IP_Address);
    // The copy must come before the MS/TP branch, which can overwrite IP_Address with the Eth2
    // group; this way it keeps the BACnet group.
    if (esp32_copy)
        Copy_Addresses(block);
    // Any other type takes neither branch, so the device instance stays 1 and the name field is
    // not written.
    if (type == 0)
        Read_BACnet_IP(f, block, s);
    else if (type == 1 || type == 2)
        Read_MSTP(f, product_type, block, s);

    block.Put_U32(Meter_Baud, MBus_Meter_Rate(f));
    // The key goes in as it is: 1 is stored as 1 here, where MBus_Meter_Parity_Code gives 3.
    block.Put_U8(Meter_Parity, uint32_t(f.Int_Or(P::Meter_Par, 2)));
    block.Put_U8(Meter_Setting, 0);
    block.Put_U8(Meter_Data_Bits, 8);

    // The low seven bits are the C field of a data request with the FCB set
    // (0x7B) or clear (0x5B); bit 7 tells whether that fixed C field is used.
    uint32_t c_field = f.Is_One(P::Enable_Use_Fix_C_Field) ? 0x80 : 0;
    // A missing key counts as "0". With the fixed field on and the value "1" the result is 0x80 |
    // 0x7B = 0xFB; with it off and the value "0" it is 0x5B.
    const std::optional<QString> fcb = f.Find(P::Use_Fix_C_Field_Value);
    c_field |= fcb && *fcb != u"0" ? 0x7B : 0x5B;
    block.Put_U32(C_Field_Option, c_field);
    block.Put_U32(Extension_Timeout, uint32_t(f.Int_Or(P::Meter_Extention_TimeOut, 0)));

    if (product_type == PT_wMBus_BACnet_Slave) {
        // Index 2 gives code 15; an index off the list gives 1, as a missing key does.
        block.Put_U8(wMBus_Mode, Pick(wMBus_Mode_Codes, f.Int_Or(P::wMBus_Mode, 0), uint8_t(1)));
        block.Put_U8(Radio_Channel, uint32_t(f.Int_Or(P::wMBus_Radio_Channel, 0)));
        block.Put_U8(Product_Setting, 32);
        block.Put_U32(Serial_Baud, 19200);
        block.Put_U8(Serial_Parity, 0);
        block.Put_U8(Serial_Setting, 1);
        block.Put_U8(Serial_Data_Bits, 8);
        block.Put_U8(wMBus_Settings, 3);
        block.Put_U8(wMBus_Settings + 1, 5);
        block.Put_U8(wMBus_Settings + 2, 5);
    }
    block.Put_U8(Daily_Reset, f.Is_One(P::Reset_24H) ? 1 : 0);
}

[[nodiscard]] Compile_Status Read_MBus_ParGen(const Project& project, bool esp32_copy, Image_Block& block, MBus_Settings& s)
{
    ParGen_File f;
    if (Compile_Status status = Open_ParGen(project, f))
        return status;
    Read_MBus_ParGen(f, project.Product_Type, esp32_copy, block, s);
    // The reader returns nothing, so its errors show up only here, after the block and the
    // settings have been written.
    return f.Status();
}
