/*
 * Prepares the parameter block shared by the SNMP agent and manager and fills in its BACnet side.
 * A caller starts from the reset block, lets the ParGen values overwrite it, adds its own fields
 * and counts, and then has it sealed and appended.
 */
#include "compiler/snmp/Bank_Param_Block_SNMP.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/ParGen_Reader.h"

namespace P = Formats::ParGen;

namespace {

// Address, mask and gateway handed to the address reader as its defaults. They differ from the
// host address of the reset block, 192.168.2.205.
constexpr Group_Defaults BACnet_Defaults = {{{192, 168, 0, 5}, {255, 255, 255, 0}, {192, 168, 0, 1}}};

}  // namespace

Image_Block Reset_Param_Block_SNMP()
{
    using namespace SNMP_Block;
    Image_Block b;
    b.Put_U32(Fixed_Baud, 125000);
    b.Put_U32(MSTP_Baud_Rate, 9600);
    b.Put_U16(Fixed_Data_Bits, 8);
    b.Put_Octets(Host_IP_Address, {192, 168, 2, 205});
    b.Put_Octets(Host_Subnet_Mask, {255, 255, 255, 0});
    b.Put_Octets(Host_Gateway, {255, 255, 255, 255});
    b.Put_U16(Config_Port, 10000);
    b.Put_U16(Fixed_Port, 10001);
    b.Put_U16(BACnet_UDP_Port, 10001);
    b.Put_U32(Serial2_Baud_Rate, 9600);
    b.Put_U16(Fixed_Serial2_Data_Bits, 8);
    return b;
}

// Gives the byte offset for each object type by position, so the list must change together with
// Object_Type_Names. The offsets do not rise steadily: 296 is followed by 288 and 284. The final
// -1 stands for the type without a count.
Count_Layout SNMP_Count_Layout()
{
    // In the order of Object_Type_Names.
    return {268, 272, 276, 280, 292, 296, 288, 284, 380, 384, 388, 392, 372, 376, 396, 400, 404, 408, 576, -1};
}

// Sealing changes the block, so this comes after the last field is set.
void Write_Param_Block_SNMP(Image_Block& block, Bank_Image& image) { Write_Param_Block(block, image); }

// Type 0 is BACnet/IP, and types 1 and 2 are the serial variants. For another type no port, name
// or instance is stored, and the reset values stay.
int Read_ParGen_SNMP_BACnet_Side(const ParGen_File& f, SNMP_Variant variant, Image_Block& b, bool& long_names)
{
    using namespace SNMP_Block;
    const bool manager = variant == SNMP_Variant::Manager;
    const int type = f.Int(P::BACnet_Type);
    long_names = f.Is_One(P::BACnet_Desc_Chars_Limit);
    // The agent has one address; the manager's BACnet/IP address has fields of its own.
    if (!manager)
        Read_Address_Group(f, P::BACnet, BACnet_Defaults, b, Host_IP_Address);
    else if (type == 0)
        Read_Address_Group(f, P::BACnet, BACnet_Defaults, b, BACnet_IP_Address);

    if (type == 0) {
        b.Put_U16(BACnet_UDP_Port, uint32_t(f.Int(P::BACnet_PORT)));
        b.Put_Text(Device_Name, Device_Name_Width, f.Device_Text(P::BACnet_NAME_STA));
        b.Put_U32(IP_Device_Instance, uint32_t(f.Int(P::BACnet_DEV_IDE)));
    } else if (type == 1 || type == 2) {
        const uint32_t rate = MSTP_Rate_Of(f.Int(P::BACnet_Ser_Baudrate));
        const uint32_t parity = MSTP_Parity_Code(f.Int(P::BACnet_Ser_Parity));
        // Type 1 uses the first serial line and type 2 the second, yet both share the fields for
        // MAC address, instance and name.
        b.Put_U32(type == 1 ? MSTP_Baud_Rate : Serial2_Baud_Rate, rate);
        b.Put_U16(type == 1 ? MSTP_Parity : Serial2_Parity, parity);
        b.Put_U8(MSTP_MAC_Address, uint32_t(f.Int(P::BACnet_Ser_ID)));
        // The agent, and the manager with type 2, leave these three fields at their reset value of
        // 0.
        if (manager && type == 1) {
            b.Put_U8(MSTP_Max_Master, uint32_t(f.Int(P::BACnet_Ser_Max_Master)));
            b.Put_U8(MSTP_Max_Info_Frames, uint32_t(f.Int(P::BACnet_Ser_Max_Info_Frames)));
            b.Put_U16(MSTP_Network_Number, uint32_t(f.Int(P::BACnet_Ser_Network)));
        }
        b.Put_U32(MSTP_Device_Instance, uint32_t(f.Int(P::BACnet_Ser_DEV_IDE)));
        b.Put_Text(Device_Name, Device_Name_Width, f.Device_Text(P::BACnet_Ser_NAME_STA));
    }
    b.Put_U32(Reserved_300, 0);
    b.Put_U32(Reserved_356, 0);
    return type;
}
