#include "compiler/mbus/Compile_MBus.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "compiler/mbus/Compile_MBus_Old.h"
#include "compiler/mbus/MBus_Objects.h"

namespace {

constexpr uint32_t Main_Image_Base = 0x4F800;
constexpr uint32_t Wired_Base_From_Wireless_Area = 0x8800;  // the areas count from 0x60000
constexpr uint32_t Main_BDT_Address = 0x77F80;
constexpr uint32_t ESP32_Table_Base = 0x310000;
constexpr uint32_t ESP32_Wired_Base = 0x320800;
constexpr uint32_t ESP32_BDT_Address = 0x32FF80;

// What every new-format image starts from: ParGen.xml and the meters read once.
struct MBus_Sources {
    ParGen_File ParGen;
    MBus_Nodes Nodes;
};

[[nodiscard]] Compile_Status Read_Sources(const Project& project, MBus_Sources& sources)
{
    if (Compile_Status s = Open_ParGen(project, sources.ParGen))
        return s;
    return Load_MBus_Nodes(project, sources.Nodes);
}

// The block, the meters and the object table of one new-format image.
struct New_Format {
    Image_Block Block = Reset_MBus_Param_Block();
    MBus_Settings Settings;
    MBus_Network Network;
    Object_Table Table;
};

[[nodiscard]] Compile_Status Read_Block(const Project& project, const MBus_Sources& sources, bool esp32_copy, New_Format& image)
{
    image.Block = Reset_MBus_Param_Block();
    Read_MBus_ParGen(sources.ParGen, project.Product_Type, esp32_copy, image.Block, image.Settings);
    return sources.ParGen.Status();
}

// Lays the areas out for the wired base and builds the object table at base.
[[nodiscard]] Compile_Status Build_Image(const Project& project, const MBus_Sources& sources, uint32_t wired_base, uint32_t base,
                           New_Format& image, std::vector<MBus_Object_Name>* names = nullptr)
{
    if (Compile_Status s = Lay_Out_MBus_Areas(project, sources.ParGen, wired_base, image.Network))
        return s;
    image.Block.Put_U8(MBus_Block::wMBus_Key_Count, uint32_t(image.Network.Keys.size()));
    return Build_MBus_Object_Table(project, image.Network, base, image.Settings, image.Table, image.Block, names);
}

// Reads the sources, then builds what the main image holds.
[[nodiscard]] Compile_Status Main_Image(const Project& project, MBus_Sources& sources, New_Format& image, Compile_Run& run)
{
    if (Compile_Status s = Read_Sources(project, sources))
        return s;
    if (Compile_Status s = Read_Block(project, sources, false, image))
        return s;
    run.Long_Object_Names = image.Settings.Long_Object_Names;
    if (Compile_Status s = Compile_MBus_Nodes(project, sources.ParGen, sources.Nodes, MBus_Format::New, image.Network))
        return s;
    std::vector<MBus_Object_Name> names;
    if (Compile_Status s = Build_Image(project, sources, Wired_Base_From_Wireless_Area, Main_Image_Base, image, &names))
        return s;
    Warn_Shared_MBus_Names(project, names, image.Settings.Long_Object_Names, run.Warnings);
    return Compile_Ok;
}

// The main image: object table, wireless area, key table, block, wired area.
void Write_Main_Image(New_Format& image, Bank_Image& bank)
{
    Write_Object_Table(image.Table, bank);
    Write_wMBus_Area(image.Network, bank);
    Write_wMBus_Keys(image.Network, bank);
    Write_Param_Block(image.Block, bank);
    Write_MBus_Area(image.Network, bank);
}

}  // namespace

[[nodiscard]] Compile_Status Compile_wMBus_Slave(const Project& project, Compile_Run& run)
{
    MBus_Sources sources;
    New_Format image;
    if (Compile_Status s = Main_Image(project, sources, image, run))
        return s;
    Write_Main_Image(image, run.Images.Bank3);
    run.Holds_Secrets = image.Network.Holds_Keys();
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Compile_MBus(const Project& project, Compile_Run& run)
{
    MBus_Sources sources;
    New_Format image;
    if (Compile_Status s = Main_Image(project, sources, image, run))
        return s;
    BDT_Table bdt;
    if (Compile_Status s = Read_BDT_Of_BBMD(project, image.Block.U32(MBus_Block::BACnet_IP_Flags), bdt))
        return s;
    image.Block.Put_U32(MBus_Block::BDT_Address, Main_BDT_Address);
    Write_Main_Image(image, run.Images.Bank3);
    Write_BDT(bdt, run.Images.Bank3);

    // The ESP32 board: a block of its own and the same meters at its
    // addresses; the key table and the broadcast distribution table stay
    // those of the main image.
    New_Format esp32;
    if (Compile_Status s = Read_Block(project, sources, true, esp32))
        return s;
    esp32.Block.Put_U32(MBus_Block::Object_Table_Address, ESP32_Table_Base);
    esp32.Block.Put_U32(MBus_Block::Wired_Area_Address, ESP32_Wired_Base);
    esp32.Block.Put_U32(MBus_Block::BDT_Address, ESP32_BDT_Address);
    esp32.Network = std::move(image.Network);
    if (Compile_Status s = Build_Image(project, sources, ESP32_Wired_Base, ESP32_Table_Base, esp32))
        return s;
    Write_Object_Table(esp32.Table, run.Images.ESP32_2);
    Write_MBus_Area(esp32.Network, run.Images.ESP32_2);
    Write_BDT(bdt, run.Images.ESP32_2);
    Write_Param_Block(esp32.Block, run.Images.ESP32_1);

    return Compile_MBus_Old(project, sources.ParGen, sources.Nodes, run);
}

QString Shared_MBus_Names_Notice(const Project& project, const MBus_Nodes& nodes)
{
    MBus_Sources sources;
    (void)Open_ParGen(project, sources.ParGen);  // a damaged file reads as a missing one here
    sources.Nodes = nodes;
    New_Format image;
    (void)Read_Block(project, sources, false, image);  // a key the compile refuses is its to tell
    std::vector<MBus_Object_Name> names;
    if (Compile_MBus_Nodes(project, sources.ParGen, sources.Nodes, MBus_Format::New, image.Network) ||
        Build_MBus_Object_Table(project, image.Network, Main_Image_Base, image.Settings, image.Table, image.Block,
                                &names))
        return {};
    return Shared_MBus_Names_Notice(names, image.Settings.Long_Object_Names);
}
