/*
 * Builds the device images of four Modbus converters: the two masters share one routine and the
 * two slaves another, steered by small constant variant records. A master first reads its
 * parameters into a classic and a K64 block, because the long-names setting found there shapes the
 * object tables built next. Counts and table addresses must be in a block before it is written,
 * and sections are appended in the order of their device addresses. The K64 block serves twice,
 * first with the K64 addresses and then with the ESP32 ones. The first error ends the run, so the
 * images count only when Compile_Ok comes back.
 */
#include "compiler/modbus/Compile_Modbus_Master.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Bank_Param_Block_K64.h"
#include "compiler/Classic_Bank1.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "compiler/bacnet/Bank_Object_Table.h"
#include "compiler/modbus/Bank_Modbus_Requests.h"
#include "compiler/modbus/ParGen_Reader_Modbus_Master.h"
#include "compiler/modbus/ParGen_Reader_Modbus_Others.h"

namespace {

// Device addresses of the table images of the two newer hardware variants.
struct Table_Image_Addresses {
    uint32_t Object_Table;
    uint32_t Request_Table;
    uint32_t BDT;  // 0: no broadcast distribution table
};

// What the masters differ in: their ParGen reader and request file, whether
// they keep a broadcast distribution table, and where the tables of the K64
// and ESP32 images stand (the TCP master's K64 table image starts with its
// requests).
struct Master_Variant {
    Compile_Status (*Read_ParGen)(const Project&, Image_Block&, Image_Block&, bool&);
    Compile_Status (*Read_Requests)(const Project&, std::vector<Modbus_Request>&);
    Table_Image_Addresses K64_Tables;
    Table_Image_Addresses ESP32_Tables;
};

// Read_ModbusTCP_Requests has a third parameter with a default, and a function pointer does not
// carry defaults. This wrapper has the signature Master_Variant needs, and the user's decimal mark
// is looked up at the time of the call.
[[nodiscard]] Compile_Status Read_TCP_Requests(const Project& project, std::vector<Modbus_Request>& requests)
{
    return Read_ModbusTCP_Requests(project, requests);
}

// Sections stand back to back, so the addresses must agree with the section sizes: the RTU
// requests at 0x90800 take 0x8000 bytes, which puts the distribution table at 0x98800.
constexpr Master_Variant RTU_Master = {
    Read_ParGen_Modbus_Master, Read_Modbus_Requests, {0x80000, 0x90800, 0x98800}, {0x310000, 0x320800, 0x328800}};
// Here the requests lead the K64 image: 0x80000 plus their 0x8000 bytes gives the object table's
// 0x88000. The ESP32 image keeps the object table first.
constexpr Master_Variant TCP_Master = {
    Read_ParGen_ModbusTCP_Master, Read_TCP_Requests, {0x88000, 0x80000, 0}, {0x310000, 0x320800, 0}};

void Set_K64_Addresses(Image_Block& k64, const Table_Image_Addresses& a)
{
    k64.Put_U32(K64::Object_Table_Base, a.Object_Table);
    k64.Put_U32(K64::Request_Table_Address, a.Request_Table);
    k64.Put_U32(K64::BDT_Address, a.BDT);
}

// Needed before object counts are added to a block that already holds those of an earlier table. A
// negative offset marks a type without a count in this block and must be skipped.
void Zero_K64_Counts(Image_Block& k64)
{
    for (const Object_Type_Info& t : Object_Type_Names)
        if (t.K64_Count >= 0)
            k64.Put_U32(t.K64_Count, 0);
}

// The sections in the order of their device addresses.
void Compose_Table_Image(const Object_Table& table, const std::vector<Modbus_Request>& requests, const BDT_Table& bdt,
                         const Table_Image_Addresses& a, Bank_Image& image)
{
    // The two comparisons are exclusive, so the requests are appended once, before or after the
    // object table. Changing an address in a variant can therefore also change the section order.
    if (a.Request_Table < a.Object_Table)
        Write_Modbus_Requests(requests, Request_Layout::K64, image);
    Write_Object_Table(table, image);
    if (a.Request_Table > a.Object_Table)
        Write_Modbus_Requests(requests, Request_Layout::K64, image);
    if (a.BDT)
        Write_BDT(bdt, image);
}

// Fills the five images of a master from one reading of the project. The rows and requests are
// shared, while an object table is built anew for each base address.
[[nodiscard]] Compile_Status Compile_Master(const Master_Variant& v, const Project& project, Compile_Run& run)
{
    const int product = project.Product_Type;
    Image_Block classic = Reset_Param_Block(product);
    Image_Block k64 = Reset_Param_Block_K64();

    if (Compile_Status s = v.Read_ParGen(project, classic, k64, run.Long_Object_Names))
        return s;

    std::vector<BACnet_Object_Row> rows;
    if (Compile_Status s = Read_BACnet_Access_Table(project, Object_Sections::Both, rows))
        return s;
    Warn_Shared_Names(project, rows, run.Long_Object_Names, run.Warnings);
    Object_Table table;
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::Classic, Object_Table_Base(product),
                                              run.Long_Object_Names, table))
        return s;
    Add_Object_Counts(table, Object_Table_Kind::Classic, classic);
    Object_Table table_k64;
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::K64, v.K64_Tables.Object_Table,
                                              run.Long_Object_Names, table_k64))
        return s;
    Add_Object_Counts(table_k64, Object_Table_Kind::K64, k64);

    std::vector<Modbus_Request> requests;
    if (Compile_Status s = v.Read_Requests(project, requests))
        return s;
    classic.Put_U32(Classic::Request_Count, uint32_t(requests.size()));
    k64.Put_U32(K64::Request_Count, uint32_t(requests.size()));

    BDT_Table bdt{};
    // The K64 address decides this for the ESP32 image and bank1.bin too, so both address sets of
    // a variant must agree on whether there is a distribution table.
    const bool keeps_bdt = v.K64_Tables.BDT != 0;
    if (keeps_bdt) {
        // The flags come from the classic block, so the ParGen reader must have run before this.
        if (Compile_Status s = Read_BDT_Of_BBMD(project, classic.U32(Classic::BACnet_IP_Flags), bdt))
            return s;
        classic.Put_U32(Classic::BDT_Address, Bank1_BDT_Address);
    }

    Bank_Images& images = run.Images;
    // The classic block must be complete here, since composing also seals it. The distribution
    // table, where kept, follows as the fourth section.
    Compose_Bank1(table, requests, classic, images.Bank1);
    if (keeps_bdt)
        Write_BDT(bdt, images.Bank1);

    Set_K64_Addresses(k64, v.K64_Tables);
    Write_Param_Block_K64(k64, images.Bank2);
    Compose_Table_Image(table_k64, requests, bdt, v.K64_Tables, images.Bank3);

    // The ESP32 images: the same block and requests, the object table rebuilt
    // for its own base (its names move with it).
    Zero_K64_Counts(k64);
    // A failure here comes after Bank1, Bank2 and Bank3 have been filled.
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::K64, v.ESP32_Tables.Object_Table,
                                              run.Long_Object_Names, table_k64))
        return s;
    Add_Object_Counts(table_k64, Object_Table_Kind::K64, k64);
    Set_K64_Addresses(k64, v.ESP32_Tables);
    Write_Param_Block_K64(k64, images.ESP32_1);
    Compose_Table_Image(table_k64, requests, bdt, v.ESP32_Tables, images.ESP32_2);
    return Compile_Ok;
}

