#pragma once

#include "shell/Project.h"

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"

#include "platform/Decimal_Separator.h"

#include <QString>
#include <cstdint>
#include <vector>

// The request table of a Modbus master: 1024 records of 32 bytes, the rows of
// Modbus_Read first, then those of Modbus_Write. Unused records are cleared
// records (zero, with Factor 1.0).
struct Modbus_Request {
    uint16_t Position = 0;
    uint16_t Bit = 0;
    uint32_t Poll_Time = 0;
    uint8_t Slave_ID = 0;
    uint8_t Function = 0;
    uint16_t Address = 0;
    uint16_t NPoint = 0;
    uint16_t Port = 0;
    uint32_t IP = 0;
    float Factor = 1.0f;
    uint32_t Max_Error = 0;
    uint8_t Flags = 0;  // bit 0 little-endian, bit 1 float conversion, bit 2 signed
    uint8_t Byte_Count = 0;
    uint8_t Options = 0;  // bit 0 write on change only, bit 3 swap words
};

inline constexpr int Modbus_Request_Capacity = 1024;
inline constexpr qsizetype Modbus_Request_Section_Size = Modbus_Request_Capacity * 32;

// Reads the request file of the RTU master (the project's ModbusM_SetAccess). A
// missing file gives no requests; more than the table holds is refused.
[[nodiscard]] Compile_Status Read_Modbus_Requests(const Project& project, std::vector<Modbus_Request>& requests);

// Reads the request file of the TCP master (the project's ModbusTCPM_SetAccess):
// each row adds its server's address and port, and a conversion factor of its
// own, written with either decimal mark (decimal_mark: the user's).
[[nodiscard]] Compile_Status Read_ModbusTCP_Requests(const Project& project, std::vector<Modbus_Request>& requests,
                                       QChar decimal_mark = Get_Decimal_Separator());

// Where the flags byte sits in a record: 29 in bank1.bin, 28 in the K64 and
// ESP32 table images.
enum class Request_Layout { Bank1, K64 };

// Appends the 0x8000-byte section.
void Write_Modbus_Requests(const std::vector<Modbus_Request>& requests, Request_Layout layout, Bank_Image& image);

// The operation code of the RTU master's scale option (upper-cased text).
float Modbus_Operation_Code(const QString& operation);
