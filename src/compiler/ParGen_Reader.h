#pragma once

#include "compiler/Compile_Error.h"
#include "compiler/Image_Block.h"
#include "formats/ParGen.h"
#include "formats/Row_Reader.h"
#include "shell/Project.h"
#include "shell/Xml_Read.h"

#include <QDomElement>
#include <QHash>
#include <QString>
#include <array>
#include <functional>

// ParGen.xml as the compile reads it: one element per key under the root,
// found by name. A missing file or key is no error (each value falls back to
// the compile's default for it); a file that exists but is no XML stops the
// compile.
class ParGen_File {
public:
    Xml_Load Load;
    bool Exists() const { return Load.Ok(); }

    // The key's text is exactly that text ("1" for check boxes and flags).
    bool Is(const QString& key, const QString& text) const { return Keys.Text(key) == text; }
    bool Is_One(const QString& key) const { return Is(key, QStringLiteral("1")); }
    // The file holds the key (whatever its text).
    bool Has(const QString& key) const { return Keys.Text(key).has_value(); }
    // The key's number; its compile default when the key is missing or no number.
    int Int(const QString& key) const;
    // The key's number; the given fallback when the key is missing or no number
    // (for readers whose defaults differ from the compile's usual ones).
    int Int_Or(const QString& key, int fallback) const { return Keys.Int_Or(key, fallback); }
    // The key's text; its compile default only when the key is missing (a
    // present, empty key is empty).
    QString Text(const QString& key) const;
    // The key's text; the fallback only when the key is missing.
    QString Text_Or(const QString& key, const QString& fallback) const { return Keys.Text_Or(key, fallback); }
    // The key's text; nothing when the key is missing.
    std::optional<QString> Find(const QString& key) const { return Keys.Text(key); }
    // Text for an 8-bit text field of the device: a character such a field
    // cannot hold stops the compile (through Status).
    QString Device_Text(const QString& key) const;
    // The same with a fallback of the reader's own for a missing key.
    QString Device_Text(const QString& key, const QString& fallback) const;

    // Stops the compile when a reader asked for a key that ParGen.xml does not
    // hold, or for one without a compile default.
    [[nodiscard]] Compile_Status Status() const;

private:
    friend Compile_Status Open_ParGen(const Project& project, ParGen_File& file);
    QString Default_Of(const QString& key) const;

    Formats::Key_Reader Keys{{}, &Formats::ParGen::Holds, {}};
    QString Path;  // the file it was read from, for the messages
    mutable QString Undefaulted;  // the first key asked for without a default
    mutable std::optional<Compile_Error> Unholdable;  // the first device text that cannot be held
};

// Loads the project's ParGen.xml. A missing file is no error: the file then
// does not Exist and a reader keeps its presets.
[[nodiscard]] Compile_Status Open_ParGen(const Project& project, ParGen_File& file);

// Opens the project's ParGen.xml and hands it to read when it exists, with
// read's answer as the answer. Without the file the presets stand (Compile_Ok);
// a file that cannot be loaded stops the compile before read.
using ParGen_Key_Reader = std::function<Compile_Status(const ParGen_File& file)>;
[[nodiscard]] Compile_Status Read_ParGen_Keys(const Project& project, const ParGen_Key_Reader& read);

// What the compile takes for a key the file lacks, by key. Many differ from
// what the Set Communication dialog shows for a missing key.
const QHash<QString, QString>& ParGen_Compile_Defaults();

// An address group (IP address, subnet mask, gateway) into 12 bytes of a
// block from offset; the gateway is 255.255.255.255 unless its flag is "1".
void Read_Address_Group(const ParGen_File& file, const Formats::ParGen::Address_Group& group, Image_Block& block,
                        qsizetype offset);
// The same with defaults of the reader's own for the three kinds, where they
// differ from the compile's usual ones.
using Group_Defaults = std::array<std::array<int, 4>, 3>;  // address, mask, gateway
void Read_Address_Group(const ParGen_File& file, const Formats::ParGen::Address_Group& group,
                        const Group_Defaults& defaults, Image_Block& block, qsizetype offset);

// The MS/TP rate of a BACnet_Ser_Baudrate index (9600 for an index off the
// list) and the device's parity code of a BACnet_Ser_Parity index (odd is 2).
uint32_t MSTP_Rate_Of(int index);
uint32_t MSTP_Parity_Code(int index);

// Which variant of the BACnet side reading a product uses.
enum class BBMD_Keys { Read, Not_Read };

// The BACnet side of every classic ParGen reader: BACnet/IP or MS/TP settings
// into the classic block and, when given, their copies into the K64 block.
// Sets long_names from BACnet_Desc_Chars_Limit. Returns BACnet_Type.
int Read_ParGen_BACnet_Side(const ParGen_File& file, Image_Block& classic, Image_Block* k64, BBMD_Keys bbmd,
                            bool& long_names);

// BACnet_Type of the project's ParGen.xml as a number; 0 when the file, the
// key or a number is missing.
int ParGen_BACnet_Type(const Project& project);
