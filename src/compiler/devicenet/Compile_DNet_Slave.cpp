#include "compiler/devicenet/Compile_DNet_Slave.h"

#include "compiler/ParGen_Reader.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/bacnet/Object_Counts.h"
#include "compiler/gen2/Bank_Param_Block_Gen2.h"

namespace P = Formats::ParGen;

namespace {
constexpr uint32_t DNet_Hardware_Mode = 0xA4;
// Where the other products keep their protocol table: empty here.
constexpr qsizetype Empty_Area_Size = 0x8000;
}  // namespace

// Without ParGen.xml the DeviceNet fields keep the block's reset values (125
// kbit/s, node 0, no bytes); a file without the keys gives the reader's own
// defaults (500 kbit/s, node 10, 455 bytes each way).
[[nodiscard]] Compile_Status Read_ParGen_DNet_Slave(const Project& project, Image_Block& b, bool& long_names)
{
    long_names = false;
    b.Put_U8(Gen2::Hardware_Mode, DNet_Hardware_Mode);

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        Read_ParGen_Gen2_BACnet_Side(f, Gen2_Reader::DNet_Slave, b, long_names);
        b.Put_U32(Gen2::DNet_MAC_ID, uint32_t(f.Int_Or(P::DNETS_ID_DEV, 10)));
        const int code = f.Int_Or(P::DNETS_BAUDRATE, 2);  // the index of "125K", "250K", "500K"
        b.Put_U32(Gen2::DNet_Baud_Rate, code == 0 ? 125000u : code == 1 ? 250000u : 500000u);
        b.Put_U32(Gen2::DNet_Input_Bytes, uint32_t(f.Int_Or(P::DNETS_NB_IN, 455)));
        b.Put_U32(Gen2::DNet_Output_Bytes, uint32_t(f.Int_Or(P::DNETS_NB_OUT, 455)));
        return f.Status();
    });
}

[[nodiscard]] Compile_Status Compile_DNet_Slave(const Project& project, Compile_Run& run)
{
    Image_Block block = Reset_Param_Block_Gen2();
    if (Compile_Status s = Read_ParGen_DNet_Slave(project, block, run.Long_Object_Names))
        return s;

    Object_Table table;
    if (Compile_Status s = Build_Counted_Object_Table(project, Object_Sections::Both, run.Long_Object_Names,
                                                      K64_Count_Layout(), block, table, run.Warnings))
        return s;
    block.Put_U32(Gen2::Object_Table_Base, table.Base);

    Bank_Image& bank1 = run.Images.Bank1;
    Write_Object_Table(table, bank1);
    bank1.Check(bank1.Append_Section(Empty_Area_Size));
    Write_Param_Block_Gen2(block, bank1);
    return Compile_Ok;
}
