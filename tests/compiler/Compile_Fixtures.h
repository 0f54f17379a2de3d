#pragma once

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Block.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "support/Fixture_File.h"
#include "support/Temp_Folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Byte images written by hand: "OFFSET: HH HH ..." lines (hex offset), '#'
// starts a comment; every byte not listed is 0.
inline QByteArray Hex_Image(const QString& fixture, qsizetype size)
{
    QByteArray image(size, '\0');
    QFile f(QStringLiteral(ARVENTO_FIXTURE_DIR "/") + fixture);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("missing fixture ") + fixture.toUtf8();
    for (QByteArray line : f.readAll().split('\n')) {
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        bool ok = false;
        qsizetype pos = line.left(colon).trimmed().toLongLong(&ok, 16);
        if (!ok)
            return QByteArray("bad offset in fixture ") + fixture.toUtf8() + ": " + line;
        for (const QByteArray& b : line.mid(colon + 1).simplified().split(' ')) {
            if (b.isEmpty())
                continue;
            const int value = b.toInt(&ok, 16);
            // A fixture byte the image cannot hold, or one that is no hex byte,
            // is a broken fixture: never let it pass by being dropped.
            if (!ok || value < 0 || value > 0xFF || pos >= size)
                return QByteArray("bad byte in fixture ") + fixture.toUtf8() + ": " + line;
            image[pos++] = char(value);
        }
    }
    return image;
}

// A project folder of its own for one test, open for the given product type.
struct Test_Project {
    Temp_Folder Folder;

    Project Value;  // what the engines are given

    explicit Test_Project(int product_type)
    {
        Value.Product_Type = product_type;
        Value.Project_Name = QStringLiteral("Test");
        Value.Project_Dir = Folder.Path();
        Set_Files(Value);
        // The program's own routines (texts, the steps) see the same project.
        Reset_State(product_type);
        Set_Current_Project(Value);
    }
    // Copies fixture files (paths under the fixture folder) into the project.
    void Add(const QStringList& fixtures) const
    {
        for (const QString& f : fixtures)
            Folder.Write(QFileInfo(f).fileName(), Fixture_File(f));
    }
    void Write(const QString& name, const QByteArray& text) const { Folder.Write(name, text); }
    QByteArray Bank(const QString& name) const { return Folder.Read(QStringLiteral("bin/") + name); }
    bool Has_Bank(const QString& name) const { return QFile::exists(Folder.Path(QStringLiteral("bin/") + name)); }
};

// Empty when equal; otherwise the sizes and the first differing offsets.
inline std::string Byte_Diff(const QByteArray& got, const QByteArray& expected)
{
    QString out;
    if (got.size() != expected.size())
        out += QStringLiteral("size %1, expected %2; ").arg(got.size()).arg(expected.size());
    int shown = 0;
    for (qsizetype i = 0; i < std::min(got.size(), expected.size()) && shown < 8; ++i)
        if (got[i] != expected[i]) {
            out += QStringLiteral("at 0x%1: %2, expected %3; ")
                       .arg(i, 0, 16)
                       .arg(uint8_t(got[i]), 2, 16, QChar(u'0'))
                       .arg(uint8_t(expected[i]), 2, 16, QChar(u'0'));
            ++shown;
        }
    return out.toStdString();
}

// Compile and save as Update Device does; the error text, empty on success.
// The compile's warnings go to warnings when given.
inline QString Compile_And_Save(const Project& project, std::vector<Compile_Warning>* warnings = nullptr)
{
    const Compile_Result r = Compile_Banks(project);
    if (r.Error)
        return r.Error->Message;
    if (warnings)
        *warnings = r.Run.Warnings;
    const Compile_Status s = Save_Banks(project, r.Run);
    return s ? s->Message : QString();
}

// One analog input named "T" at position 0 in the product's BACnet access table.
inline void Add_One_Object(const Test_Project& p)
{
    p.Write(Project_File_Name(Project_File::BACnet_SetAccess, p.Value.Product_Type),
            R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="ANALOG INPUT" Eng_Unit="62" Position="0" Bit="" )"
            R"(Length="4" Mnemonic="T"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>)");
}

// A 2048-byte parameter block at `at` of an image, with its byte sum
// checked here, apart from the program's own sum: the last four bytes hold,
// little-endian, the sum of bytes 0..2043 taken as unsigned bytes.
inline QByteArray Checked_Block(const QByteArray& image, qsizetype at)
{
    const QByteArray block = image.mid(at, 2048);
    if (block.size() != 2048)
        return "block missing";
    uint32_t sum = 0;
    for (qsizetype k = 0; k < 2044; ++k)
        sum += uint8_t(block[k]);
    if (Get_U32(block, 2044) != sum)
        return "block's byte sum wrong";
    return block;
}

// The parameter block of bank1.bin of the classic products, its byte sum checked.
inline QByteArray Sealed_Block_Of(const QByteArray& bank1) { return Checked_Block(bank1, 0x18800); }

// Whether nobody but the file's owner may read or write it.
inline bool Owner_Only(const QString& path)
{
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return QFile::exists(path) && !(QFile(path).permissions() & others);
}
