/*
 * Translates the RTU master's project settings into two parameter blocks of different layout, one
 * for the classic hardware and one for the K64. Mode bytes are set first, then the BACnet side is
 * read, because its type decides whether the serial line also carries Modbus. Line settings go
 * through small records of offsets and member function pointers, so one helper can serve fields of
 * different width. The timing reader is shared with the TCP master.
 */
#include "compiler/modbus/ParGen_Reader_Modbus_Master.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/ParGen_Reader.h"

#include <array>

namespace P = Formats::ParGen;

namespace {
// Modbus rates by list index; any other index gives 9600.
constexpr std::array<uint32_t, 8> Modbus_Rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// A setting of the Modbus line: the classic block keeps it for the other
// line, and for the serial line too when BACnet runs over IP; the K64 block
// for both of its Modbus lines.
struct Line_Setting {
    using Put = void (Image_Block::*)(qsizetype, uint32_t);
    // The two blocks may store a setting in different widths: parity takes 16 bits in the classic
    // block and 8 in the K64 block, stop bits 32 and 8.
    Put Classic_Put;
    qsizetype Other;
    qsizetype Serial;
    Put K64_Put;
    qsizetype Line2;
    qsizetype Line3;
};
constexpr Line_Setting Baud_Setting = {&Image_Block::Put_U32, Classic::Other_Baud, Classic::Serial_Baud,
                                       &Image_Block::Put_U32, K64::Line2_Baud,     K64::Line3_Baud};
constexpr Line_Setting Parity_Setting = {&Image_Block::Put_U16, Classic::Other_Parity, Classic::Serial_Parity,
                                         &Image_Block::Put_U8,  K64::Line2_Parity,     K64::Line3_Parity};
constexpr Line_Setting Stop_Bits_Setting = {&Image_Block::Put_U32, Classic::Other_Stop_Bits, Classic::Serial_Stop_Bits,
                                            &Image_Block::Put_U8,  K64::Line2_Stop_Bits,     K64::Line3_Stop_Bits};

void Put_Line_Setting(const Line_Setting& s, uint32_t v, bool bacnet_ip, Image_Block& classic, Image_Block& k64)
{
    (classic.*s.Classic_Put)(s.Other, v);
    // Without BACnet/IP the serial fields stay as the BACnet side left them; writing them here
    // would replace the settings of that line.
    if (bacnet_ip)
        (classic.*s.Classic_Put)(s.Serial, v);
    (k64.*s.K64_Put)(s.Line2, v);
    (k64.*s.K64_Put)(s.Line3, v);
}
}  // namespace

// The caller names the keys, since each master has its own. The numbers are stored without a range
// check, and a negative one wraps to a large unsigned value.
void Read_Request_Timing(const ParGen_File& f, Formats::Name timeout_key, Formats::Name cyclic_key,
                         Image_Block& classic, Image_Block& k64)
{
    const uint32_t timeout = uint32_t(f.Int(timeout_key));
    classic.Put_U32(Classic::Request_Timeout, timeout);
    k64.Put_U32(K64::Request_Timeout, timeout);
    const uint32_t cyclic = uint32_t(f.Int(cyclic_key));
    classic.Put_U32(Classic::Cyclic_Delay, cyclic);
    k64.Put_U32(K64::Cyclic_Delay, cyclic);
}

[[nodiscard]] Compile_Status Read_ParGen_Modbus_Master(const Project& project, Image_Block& classic, Image_Block& k64,
                                         bool& long_names)
{
    long_names = false;
    classic.Put_U8(Classic::Hardware_Mode, 0x24);
    classic.Put_U16(Classic::Other_Option_Word, 0);
    classic.Put_U8(Classic::Serial_Mode, 0x10);
    k64.Put_U8(K64::Hardware_Mode, 0x24);
    k64.Put_U8(K64::Mode_Byte, 0x10);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        // Must come before the line settings, which depend on the returned type.
        const int bacnet_type = Read_ParGen_BACnet_Side(f, classic, &k64, BBMD_Keys::Read, long_names);
        const bool bacnet_ip = bacnet_type == 0;  // the serial line is then the Modbus line

        if (f.Is(P::ModbusM_SERIAL, QStringLiteral("0"))) {  // RS232
            // The classic block marks RS232 in the mode byte itself, 0x11 instead of 0x10, while
            // the K64 block has a separate field and keeps 0x10.
            classic.Put_U8(Classic::Serial_Mode, 0x11);
            k64.Put_U32(K64::Modbus_RS232, 1);
        }

        const int index = f.Int(P::ModbusM_BAUDRATE);
        // Index 4 gives 19200, for example, while -1 or 8 falls back to 9600. The lower bound is
        // tested before the cast, as a negative index would become a huge one.
        const uint32_t rate = index >= 0 && index < int(Modbus_Rates.size()) ? Modbus_Rates[size_t(index)] : 9600;
        Put_Line_Setting(Baud_Setting, rate, bacnet_ip, classic, k64);

        const uint32_t parity = uint32_t(f.Int(P::ModbusM_PARITY));
        Put_Line_Setting(Parity_Setting, parity, bacnet_ip, classic, k64);

        const int stop_index = f.Int(P::ModbusM_STOPBITS);
        // Index 0 stays 0 and index 1 becomes 2; other values pass unchanged.
        const uint32_t stop = stop_index == 1 ? 2 : uint32_t(stop_index);  // the device's code for two stop bits
        Put_Line_Setting(Stop_Bits_Setting, stop, bacnet_ip, classic, k64);

        Read_Request_Timing(f, P::ModbusM_TIMEOUT, P::ModbusM_CYCLIC, classic, k64);

        // Without the option the position is -1, stored as 0xFFFFFFFF, because 0 could be a real
        // position.
        const int present = f.Is_One(P::ModbusM_Slaves_Present) ? f.Int(P::ModbusM_Slaves_Present_Array_Position) : -1;
        classic.Put_U32(Classic::Slaves_Present_Position, uint32_t(present));
        k64.Put_U32(K64::Slaves_Present_Position, uint32_t(present));
        return f.Status();
    });
}
