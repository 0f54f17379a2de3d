#pragma once

#include <QString>
#include <span>

// One row per product type: what the window title, the code label and the
// description show, and the converter firmware the build is made for.
struct Edition {
    int Product_Type;
    const char* Constant;
    const char* Title;  // text after the web domain, or the whole title
    enum Title_Prefix { Maker_Domain, Partner_Domain, No_Domain } Prefix;
    const char* SW_Code;
    const char* SW_Desc;
    const char* Firmware_Version;  // also the SW_VERSION comment of project files
};

std::span<const Edition> Edition_Table();
// The row of a product type; nullptr for a type that does not exist (5, ...).
const Edition* Find_Edition(int product_type);
QString Edition_Main_Title(const Edition& e);
// The converter firmware of a product type ("1.805"), the text behind
// "SW_VERSION = " in project files; null for a type that does not exist.
QString Firmware_Version(int product_type);

// The software codes in their declared order (21 comes before 20).
extern const char* const SW_Code_Table[26];
