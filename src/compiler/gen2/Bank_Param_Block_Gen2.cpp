/*
 * Fills the parameter block shared by the second-generation converters: reset values first, then
 * the BACnet settings of ParGen.xml over them. The reader value selects the default addresses and
 * which optional fields are stored. What the reader skips keeps its reset value, so
 * Reset_Param_Block_Gen2 has to run before it, and the product's own fields must be in place
 * before Write_Param_Block_Gen2 seals the block.
 */
#include "compiler/gen2/Bank_Param_Block_Gen2.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/ParGen_Reader.h"

#include <array>

namespace P = Formats::ParGen;

namespace {

// Where a reader stores the BACnet side and the defaults it takes.
struct Reader_Targets {
    std::array<int, 4> IP;
    std::array<int, 4> Gateway;
    bool BBMD_Flags;  // BACnet_EN_BBMD and BACnet_EN_FDR
    bool First_Serial_Fields;  // MSTP_Baud_Rate and MSTP_Parity besides their copies
};

constexpr Reader_Targets Targets_Of(Gen2_Reader reader)
{
    switch (reader) {
    case Gen2_Reader::KNX:
        return {{192, 168, 0, 5}, {192, 168, 0, 1}, true, true};
    case Gen2_Reader::DMX:
        return {{192, 168, 2, 205}, {192, 168, 2, 1}, false, true};
    case Gen2_Reader::DNet_Slave:
        break;
    }
    return {{192, 168, 0, 5}, {192, 168, 0, 1}, false, false};
}

constexpr std::array<int, 4> Mask_Default = {255, 255, 255, 0};

}  // namespace

Image_Block Reset_Param_Block_Gen2()
{
    using namespace Gen2;
    Image_Block b;
    b.Put_U32(DNet_Baud_Rate, 125000);
    b.Put_U32(MSTP_Baud_Rate, 9600);
    b.Put_U16(Fixed_Data_Bits, 8);
    b.Put_Octets(BACnet_IP, {192, 168, 0, 10});
    b.Put_Octets(BACnet_Mask, {255, 255, 255, 0});
    b.Put_Octets(BACnet_Gateway, {255, 255, 255, 255});
    b.Put_U16(Config_Port, 10000);
    b.Put_U16(Fixed_Port, 10001);
    b.Put_U16(Fixed_Port_2, 10001);
    b.Put_U32(Fixed_Serial_Baud, 9600);
    b.Put_U16(Fixed_Serial_Data_Bits, 8);
    for (qsizetype i = 0; i < 8; ++i)
        b.Put_U8(Data_Bits + i, 8);
    b.Put_U16(KNXnet_IP_Port, 3671);
    return b;
}

void Write_Param_Block_Gen2(Image_Block& block, Bank_Image& image) { Write_Param_Block(block, image); }

int Read_ParGen_Gen2_BACnet_Side(const ParGen_File& f, Gen2_Reader reader, Image_Block& b, bool& long_names)
{
    using namespace Gen2;
    const Reader_Targets t = Targets_Of(reader);
    const int type = f.Int(P::BACnet_Type);
    long_names = f.Is_One(P::BACnet_Desc_Chars_Limit);

    // Runs for each BACnet type, so an MS/TP project gets its IP addresses stored as well.
    Read_Address_Group(f, P::BACnet, {t.IP, Mask_Default, t.Gateway}, b, BACnet_IP);

    // Type 0 is BACnet/IP and 1 is MS/TP; another value stores neither group, and the caller
    // learns of it from the return value.
    if (type == 0) {
        b.Put_U16(BACnet_UDP_Port, uint32_t(f.Int(P::BACnet_PORT)));
        b.Put_Text(Device_Name, Device_Name_Width, f.Device_Text(P::BACnet_NAME_STA));
        b.Put_U32(Device_Instance, uint32_t(f.Int(P::BACnet_DEV_IDE)));
        // BBMD is bit 0 and FDR bit 1, so both enabled give 3. For a reader without these flags
        // the word stays 0 from the reset.
        if (t.BBMD_Flags)
            b.Put_U32(BACnet_IP_Flags,
                      (f.Is_One(P::BACnet_EN_BBMD) ? 1u : 0u) | (f.Is_One(P::BACnet_EN_FDR) ? 2u : 0u));
    } else if (type == 1) {
        const uint32_t rate = MSTP_Rate_Of(f.Int(P::BACnet_Ser_Baudrate));
        const uint32_t parity = MSTP_Parity_Code(f.Int(P::BACnet_Ser_Parity));
        // A reader without these fields leaves the first rate at the reset 9600, and just the
        // copies at 400 and 424 follow the project. Parity takes two bytes here but one in its
        // copy.
        if (t.First_Serial_Fields) {
            b.Put_U32(MSTP_Baud_Rate, rate);
            b.Put_U16(MSTP_Parity, parity);
        }
        b.Put_U32(MSTP_Baud_Rate_2, rate);
        b.Put_U8(MSTP_Parity_2, parity);
        b.Put_U8(MSTP_MAC_Address, uint32_t(f.Int(P::BACnet_Ser_ID)));
        // MS/TP needs these on every product; the KNX reader takes them too.
        b.Put_U8(MSTP_Max_Master, uint32_t(f.Int(P::BACnet_Ser_Max_Master)));
        b.Put_U8(MSTP_Max_Info_Frames, uint32_t(f.Int(P::BACnet_Ser_Max_Info_Frames)));
        b.Put_U16(MSTP_Network_Number, uint32_t(f.Int(P::BACnet_Ser_Network)));
        b.Put_U32(Device_Instance, uint32_t(f.Int(P::BACnet_Ser_DEV_IDE)));
        b.Put_Text(Device_Name, Device_Name_Width, f.Device_Text(P::BACnet_Ser_NAME_STA));
    }
    return type;
}
