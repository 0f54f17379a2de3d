#pragma once

#include <array>

// What the update of each product type needs: the device code the Ethernet
// dialog names, which program is started and how it is told what to write
// (parameter file or command line), the firmware images in MASTER and the
// model identifier codes the updater checks against the converter.
//
// The identifier codes are the maker's: each updater compares them with the
// converter before it writes, so an image for one model never lands in
// another. They are kept here and nowhere else.

enum class Update_Route {
    Parameter_File,  // Ethernet_Update.xml, then the Ethernet updater without arguments
    TCP_Bank1,  // TCP updater, command line naming bin/bank1.bin and the BACnet type
    TCP_Folder,  // TCP updater, command line naming the bin folder
};

// Which set of write steps the parameter file holds.
enum class Step_Layout {
    None,  // header only (a type the file does not know)
    Classic_ESP32,  // 0, 3000, 3: base board, K64 board, then the ESP32 section
    Single,  // one firmware and one bank1 step
    Template,  // 20 and the template-based M-Bus masters: bank3 (and bank4 for 1001)
    Board_105,  // 1: base board and the new board, then the ESP32 section
};

enum class Title_Prefix { Maker_Domain, Partner_Domain, None };

enum class Protection_Rule {
    None,  // no Protection element
    By_BACnet_Type,  // pairs (BACnet/IP code, BACnet MS/TP code), one of each chosen
    Fixed,  // every code, always
    One_Empty,  // one Protection element without text
    By_Converter_Index,  // one of five, by the converter type of the device list
};

struct Updater_Product {
    int Product_Type;
    const char* Device_Code;  // appended to "Insert the IP Address of "
    Update_Route Route;
    const char* Program;  // file name in the program folder
    Title_Prefix Prefix;
    const char* Title;  // after the web domain, or the whole title
    Step_Layout Layout;
    const char* Main_Firmware;  // file names in MASTER ("" when none)
    const char* K64_Firmware;
    const char* ESP32_Firmware;
    const char* New_Board_Firmware;
    const char* Bank1_Start;  // start address of bank1.bin in the Single layout
    bool Write_Internal_Data;  // the configuration step sets the internal-data flag
    Protection_Rule Protection;
    // By_BACnet_Type: IP, MS/TP of the base board, then IP, MS/TP of the K64
    // board; Fixed: the codes in order; By_Converter_Index: the five codes.
    std::array<const char*, 5> Codes;
};

// The row of a product type; nullptr for a type that has no update (5, ...).
const Updater_Product* Find_Updater_Product(int product_type);

// The serial updater of the M-Bus converters 1 and 20.
inline constexpr const char* Serial_Updater_Program = "Ser_94105_Update.exe";
inline constexpr const char* Serial_Updater_Firmware = "sim94105_Ser.sim";
bool Has_Serial_Update(int product_type);
