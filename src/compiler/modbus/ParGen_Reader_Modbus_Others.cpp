/*
 * Translates the project settings of the TCP master, the RTU slave and the TCP slave into
 * parameter blocks. The three readers share one pattern: mode bytes are set first, the BACnet side
 * is read next, and the Modbus side follows because some of its fields depend on the BACnet type.
 * The TCP master also fills a K64 block, while the slaves pass a null pointer in its place.
 */
#include "compiler/modbus/ParGen_Reader_Modbus_Others.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/modbus/ParGen_Reader_Modbus_Master.h"

#include <array>

namespace P = Formats::ParGen;

namespace {
// Modbus rates by list index; any other index gives 9600.
constexpr std::array<uint32_t, 8> Slave_Rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// The block holds the port in two 16-bit fields, which must stay equal; the offsets are parameters
// because the classic and K64 blocks place them differently.
void Put_Ports(const ParGen_File& f, Formats::Name key, Image_Block& block, qsizetype first, qsizetype second)
{
    const uint32_t port = uint32_t(f.Int(key));
    block.Put_U16(first, port);
    block.Put_U16(second, port);
}

// The mode bytes a reader sets before it opens the file (so also without it).
void Preset_Modes(Image_Block& classic, uint8_t hardware, uint8_t serial, bool& long_names)
{
    long_names = false;
    classic.Put_U8(Classic::Hardware_Mode, hardware);
    classic.Put_U8(Classic::Serial_Mode, serial);
    classic.Put_U16(Classic::Other_Option_Word, 0);
}
}  // namespace

[[nodiscard]] Compile_Status Read_ParGen_ModbusTCP_Master(const Project& project, Image_Block& classic, Image_Block& k64,
                                            bool& long_names)
{
    // The helper covers the classic block alone, so the K64 hardware mode is set separately.
    Preset_Modes(classic, 0x25, 0, long_names);
    k64.Put_U8(K64::Hardware_Mode, 0x25);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_BACnet_Side(f, classic, &k64, BBMD_Keys::Not_Read, long_names);
        Read_Address_Group(f, P::Modbus_TCP_Master, classic, Classic::Other_Address);
        // Copies address, mask and gateway, three times four bytes, from the classic block. It
        // must follow the reading of the address group, or the K64 block would receive the values
        // from before it.
        for (qsizetype i = 0; i < 12; ++i)
            k64.Put_U8(K64::Other_Address + i, classic.U8(Classic::Other_Address + i));
        Put_Ports(f, P::ModbusTCPM_PORT, classic, Classic::Other_Port, Classic::Other_Port_2);
        Put_Ports(f, P::ModbusTCPM_PORT, k64, K64::Other_Port, K64::Other_Port_2);

        Read_Request_Timing(f, P::ModbusTCPM_TIMEOUT, P::ModbusTCPM_CYCLIC, classic, k64);
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Read_ParGen_Modbus_Slave(const Project& project, Image_Block& classic, bool& long_names)
{
    Preset_Modes(classic, 0x24, 0x40, long_names);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        const bool bacnet_ip = Read_ParGen_BACnet_Side(f, classic, nullptr, BBMD_Keys::Read, long_names) == 0;
        // Replaces the preset 0x40; any other value of the key leaves the preset in place.
        if (f.Is(P::MODBUS_SLAVE_SERIAL, QStringLiteral("0")))  // RS232
            classic.Put_U8(Classic::Serial_Mode, 0x41);

        const int index = f.Int(P::MODBUS_SLAVE_BAUDRATE);
        // Index 0 gives 1200 and index 7 gives 115200; an index outside 0 to 7 gives 9600.
        const uint32_t rate = index >= 0 && index < int(Slave_Rates.size()) ? Slave_Rates[size_t(index)] : 9600;
        classic.Put_U32(Classic::Other_Baud, rate);
        const uint32_t parity = uint32_t(f.Int(P::MODBUS_SLAVE_PARITY));
        classic.Put_U16(Classic::Other_Parity, parity);
        if (bacnet_ip) {  // the serial line is then the Modbus line
            // With MS/TP these fields are left alone, since the serial line then belongs to
            // BACnet.
            classic.Put_U32(Classic::Serial_Baud, rate);
            classic.Put_U16(Classic::Serial_Parity, parity);
        }
        classic.Put_U32(Classic::Own_Slave_Address, uint32_t(f.Int(P::MODBUS_SLAVE_IDDEVICE)));
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Read_ParGen_ModbusTCP_Slave(const Project& project, Image_Block& classic, bool& long_names)
{
    Preset_Modes(classic, 0x64, 0, long_names);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        // With MS/TP the Modbus TCP address is the converter's own, where the
        // BACnet/IP address would stand.
        const int type = Read_ParGen_BACnet_Side(f, classic, nullptr, BBMD_Keys::Not_Read, long_names);
        // Type 1 is MS/TP. Reading the address after the BACnet side lets it have the last word on
        // the shared BACnet_IP fields.
        Read_Address_Group(f, P::Modbus_TCP_Slave, classic, type == 1 ? Classic::BACnet_IP : Classic::Other_Address);
        // The port fields do not move with the address: they are the same for both BACnet types.
        Put_Ports(f, P::ModbusTCPS_PORT, classic, Classic::Other_Port, Classic::Other_Port_2);
        return f.Status();
    });
}