// The slaves differ in their ParGen reader and in the broadcast distribution
// table that only the RTU slave keeps.
struct Slave_Variant {
    Compile_Status (*Read_ParGen)(const Project&, Image_Block&, bool&);
    bool Keeps_BDT;
};
constexpr Slave_Variant RTU_Slave = {Read_ParGen_Modbus_Slave, true};
constexpr Slave_Variant TCP_Slave = {Read_ParGen_ModbusTCP_Slave, false};

[[nodiscard]] Compile_Status Compile_Slave(const Slave_Variant& v, const Project& project, Compile_Run& run)
{
    Classic_Bank1 bank;
    // Binds the project, so that the shared start routine can call either slave reader with just
    // the block and the long-names flag.
    const auto reader = [&](Image_Block& block, bool& long_names) { return v.Read_ParGen(project, block, long_names); };
    if (Compile_Status s = Start_Classic_Bank1(project, run, reader, v.Keeps_BDT, bank))
        return s;
    // A slave polls nothing, and the empty list still gives a request section of full size, which
    // keeps the parameter block at its place.
    Compose_Bank1(bank.Table, {}, bank.Block, run.Images.Bank1);
    if (v.Keeps_BDT)
        Write_BDT(bank.BDT, run.Images.Bank1);
    return Compile_Ok;
}

}  // namespace

// The order of the three calls is the layout of the image. The block is not const because writing
// it seals it, so later changes to its fields would not reach the image.
void Compose_Bank1(const Object_Table& table, const std::vector<Modbus_Request>& requests, Image_Block& block,
                   Bank_Image& image)
{
    Write_Object_Table(table, image);
    Write_Modbus_Requests(requests, Request_Layout::Bank1, image);
    Write_Param_Block(block, image);
}

[[nodiscard]] Compile_Status Compile_Modbus_Master(const Project& project, Compile_Run& run)
{
    return Compile_Master(RTU_Master, project, run);
}

[[nodiscard]] Compile_Status Compile_ModbusTCP_Master(const Project& project, Compile_Run& run)
{
    return Compile_Master(TCP_Master, project, run);
}

[[nodiscard]] Compile_Status Compile_Modbus_Slave(const Project& project, Compile_Run& run)
{
    return Compile_Slave(RTU_Slave, project, run);
}

[[nodiscard]] Compile_Status Compile_ModbusTCP_Slave(const Project& project, Compile_Run& run)
{
    return Compile_Slave(TCP_Slave, project, run);
}
