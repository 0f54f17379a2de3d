#pragma once

#include "compiler/Compile_Run.h"

// Which bank files a product writes, and from which images.
enum class Bank_Writer {
    None,
    K64_ESP32,  // bank1, bank1_K64, bank2_K64, bank1_ESP32, bank2_ESP32
    Bank1_Only,
    MBus,  // bank1, bank2 (BACnet/IP only), bank3, bank1_ESP32, bank2_ESP32
    MBus_Customer,  // bank1, bank2, bank3
    wMBus,  // bank1 from Bank3_Image, bank_T
    Template,  // the template-based models' own writer
};

struct Product_Compile {
    int Product_Type;
    Compile_Driver Driver;  // nullptr: nothing is compiled for this product
    Bank_Writer Writer;
};

// The entry of a product type; an unknown type gets no driver and no writer.
Product_Compile Find_Product_Compile(int product_type);
// The table's row of a product type; nullptr for a type it does not list.
const Product_Compile* Product_Compile_Row(int product_type);

struct [[nodiscard]] Compile_Result {
    Compile_Run Run;
    Compile_Status Error;  // set when the compile stopped
};

// Runs the driver of the project's product type over the project; the
// template-based M-Bus masters read their device templates from template_dir.
Compile_Result Compile_Banks(const Project& project, const QString& template_dir = {});
