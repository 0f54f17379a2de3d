/*
 * Assembles bank1.bin for the KNX converters. The ParGen.xml settings come first, because the
 * object table needs the long-name flag and the distribution table needs the BBMD flags stored in
 * the block. The tables are then read, their counts and addresses go into the block, and writing
 * starts once these reads have succeeded.
 */
#include "compiler/knx/Compile_KNX.h"

#include "compiler/ParGen_Reader.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/bacnet/Object_Counts.h"
#include "compiler/gen2/Bank_Param_Block_Gen2.h"
#include "compiler/knx/Bank_KNX_Table.h"

namespace P = Formats::ParGen;

namespace {
// Device addresses of the sections behind the parameter block.
constexpr uint32_t KNX_Table_Address = 0x68800;
// The KNX table ends here: 0x68800 + 512 * 24 bytes (0x3000) = 0x6B800. Changing its entry size or
// capacity moves this address.
constexpr uint32_t BDT_Address = 0x6B800;
}  // namespace

[[nodiscard]] Compile_Status Read_ParGen_KNX(const Project& project, Image_Block& b, bool& long_names)
{
    long_names = false;
    b.Put_U32(Gen2::Object_Table_Base, Object_Table_Base(project.Product_Type));
    b.Put_U32(Gen2::KNX_Table_Address, KNX_Table_Address);
    b.Put_U32(Gen2::KNX_Table_Address_2, KNX_Table_Address);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_Gen2_BACnet_Side(f, Gen2_Reader::KNX, b, long_names);
        // KNX_TYPE (TP or KNXnet/IP) changes nothing in the image.
        const std::optional<QString> own = f.Find(P::KNX_ID_DEV);
        // 4552 applies when the key is absent; a key that is present but no number gets the
        // parser's 1.1.20.
        b.Put_U16(Gen2::KNX_Individual_Address, own ? uint32_t(Parse_KNX_Device_Address(*own)) : 4552u);  // 1.1.200
        b.Put_U32(Gen2::KNX_Packet_Delay, uint32_t(f.Int_Or(P::KNX_DELAY_BETWEEN_PACKETS, 100)));
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Compile_KNX(const Project& project, Compile_Run& run)
{
    Image_Block block = Reset_Param_Block_Gen2();
    if (Compile_Status s = Read_ParGen_KNX(project, block, run.Long_Object_Names))
        return s;

    Object_Table table;
    if (Compile_Status s = Build_Counted_Object_Table(project, Object_Sections::Both, run.Long_Object_Names,
                                                      K64_Count_Layout(), block, table, run.Warnings))
        return s;

    std::vector<KNX_Entry> entries;
    if (Compile_Status s = Read_KNX_Access_Table(project, entries))
        return s;
    block.Put_U32(Gen2::KNX_Reserved, 0);
    block.Put_U32(Gen2::KNX_Entry_Count, uint32_t(entries.size()));

    BDT_Table bdt{};
    if (Compile_Status s = Read_BDT_Of_BBMD(project, block.U32(Gen2::BACnet_IP_Flags), bdt))
        return s;
    block.Put_U32(Gen2::BDT_Address, BDT_Address);

    Bank_Image& bank1 = run.Images.Bank1;
    // The addresses in the block fix this order: the block lies at 0x68000, its 2048 bytes ending
    // where the KNX table starts. Writing the block seals it, so its fields must be complete by
    // then.
    Write_Object_Table(table, bank1);
    Write_Param_Block_Gen2(block, bank1);
    Write_KNX_Table(entries, bank1);
    Write_BDT(bdt, bank1);
    return Compile_Ok;
}
