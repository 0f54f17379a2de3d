#pragma once

#include "compiler/Compile_Run.h"

#include <vector>

// The BACnet / Modbus RTU master converter (products 0 and 3000): bank1.bin
// for the classic hardware and a parameter and a table image for each of the
// K64 and ESP32 hardware.
Compile_Status Compile_Modbus_Master(const Project& project, Compile_Run& run);

struct Object_Table;
struct Modbus_Request;
class Image_Block;

// The first three sections of bank1.bin of the Modbus family: object table,
// request table and classic parameter block (sealed on the way).
void Compose_Bank1(const Object_Table& table, const std::vector<Modbus_Request>& requests, Image_Block& block,
                   Bank_Image& image);
