/*
 * Builds the images of the older M-Bus hardware from meters and settings already read. BACnet type
 * 0 gives the IP form, with the classic block and the wired area in bank1 and the object table in
 * bank2, joined in bank3 for one product; another type gives a single serial image. Both forms
 * compile the nodes first, since records and objects come from the same network. Addresses are
 * worked out from section sizes before writing, so sizes and write order must change together.
 */
#include "compiler/mbus/Compile_MBus_Old.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Image_Text.h"
#include "compiler/mbus/MBus_Objects.h"
#include "shell/Product_Types.h"

namespace P = Formats::ParGen;

namespace {

constexpr qsizetype Old_Area_At = Image_Block::Size;  // behind the classic block
constexpr qsizetype Old_Header_Size = 9;
constexpr qsizetype Old_Trailer_Size = 6;
constexpr uint32_t Old_Table_Base = 0x60000;  // where bank2 is loaded

constexpr qsizetype Serial_First_Node = 12;
constexpr uint32_t Serial_Name_Base = 0x124000;  // the names' addresses count from here
// 10 bytes of settings, 32 of counts, 16 of name and 8 for the last two numbers; Serial_Parameters
// has to write exactly these.
constexpr qsizetype Serial_Parameter_Size = 66;
constexpr qsizetype Serial_Name_Width = 16;

const QStringList Old_Command_Names = {"AppReset_SUBCODE", "Address", "Execute_Command", "Reset_Converter"};

QString Network_File(const Project& project) { return project.File(Project_File::M_Bus); }

// The classic fields the older hardware takes from ParGen.xml; returns the
// flag of long names.
bool Read_MBus_ParGen_Old(const ParGen_File& f, Image_Block& classic)
{
    // These are stored before the test for the file, so a project without ParGen.xml gets them
    // too.
    classic.Put_U8(Classic::Hardware_Mode, 0x20);
    classic.Put_U16(Classic::Other_Option_Word, 32);
    classic.Put_U16(Classic::Other_Port, 10001);
    classic.Put_U16(Classic::Other_Port_2, 10001);
    if (!f.Exists())
        return false;
    Read_Address_Group(f, P::BACnet, classic, Classic::BACnet_IP);
    classic.Put_U16(Classic::BACnet_Port, uint32_t(f.Int(P::BACnet_PORT)));
    classic.Put_Text(Classic::Device_Name, Classic::Device_Name_Width, f.Device_Text(P::BACnet_NAME_STA));
    classic.Put_U32(Classic::BACnet_Device_Instance, uint32_t(f.Int(P::BACnet_DEV_IDE)));
    classic.Put_U32(Classic::Other_Baud, MBus_Meter_Rate(f));
    classic.Put_U16(Classic::Other_Parity, MBus_Meter_Parity_Code(f));
    return f.Is_One(P::BACnet_Desc_Chars_Limit);
}

// The older layout of the wired area: a 9-byte header, the records and a
// 6-byte trailer, every address an offset in bank1.
[[nodiscard]] Compile_Status Old_Area(const Project& project, const ParGen_File& pargen, MBus_Network& network, QByteArray& area)
{
    // The header is reserved as zeros and filled once the records are in, since its second address
    // is where they end.
    area = QByteArray(Old_Header_Size, '\0');
    area += MBus_Records(network.Wired, uint32_t(Old_Area_At + Old_Header_Size));
    Image_Writer header(area, 0, Old_Header_Size);
    header.U8(0x20);
    header.U32(uint32_t(Old_Area_At + Old_Header_Size));
    // With the area at 2048 and 100 bytes of records, the header holds 2057 and 2157; the trailer
    // begins at the second.
    header.U32(uint32_t(Old_Area_At + area.size()));
    // The line settings come from ParGen.xml, so without it the area ends after the records.
    if (!pargen.Exists())
        return Compile_Ok;
    MBus_Line line;
    if (Compile_Status s = Read_MBus_Line(project, pargen, line))
        return s;
    const QByteArray trailer = MBus_Line_Trailer(line, int(network.Wired.size()), Old_Trailer_Size);
    area += trailer;
    return Compile_Ok;
}

// Copies the table's figures as they are now, so Base, Long_Names and All_Entries must be set
// before the call.
MBus_Table_Layout Old_Layout(const Object_Table& table)
{
    MBus_Table_Layout layout;
    layout.Pool_Address = table.Pool_Address();
    layout.Entry_Limit = table.Capacity();
    layout.Name_Limit = table.Name_Limit();
    layout.Command_Names = Old_Command_Names;
    return layout;
}

[[nodiscard]] Compile_Status Compile_MBus_BACnet_IP(const Project& project, const ParGen_File& pargen, const MBus_Nodes& nodes,
                                      Compile_Run& run)
{
    Image_Block classic = Reset_Param_Block(project.Product_Type);
    const bool long_names = Read_MBus_ParGen_Old(pargen, classic);
    if (Compile_Status s = pargen.Status())
        return s;
    MBus_Network network;
    if (Compile_Status s = Compile_MBus_Nodes(project, pargen, nodes, MBus_Format::Old, network))
        return s;
    QByteArray area;
    if (Compile_Status s = Old_Area(project, pargen, network, area))
        return s;

    Object_Table table;
    table.Base = Old_Table_Base;
    table.Long_Names = long_names;
    table.All_Entries = true;
    if (Compile_Status s = Build_MBus_Objects(project, network, Old_Layout(table), table))
        return s;
    // The counts are part of the block, so this comes after the objects are built and before the
    // block is written.
    Add_Object_Counts(table, Object_Table_Kind::Classic, classic);

    Write_Param_Block(classic, run.Images.Bank1);
    // The area must directly follow the block at the start of bank1, because its addresses count
    // from Old_Area_At.
    Image_Writer w = run.Images.Bank1.Append_Section(area.size());
    w.Bytes(area);
    run.Images.Bank1.Check(w);
    // bank2 gets the full capacity, not just the used entries; the serial image instead ends its
    // table at the last used one.
    Write_Object_Entries(table, table.Capacity(), run.Images.Bank2);
    if (project.Product_Type == PT_MBus_BACnet_Customer)
        return Merge_Bank3_Customer(project, run.Images.Bank1, run.Images.Bank2, run.Images.Bank3);
    return Compile_Ok;
}

// The parameter section at the end of the serial image.
QByteArray Serial_Parameters(const ParGen_File& f, const MBus_Line& line, int nodes, const Object_Table& table)
{
    QByteArray bytes(Serial_Parameter_Size, '\0');
    Image_Writer w(bytes, 0, bytes.size());
    w.U8(f.Int(P::BACnet_Type) == 2 ? 1 : 0);
    w.U8(uint32_t(f.Int_Or(P::BACnet_Ser_Baudrate, 3)));
    w.U8(uint32_t(f.Int_Or(P::BACnet_Ser_Parity, 0)));
    w.U8(uint32_t(f.Int_Or(P::BACnet_Ser_ID, 0)));
    w.U8(uint32_t(line.Baud));
    w.U8(uint32_t(line.Parity));
    w.U16(uint32_t(line.Request_Delay));
    w.U8(uint32_t(nodes));
    w.U8(uint32_t(line.NS_Error_Code));
    for (int t = 0; t < 8; ++t)
        w.U32(table.Counts[std::size_t(t)]);
    // A name the field cannot hold whole is left empty (the editor warns).
    const QString name = f.Device_Text(P::BACnet_Ser_NAME_STA);
    const QByteArray text = name.size() <= Serial_Name_Width ? Image_Text(name) : QByteArray();
    w.Bytes(text);
    // The zeros bring the field to 16 bytes whatever the name's length, which keeps the two
    // numbers behind it in place.
    w.Zeros(Serial_Name_Width - text.size());
    w.U32(uint32_t(f.Int_Or(P::BACnet_Ser_ID, 1)));
    w.U32(uint32_t(table.Entries.size()));
    return bytes;
}

void Append(Bank_Image& image, const QByteArray& bytes)
{
    Image_Writer w = image.Append_Section(bytes.size());
    w.Bytes(bytes);
    image.Check(w);
}

// The image of the serial hardware: records, the value objects (the command
// objects keep only their names) with their pool, then the parameters.
[[nodiscard]] Compile_Status Compile_MBus_Serial(const Project& project, const ParGen_File& pargen, const MBus_Nodes& nodes,
                                   Bank_Image& image)
{
    MBus_Network network;
    if (Compile_Status s = Compile_MBus_Nodes(project, pargen, nodes, MBus_Format::Serial, network))
        return s;
    const QByteArray records = MBus_Records(network.Wired, uint32_t(Serial_First_Node));
    MBus_Line line;
    if (pargen.Exists())
        if (Compile_Status s = Read_MBus_Line(project, pargen, line))
            return s;

    Object_Table table;
    table.Long_Names = pargen.Is_One(P::BACnet_Desc_Chars_Limit);
    table.All_Entries = true;
    MBus_Table_Layout layout = Old_Layout(table);
    layout.Pool_Address = 0;  // placed once the number of entries is known
    layout.Command_Entries = false;
    if (Compile_Status s = Build_MBus_Objects(project, network, layout, table))
        return s;
    const qsizetype records_end = Serial_First_Node + records.size();
    // Rounded up to a multiple of 4: records of 50 bytes end at 62, so the table starts at 64, and
    // with 10 entries of 16 bytes the pool starts at 224.
    const qsizetype table_at = (records_end + 3) / 4 * 4;
    const qsizetype pool_at = table_at + 16 * qsizetype(table.Entries.size());
    const qsizetype parameters_at = pool_at + Object_Table::Pool_Size;
    // The objects were built with the pool at 0, so their name addresses are still offsets into
    // it; with the pool at 224 each gains 0x1240E0.
    for (Object_Entry& e : table.Entries)
        e.Name_Address += Serial_Name_Base + uint32_t(pool_at);

    // Without ParGen.xml there are no parameters, and the address the header gives for them is
    // then the end of the image.
    const QByteArray parameters =
        pargen.Exists() ? Serial_Parameters(pargen, line, int(network.Wired.size()), table) : QByteArray();
    if (Compile_Status s = pargen.Status())
        return s;
    const qsizetype length = parameters_at + parameters.size();
    // Tested before the first section is appended, so a refused image has nothing written to it.
    if (length > image.Capacity)
        return Table_Limit_Error(Network_File(project), QStringLiteral("the serial M-Bus image"), int(image.Capacity),
                                 QStringLiteral("bytes"), int(length));

    Image_Writer header = image.Append_Section(Serial_First_Node);
    header.U32(uint32_t(Serial_First_Node));
    header.U32(uint32_t(table_at));
    header.U32(uint32_t(parameters_at));
    image.Check(header);
    Append(image, records);
    // A gap of 0 to 3 bytes that brings the object table to table_at.
    image.Append_Section(table_at - records_end);
    Write_Object_Entries(table, int(table.Entries.size()), image);
    Append(image, parameters);
    return Compile_Ok;
}

}  // namespace

Compile_Status Merge_Bank3_Customer(const Project& project, const Bank_Image& bank1, const Bank_Image& bank2,
                                    Bank_Image& bank3)
{
    // The resize below would cut a longer bank1, so that is refused here; a length equal to
    // Customer_Bank2_At still fits.
    if (bank1.Length() > Customer_Bank2_At)
        return Table_Limit_Error(Network_File(project), QStringLiteral("bank1 of the older M-Bus hardware"),
                                 int(Customer_Bank2_At), QStringLiteral("bytes"), int(bank1.Length()));
    QByteArray merged = bank1.Bytes();
    merged.resize(Customer_Bank2_At, '\0');
    merged += bank2.Bytes();
    bank3.Assign(merged);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Compile_MBus_Old(const Project& project, const ParGen_File& pargen, const MBus_Nodes& nodes,
                                Compile_Run& run)
{
    // Types other than 0 share the serial image, where the first parameter byte tells type 2 from
    // the rest.
    if (pargen.Int(P::BACnet_Type) != 0)
        return Compile_MBus_Serial(project, pargen, nodes, run.Images.Bank1);
    return Compile_MBus_BACnet_IP(project, pargen, nodes, run);
}
