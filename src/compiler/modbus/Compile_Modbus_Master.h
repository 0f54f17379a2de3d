#pragma once

#include "compiler/Compile_Run.h"

#include <vector>

// The BACnet / Modbus RTU master converter (products 0 and 3000): bank1.bin
// for the classic hardware and a parameter and a table image for each of the
// K64 and ESP32 hardware.
[[nodiscard]] Compile_Status Compile_Modbus_Master(const Project& project, Compile_Run& run);
// The BACnet / Modbus TCP master converter (product 3): the same five images,
// each request with its server's address; no broadcast distribution table.
[[nodiscard]] Compile_Status Compile_ModbusTCP_Master(const Project& project, Compile_Run& run);
// The Modbus slave converters, RTU (product 2, with a broadcast distribution
// table) and TCP (product 4): bank1.bin with a cleared request table.
[[nodiscard]] Compile_Status Compile_Modbus_Slave(const Project& project, Compile_Run& run);
[[nodiscard]] Compile_Status Compile_ModbusTCP_Slave(const Project& project, Compile_Run& run);

struct Object_Table;
struct Modbus_Request;
class Image_Block;

// The first three sections of bank1.bin of the Modbus family: object table,
// request table and classic parameter block (sealed on the way).
void Compose_Bank1(const Object_Table& table, const std::vector<Modbus_Request>& requests, Image_Block& block,
                   Bank_Image& image);
