#include "compiler/mbus/Compile_MBus.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/mbus/MBus_Objects.h"

namespace {

constexpr uint32_t Main_Image_Base = 0x4F800;
constexpr uint32_t Wired_Base_From_Wireless_Area = 0x8800;  // the areas count from 0x60000

}  // namespace

Compile_Status Compile_wMBus_Slave(const Project& project, Compile_Run& run)
{
    Image_Block block = Reset_MBus_Param_Block();
    ParGen_File pargen;
    if (Compile_Status s = Open_ParGen(project, pargen))
        return s;
    MBus_Settings settings;
    Read_MBus_ParGen(pargen, project.Product_Type, false, block, settings);
    if (Compile_Status s = pargen.Status())
        return s;
    run.Long_Object_Names = settings.Long_Object_Names;

    MBus_Network network;
    if (Compile_Status s = Read_MBus_Network(project, pargen, Wired_Base_From_Wireless_Area, network))
        return s;
    block.Put_U8(MBus_Block::wMBus_Key_Count, uint32_t(network.Keys.size()));
    Object_Table table;
    if (Compile_Status s = Build_MBus_Object_Table(project, network, Main_Image_Base, settings, table, block))
        return s;

    Bank_Image& image = run.Images.Bank3;
    Write_Object_Table(table, image);
    Write_wMBus_Area(network, image);
    Write_wMBus_Keys(network, image);
    Write_Param_Block(block, image);
    Write_MBus_Area(network, image);
    run.Holds_Secrets = network.Holds_Keys();
    return std::nullopt;
}
