#include "compiler/modbus/Compile_Modbus_Master.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/modbus/Bank_Modbus_Requests.h"
#include "compiler/modbus/ParGen_Reader_Modbus_Master.h"

namespace {

// Device addresses of the table images of the two newer hardware variants.
struct Table_Image_Addresses {
    uint32_t Object_Table;
    uint32_t Request_Table;
    uint32_t BDT;
};
constexpr Table_Image_Addresses K64_Tables = {0x80000, 0x90800, 0x98800};
constexpr Table_Image_Addresses ESP32_Tables = {0x310000, 0x320800, 0x328800};
constexpr uint32_t Bank1_BDT_Address = 0x68800;

void Set_K64_Addresses(Image_Block& k64, const Table_Image_Addresses& a)
{
    k64.Put_U32(K64::Object_Table_Base, a.Object_Table);
    k64.Put_U32(K64::Request_Table_Address, a.Request_Table);
    k64.Put_U32(K64::BDT_Address, a.BDT);
}

void Zero_K64_Counts(Image_Block& k64)
{
    for (const Object_Type_Info& t : Object_Type_Names)
        if (t.K64_Count >= 0)
            k64.Put_U32(t.K64_Count, 0);
}

void Compose_Table_Image(const Object_Table& table, const std::vector<Modbus_Request>& requests, const BDT_Table& bdt,
                         Bank_Image& image)
{
    Write_Object_Table(table, image);
    Write_Modbus_Requests(requests, Request_Layout::K64, image);
    Write_BDT(bdt, image);
}

}  // namespace

void Compose_Bank1(const Object_Table& table, const std::vector<Modbus_Request>& requests, Image_Block& block,
                   Bank_Image& image)
{
    Write_Object_Table(table, image);
    Write_Modbus_Requests(requests, Request_Layout::Bank1, image);
    Write_Param_Block(block, image);
}

Compile_Status Compile_Modbus_Master(const Project& project, Compile_Run& run)
{
    const int product = project.Product_Type;
    Image_Block classic = Reset_Param_Block(product);
    Image_Block k64 = Reset_Param_Block_K64();

    if (Compile_Status s = Read_ParGen_Modbus_Master(project, classic, k64, run.Long_Object_Names))
        return s;

    std::vector<BACnet_Object_Row> rows;
    if (Compile_Status s = Read_BACnet_Access_Table(project, Object_Sections::Both, rows))
        return s;
    Object_Table table;
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::Classic, Object_Table_Base(product),
                                              run.Long_Object_Names, table))
        return s;
    Add_Object_Counts(table, Object_Table_Kind::Classic, classic);
    Object_Table table_k64;
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::K64, K64_Tables.Object_Table,
                                              run.Long_Object_Names, table_k64))
        return s;
    Add_Object_Counts(table_k64, Object_Table_Kind::K64, k64);

    std::vector<Modbus_Request> requests;
    if (Compile_Status s = Read_Modbus_Requests(project, requests))
        return s;
    classic.Put_U32(Classic::Request_Count, uint32_t(requests.size()));
    k64.Put_U32(K64::Request_Count, uint32_t(requests.size()));

    BDT_Table bdt{};
    if (classic.U32(Classic::BACnet_IP_Flags) & 1)  // BBMD
        if (Compile_Status s = Read_BDT(project, bdt))
            return s;
    classic.Put_U32(Classic::BDT_Address, Bank1_BDT_Address);

    Bank_Images& images = run.Images;
    Compose_Bank1(table, requests, classic, images.Bank1);
    Write_BDT(bdt, images.Bank1);

    Set_K64_Addresses(k64, K64_Tables);
    Write_Param_Block_K64(k64, images.Bank2);
    Compose_Table_Image(table_k64, requests, bdt, images.Bank3);

    // The ESP32 images: the same block and requests, the object table rebuilt
    // for its own base (its names move with it).
    Zero_K64_Counts(k64);
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::K64, ESP32_Tables.Object_Table,
                                              run.Long_Object_Names, table_k64))
        return s;
    Add_Object_Counts(table_k64, Object_Table_Kind::K64, k64);
    Set_K64_Addresses(k64, ESP32_Tables);
    Write_Param_Block_K64(k64, images.ESP32_1);
    Compose_Table_Image(table_k64, requests, bdt, images.ESP32_2);
    return std::nullopt;
}
