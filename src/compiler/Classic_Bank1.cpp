/*
 * Prepares the parts of a classic bank1.bin in a fixed order: defaults, then the reader, then the
 * object table, which needs the name choice the reader made. The first error ends the work and
 * leaves the bank partly filled.
 */
#include "compiler/Classic_Bank1.h"

#include "compiler/Bank_Param_Block.h"

Compile_Status Start_Classic_Bank1(const Project& project, Compile_Run& run, const Classic_ParGen_Reader& reader,
                                   bool keeps_bdt, Classic_Bank1& bank)
{
    bank.Block = Reset_Param_Block(project.Product_Type);
    if (Compile_Status s = reader(bank.Block, run.Long_Object_Names))
        return s;
    if (Compile_Status s =
            Build_Classic_Object_Table(project, run.Long_Object_Names, bank.Block, bank.Table, run.Warnings))
        return s;
    if (keeps_bdt) {
        if (Compile_Status s = Read_BDT_Of_BBMD(project, bank.Block.U32(Classic::BACnet_IP_Flags), bank.BDT))
            return s;
        // The address is set even when the flags call for no table.
        bank.Block.Put_U32(Classic::BDT_Address, Bank1_BDT_Address);
    }
    return Compile_Ok;
}
