/*
 * Compiles a project with a DMX side into three sections of bank 1: object table, parameter block
 * and channel defaults. Compile_DMX has to read ParGen.xml first, since the mode found there picks
 * the section of the access table the objects come from. The object counts then join the DMX
 * settings in the same block. The bank is written after the last read has succeeded, so an error
 * status leaves it untouched.
 */
#include "compiler/dmx/Compile_DMX.h"

#include "compiler/ParGen_Reader.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/bacnet/Object_Counts.h"
#include "compiler/gen2/Bank_Param_Block_Gen2.h"
#include "formats/DMX_Default_Values.h"
#include "formats/Row_Reader.h"

#include <cstdint>

namespace P = Formats::ParGen;
namespace D = Formats::DMX_Default_Values;

namespace {
// Has to match where the defaults land: the load address 0x57800 plus 0x10800 bytes of object
// table is 0x68000, and the parameter block takes the 0x800 bytes up to here.
constexpr uint32_t DMX_Table_Address = 0x68800;

// The block of this product counts no OCTET STRING objects.
Count_Layout DMX_Count_Layout()
{
    // The type is found by its name, so the order of Object_Type_Names may change. The -1 makes
    // Put_Object_Counts warn of such objects instead of storing their count.
    Count_Layout l = K64_Count_Layout();
    for (int t = 0; t < Object_Type_Count; ++t)
        if (QLatin1String(Object_Type_Names[size_t(t)].Name) == QLatin1String("OCTET STRING"))
            l[size_t(t)] = -1;
    return l;
}
}  // namespace

[[nodiscard]] Compile_Status Read_ParGen_DMX(const Project& project, Image_Block& b, bool& long_names, int& dmx_mode)
{
    long_names = false;
    // Without a ParGen.xml the keys below are not read and this mode stands, so Compile_DMX then
    // takes the write section.
    dmx_mode = 1;
    b.Put_U32(Gen2::DMX_Table_Address, DMX_Table_Address);
    b.Put_U32(Gen2::Object_Table_Base, Object_Table_Base(project.Product_Type));

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_Gen2_BACnet_Side(f, Gen2_Reader::DMX, b, long_names);
        dmx_mode = f.Int_Or(P::DMX_DMX, 1);
        // The count the default-values editor shows rows for.
        const uint32_t channels = uint32_t(D::Channel_Count(f.Int_Or(P::DMX_Num_Channels, D::Channels)));
        // One direction gets the count and the other 0: with 100 channels, mode 0 gives 100 in and
        // 0 out. Any mode but 0 gives 0 in and 100 out.
        b.Put_U16(Gen2::DMX_In_Channels, dmx_mode == 0 ? channels : 0);
        b.Put_U16(Gen2::DMX_Out_Channels, dmx_mode == 0 ? 0 : channels);
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Read_DMX_Default_Values(const Project& project, QByteArray& defaults)
{
    // Sized in full before any return, because the section Compile_DMX appends is D::Channels
    // bytes long even when there is no file.
    defaults = QByteArray(D::Channels, '\0');
    const QString& file = project.File(Project_File::DMX_Default_Values);
    Xml_Load load;
    if (Compile_Status s = Load_Project_File(file, D::Root, load))
        return s;
    if (!load.Ok())
        return Compile_Ok;
    // Rows past the last channel are left out.
    Formats::Row_Reader rows(file, D::Rows, load.Root);
    // A row's place in the file is its channel: row 1 fills byte 0. Next() must come before the
    // test of Number(), which then stops at the first row too many before it is stored.
    while (rows.Next() && rows.Number() <= D::Channels)
        defaults[rows.Number() - 1] = char(rows.Int_Or_In(D::Default_Value, 0, 0, UINT8_MAX));
    if (const std::optional<Formats::Cell_Error>& e = rows.Error())
        return Cell_Compile_Error(*e);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Compile_DMX(const Project& project, Compile_Run& run)
{
    Image_Block block = Reset_Param_Block_Gen2();
    int dmx_mode = 1;
    if (Compile_Status s = Read_ParGen_DMX(project, block, run.Long_Object_Names, dmx_mode))
        return s;

    // The objects of the direction the DMX side works in.
    const Object_Sections sections = dmx_mode == 0 ? Object_Sections::Read_Only : Object_Sections::Write_Only;
    Object_Table table;
    if (Compile_Status s = Build_Counted_Object_Table(project, sections, run.Long_Object_Names, DMX_Count_Layout(),
                                                      block, table, run.Warnings))
        return s;

    QByteArray defaults;
    if (Compile_Status s = Read_DMX_Default_Values(project, defaults))
        return s;

    Bank_Image& bank1 = run.Images.Bank1;
    Write_Object_Table(table, bank1);
    Write_Param_Block_Gen2(block, bank1);
    Image_Writer w = bank1.Append_Section(D::Channels);
    w.Bytes(defaults);
    bank1.Check(w);
    return Compile_Ok;
}
