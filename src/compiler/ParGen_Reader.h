#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "shell/Xml_Read.h"

#include <QDomElement>
#include <QString>

// ParGen.xml as the compile reads it: one element per key under the root,
// found by name. A missing file or key is no error (each value falls back to
// its default); a file that exists but is no XML stops the compile.
struct ParGen_File {
    Xml_Load Load;
    bool Exists() const { return Load.Ok(); }
    const QDomElement& Root() const { return Load.Root; }
    // The key's text is exactly "1" (check boxes and flags).
    bool Is_One(const QString& key) const { return Key_Text(Root(), key, {}) == QLatin1String("1"); }
    int Int(const QString& key, int fallback) const { return Key_Int(Root(), key, fallback); }
};

// Loads File_ParGen of the open project.
Compile_Status Open_ParGen(ParGen_File& file);

// Which variant of the BACnet side reading a product uses.
enum class BBMD_Keys { Read, Not_Read };

// The BACnet side of every classic ParGen reader: BACnet/IP or MS/TP settings
// into the classic block and, when given, their copies into the K64 block.
// Sets long_names from BACnet_Desc_Chars_Limit. Returns BACnet_Type.
int Read_ParGen_BACnet_Side(const ParGen_File& file, Image_Block& classic, Image_Block* k64, BBMD_Keys bbmd,
                            bool& long_names);

// BACnet_Type of the project's ParGen.xml as a number; 0 when the file, the
// key or a number is missing.
int ParGen_BACnet_Type();
