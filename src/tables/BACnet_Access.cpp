/*
 * Defines the read and write tables that place BACnet objects in a process image, in one variant
 * for the Modbus masters and one for the other models. The constructor fixes columns and messages
 * by variant. Prepare then fits lists, hidden columns and capacity to the current project, and has
 * to run before the image sizes and the flags it reads are used. Cross_Column_Rules checks a row,
 * Image_Bytes gives its size, and Budget_Rules limits both tables together. The object type names
 * are keys compared as text, so lists and rules must spell them alike.
 */
#include "tables/BACnet_Access.h"

#include "formats/BACnet_Access.h"
#include "formats/Device_Text.h"
#include "formats/ParGen.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"

namespace {

namespace ParGen = Formats::ParGen;
namespace A = Formats::BACnet_Access;

// The column numbers of BACnet_Access are the places of their attributes in the file.
static_assert(Formats::Column_Of(A::Master_Read, A::Data_Type) == BACnet_Access::Data_Type);
static_assert(Formats::Column_Of(A::Master_Read, A::Eng_Unit) == BACnet_Access::Eng_Unit);
static_assert(Formats::Column_Of(A::Master_Read, A::Position) == BACnet_Access::Position);
static_assert(Formats::Column_Of(A::Master_Read, A::Bit) == BACnet_Access::Bit);
static_assert(Formats::Column_Of(A::Master_Read, A::Length) == BACnet_Access::Length);
static_assert(Formats::Column_Of(A::Master_Write, A::Data_Type) == BACnet_Access::Data_Type);
static_assert(Formats::Column_Of(A::Master_Write, A::Eng_Unit) == BACnet_Access::Eng_Unit);
static_assert(Formats::Column_Of(A::Master_Write, A::Position) == BACnet_Access::Position);
static_assert(Formats::Column_Of(A::Master_Write, A::Bit) == BACnet_Access::Bit);
static_assert(Formats::Column_Of(A::Master_Write, A::Length) == BACnet_Access::Length);
static_assert(Formats::Column_Of(A::Other_Read, A::Data_Type) == BACnet_Access::Data_Type);
static_assert(Formats::Column_Of(A::Other_Read, A::Eng_Unit) == BACnet_Access::Eng_Unit);
static_assert(Formats::Column_Of(A::Other_Read, A::Position) == BACnet_Access::Position);
static_assert(Formats::Column_Of(A::Other_Read, A::Bit) == BACnet_Access::Bit);
static_assert(Formats::Column_Of(A::Other_Read, A::Length) == BACnet_Access::Length);
static_assert(Formats::Column_Of(A::Other_Write, A::Data_Type) == BACnet_Access::Data_Type);
static_assert(Formats::Column_Of(A::Other_Write, A::Eng_Unit) == BACnet_Access::Eng_Unit);
static_assert(Formats::Column_Of(A::Other_Write, A::Position) == BACnet_Access::Position);
static_assert(Formats::Column_Of(A::Other_Write, A::Bit) == BACnet_Access::Bit);
static_assert(Formats::Column_Of(A::Other_Write, A::Length) == BACnet_Access::Length);
// Mnemonic has one number per variant because the other models have Swap in front of it. Code that
// serves both variants must therefore not use a fixed number for it.
static_assert(Formats::Column_Of(A::Master_Read, A::Mnemonic) == BACnet_Access::Mnemonic_Master);
static_assert(Formats::Column_Of(A::Master_Write, A::Mnemonic) == BACnet_Access::Mnemonic_Master);
static_assert(Formats::Column_Of(A::Other_Read, A::Swap) == BACnet_Access::Swap);
static_assert(Formats::Column_Of(A::Other_Write, A::Swap) == BACnet_Access::Swap);
static_assert(Formats::Column_Of(A::Other_Read, A::Mnemonic) == BACnet_Access::Mnemonic_Other);
static_assert(Formats::Column_Of(A::Other_Write, A::Mnemonic) == BACnet_Access::Mnemonic_Other);

// Translates the editor's variant into the one of the file description, so that both tables are
// built from the description that fits their columns.
A::Variant Description_Variant(BACnet_Access::Variant v)
{
    return v == BACnet_Access::Modbus_Master ? A::Variant::Modbus_Master : A::Variant::Other_Models;
}

// The longest Length the device's one-byte length field holds.
constexpr int Max_Field_Length = 255;

// The names shown in the Data_Type list are the same strings that Is_Binary and the length rules
// compare, so a changed spelling here silently takes a type out of its rules. Prepare asks for the
// CharacterString entry for PT_BACnet_KNX only.
QStringList Read_Types(bool with_char_string)
{
    QStringList l = {
        "Analog Input",       "Analog Value",  "Binary Input",      "Binary Value",      "Positive Integer Value",
        "Large Analog Value", "Integer Value", "Multi State Input", "Multi State Value", "Life Safety Point",
        "Life Safety Zone",   "Access Door",   "Accumulator",       "Octet String"};
    if (with_char_string)
        l << "CharacterString Value";
    l << "Bit String Value";
    return l;
}

// Differs from the read list in offering outputs in place of inputs, and in having no life safety
// objects and no accumulator.
QStringList Write_Types(bool with_char_string)
{
    QStringList l = {
        "Analog Out",         "Analog Value",  "Binary Out",         "Binary Value",      "Positive Integer Value",
        "Large Analog Value", "Integer Value", "Multi State Output", "Multi State Value", "Access Door",
        "Octet String"};
    if (with_char_string)
        l << "CharacterString Value";
    l << "Bit String Value";
    return l;
}

// The headers of a table's columns, each dialog and table with texts of its own.
struct Headers_Of {
    // Text numbers, one for each column. Swap has none, since Columns heads it by its own name.
    int Data_Type, Eng_Unit, Position, Bit, Length, Mnemonic;
};
constexpr Headers_Of Master_Read_Headers{.Data_Type = Txt::BACnet_Master_Read_Data_Type,
                                         .Eng_Unit = Txt::BACnet_Master_Read_Eng_Unit,
                                         .Position = Txt::BACnet_Master_Read_Position,
                                         .Bit = Txt::BACnet_Master_Read_Start_Bit,
                                         .Length = Txt::BACnet_Master_Read_Length,
                                         .Mnemonic = Txt::BACnet_Master_Read_Mnemonic};
constexpr Headers_Of Master_Write_Headers{.Data_Type = Txt::BACnet_Master_Write_Data_Type,
                                          .Eng_Unit = Txt::BACnet_Master_Write_Eng_Unit,
                                          .Position = Txt::BACnet_Master_Write_Position,
                                          .Bit = Txt::BACnet_Master_Write_Start_Bit,
                                          .Length = Txt::BACnet_Master_Write_Length,
                                          .Mnemonic = Txt::BACnet_Master_Write_Mnemonic};
constexpr Headers_Of Other_Read_Headers{.Data_Type = Txt::BACnet_Other_Read_Data_Type,
                                        .Eng_Unit = Txt::BACnet_Other_Read_Eng_Unit,
                                        .Position = Txt::BACnet_Other_Read_Position,
                                        .Bit = Txt::BACnet_Other_Read_Start_Bit,
                                        .Length = Txt::BACnet_Other_Read_Length,
                                        .Mnemonic = Txt::BACnet_Other_Read_Mnemonic};
constexpr Headers_Of Other_Write_Headers{.Data_Type = Txt::BACnet_Other_Write_Data_Type,
                                         .Eng_Unit = Txt::BACnet_Other_Write_Eng_Unit,
                                         .Position = Txt::BACnet_Other_Write_Position,
                                         .Bit = Txt::BACnet_Other_Write_Start_Bit,
                                         .Length = Txt::BACnet_Other_Write_Length,
                                         .Mnemonic = Txt::BACnet_Other_Write_Mnemonic};

// The order of the appends is the column numbering that the assertions above tie to the file, so a
// column can only be moved together with its number. With Swap, Mnemonic goes from the sixth place
// to the seventh.
QList<Column_Def> Columns(bool with_swap, const Headers_Of& h)
{
    // Built once and shared by the tables, as the bits of a byte do not depend on the project. The
    // lists for Data_Type and Position do, and are filled in Prepare.
    static const Shared_List bits = Number_List(0, 7);
    QList<Column_Def> c;
    c.append(Col(A::Data_Type, h.Data_Type).As(Column_Kind::Fixed_List));
    c.append(Col(A::Eng_Unit, h.Eng_Unit));
    c.append(Col(A::Position, h.Position).As(Column_Kind::Fixed_List));
    c.append(Col(A::Bit, h.Bit).As(Column_Kind::Fixed_List).Items(bits));
    c.append(Col(A::Length, h.Length));
    if (with_swap)
        c.append(Col(A::Swap, -1, A::Swap).As(Column_Kind::Check).Default("N"));  // headed by its name
    c.append(Col(A::Mnemonic, h.Mnemonic).Device_Text());
    return c;
}

// Min and Max both belong to the range. A text number of -1 means that the rule does not exist in
// that dialog: Bit String Value is held to 1 to 120 for the other models but has no such bound for
// the masters.
struct Read_Length_Rule {
    const char* Type;
    int Min;
    int Max;
    int Text_Master;
    int Text_Other;
};

// Read objects whose Length is bounded, with their messages in either dialog.
constexpr Read_Length_Rule Read_Length_Rules[] = {
    {"Analog Input", 1, 4, Txt::BACnet_Master_Read_Analog_Input_Length, Txt::BACnet_Other_Read_Analog_Input_Length},
    {"Positive Integer Value", 1, 4, Txt::BACnet_Master_Read_Positive_Integer_Length,
     Txt::BACnet_Other_Read_Positive_Integer_Length},
    {"Large Analog Value", 1, 8, Txt::BACnet_Master_Read_Large_Analog_Length,
     Txt::BACnet_Other_Read_Large_Analog_Length},
    {"Analog Value", 1, 4, Txt::BACnet_Master_Read_Analog_Value_Length, Txt::BACnet_Other_Read_Analog_Value_Length},
    {"Multi State Input", 1, 4, Txt::BACnet_Master_Read_Multi_State_Input_Length,
     Txt::BACnet_Other_Read_Multi_State_Input_Length},
    {"Multi State Value", 1, 4, Txt::BACnet_Master_Read_Multi_State_Value_Length,
     Txt::BACnet_Other_Read_Multi_State_Value_Length},
    {"Life Safety Point", 1, 2, Txt::BACnet_Master_Read_Life_Safety_Point_Length,
     Txt::BACnet_Other_Read_Life_Safety_Point_Length},
    {"Life Safety Zone", 1, 2, Txt::BACnet_Master_Read_Life_Safety_Zone_Length,
     Txt::BACnet_Other_Read_Life_Safety_Zone_Length},
    {"Access Door", 1, 1, Txt::BACnet_Master_Read_Access_Door_Length, Txt::BACnet_Other_Read_Access_Door_Length},
    {"Accumulator", 1, 4, Txt::BACnet_Master_Read_Accumulator_Length, Txt::BACnet_Other_Read_Accumulator_Length},
    {"Bit String Value", 1, 120, -1, Txt::BACnet_Other_Read_Bit_String_Length},
};

// One text is enough here, because Length_Rule uses these rows for the other models only. The
// written lengths of the masters are checked through CheckLengthData.
struct Write_Length_Rule {
    const char* Type;
    int Min;
    int Max;
    int Text;
};

// Write objects of the models 4, 18 and 19 (Octet String for 4 and 19 only).
constexpr Write_Length_Rule Write_Length_Rules[] = {
    {"Analog Out", 1, 4, Txt::BACnet_Other_Write_Analog_Out_Length},
    {"Analog Value", 1, 4, Txt::BACnet_Other_Write_Analog_Value_Length},
    {"Positive Integer Value", 1, 4, Txt::BACnet_Other_Write_Positive_Integer_Length},
    {"Large Analog Value", 1, 8, Txt::BACnet_Other_Write_Large_Analog_Length},
    {"Integer Value", 1, 4, Txt::BACnet_Other_Write_Integer_Value_Length},
    {"Multi State Output", 1, 4, Txt::BACnet_Other_Write_Multi_State_Output_Length},
    {"Multi State Value", 1, 4, Txt::BACnet_Other_Write_Multi_State_Value_Length},
    {"Access Door", 1, 1, Txt::BACnet_Other_Write_Access_Door_Length},
    {"Bit String Value", 1, 120, Txt::BACnet_Other_Write_Bit_String_Length},
    {"Octet String", 1, 50, Txt::BACnet_Other_Write_Octet_String_Length},
};

struct Other_Version {
    int Type;
    const char* Version;
};

// Searched by Version for the variant Other_Models. A product type without a row gets the fallback
// at the end of that method.
constexpr Other_Version Other_Versions[] = {
    {PT_BACnet_Modbus_Slave, "1.301"},
    {PT_BACnet_ModbusTCP_Slave, "1.104"},
    {PT_BACnet_PROFIBUS_Slave, "1.204"},
    {PT_BACnet_CAN, "1.201"},
    {PT_BACnet_CANopen, "1.002"},
    {PT_BACnet_PROFINET, "1.305"},
    {PT_BACnet_DeviceNet_Master, "1.000"},
    {PT_BACnet_DeviceNet_Slave, "1.001"},
    {PT_BACnet_EtherNetIP, "1.004"},
    {PT_BACnet_NMEA2000, "1.000"},
    {PT_BACnet_Ethernet, "1.000"},
    {PT_BACnet_J1939, "1.000"},
    {PT_BACnet_KNX, "1.012"},
    {PT_BACnet_KNX_Partner, "1.012"},
    {PT_BACnet_SNMP, "1.303"},
    {PT_BACnet_DMX, "1.004"},
    {PT_BACnet_SNMP_Manager, "1.207"},
};

// Too_Many serves in two places: in the image rule set by Declare_Rules, and in Cross_Column_Rules
// for a Length outside 0 to Max_Field_Length.
struct Texts_Of {
    int Prefix, Unit, Position, Bit, Too_Many;
};
constexpr Texts_Of Master_Read{.Prefix = Txt::BACnet_Master_Row_Error,
                               .Unit = Txt::BACnet_Master_Read_Unit_Range,
                               .Position = Txt::BACnet_Master_Read_Position_Range,
                               .Bit = Txt::BACnet_Master_Read_Bit_Range,
                               .Too_Many = Txt::BACnet_Master_Read_Too_Many_Bytes};
constexpr Texts_Of Master_Write{.Prefix = Txt::BACnet_Master_Row_Error,
                                .Unit = Txt::BACnet_Master_Write_Unit_Range,
                                .Position = Txt::BACnet_Master_Write_Position_Range,
                                .Bit = Txt::BACnet_Master_Write_Bit_Range,
                                .Too_Many = Txt::BACnet_Master_Write_Too_Many_Bytes};
constexpr Texts_Of Other_Read{.Prefix = Txt::BACnet_Other_Row_Error,
                              .Unit = Txt::BACnet_Other_Read_Unit_Range,
                              .Position = Txt::BACnet_Other_Read_Position_Range,
                              .Bit = Txt::BACnet_Other_Read_Bit_Range,
                              .Too_Many = Txt::BACnet_Other_Read_Too_Many_Bytes};
constexpr Texts_Of Other_Write{.Prefix = Txt::BACnet_Other_Row_Error,
                               .Unit = Txt::BACnet_Other_Write_Unit_Range,
                               .Position = Txt::BACnet_Other_Write_Position_Range,
                               .Bit = Txt::BACnet_Other_Write_Bit_Range,
                               .Too_Many = Txt::BACnet_Other_Write_Too_Many_Bytes};

// The models whose written lengths are editable and checked against a range.
bool Write_Length_Ranged(int product_type)
{
    // The KNX models are not in this set although their written lengths can be edited too.
    // Write_Length_Editable adds them, and their lengths meet only the general bound of
    // Max_Field_Length.
    constexpr Product_Set ranged{PT_BACnet_ModbusTCP_Slave, PT_BACnet_DMX, PT_BACnet_SNMP_Manager};
    return ranged.Has(product_type);
}

// The messages of the read or the write table of either dialog.
const Texts_Of& Texts_For(BACnet_Access::Variant kind, bool write)
{
    // The references returned point to constants of this file, so a caller may keep them.
    const bool master = kind == BACnet_Access::Modbus_Master;
    return master ? (write ? Master_Write : Master_Read) : (write ? Other_Write : Other_Read);
}

// The data rules of a table: every row needs a unit number and a place in the image.
void Declare_Rules(Table_Model& t, const Texts_Of& tx)
{
    t.Rules().Row_Prefix = tx.Prefix;
    t.Column(BACnet_Access::Eng_Unit).In_Range(0, 65535, tx.Unit);
    // Ties Position and Length together as the place of a row in the image. Image_Bytes is the
    // counterpart that turns a row's Length into bytes.
    t.Rules().Image = {BACnet_Access::Position, tx.Position, tx.Too_Many, BACnet_Access::Length};
}

bool In_Bit_Range(int bit) { return bit >= 0 && bit <= 7; }

// Binary Value is in both lists and counts for either table, while Binary Input counts only when
// reading and Binary Out only when writing. The name has to be spelled exactly as in the lists.
bool Is_Binary(const QString& type, bool write)
{
    return type == (write ? "Binary Out" : "Binary Input") || type == "Binary Value";
}

int Key_Int_In(const Xml_Load& xml, const char* key, int fallback)
{
    // A file that could not be loaded gives the fallback without a look at its root.
    return xml.Ok() ? Key_Int(xml.Root, QString::fromLatin1(key), fallback) : fallback;
}

// A process-image size from ParGen.xml. The largest image the device holds is
// also the size without the number; a number beyond it or below 0, which the
// communication dialog never writes, counts as missing, so a damaged file
// cannot size the Position lists past the device's image.
int Image_Size(const Xml_Load& xml, const char* key, int largest)
{
    const int n = Key_Int_In(xml, key, largest);
    // With a largest size of 244, a stored 100 stays 100, while 300 and -1 both become 244. A
    // stored 0 is in range and is kept.
    return n >= 0 && n <= largest ? n : largest;
}

}  // namespace

// Description, columns and headers must all follow the same variant, or cells would land under the
// wrong attributes. All other models get the Swap column here, even those that do not show it;
// Prepare hides it, so that the column numbers stay the same for the whole variant.
BACnet_Access::BACnet_Access(Variant variant)
    : Read_Write_Editor(
          QString::fromLatin1(A::Root),
          {A::Read(Description_Variant(variant)),
           Columns(variant == Other_Models, variant == Other_Models ? Other_Read_Headers : Master_Read_Headers),
           Data_Type},
          {A::Write(Description_Variant(variant)),
           Columns(variant == Other_Models, variant == Other_Models ? Other_Write_Headers : Master_Write_Headers),
           Data_Type}),
      Kind(variant)
{
    // The tables exist only once the base class is built, so their rules are added in the body.
    Declare_Rules(Read, Texts_For(variant, false));
    Declare_Rules(Write, Texts_For(variant, true));
}

// The sorting of product types is left to the file description, so the dialog and the file format
// cannot disagree. Whatever is not a Modbus master there counts as Other_Models.
BACnet_Access::Variant BACnet_Access::Variant_For(int product_type)
{
    return A::Variant_For(product_type) == A::Variant::Modbus_Master ? Modbus_Master : Other_Models;
}

// Pairs such as Tab_Captions and Header_N stand in table order, read before write, which matches
// the table numbers 0 and 1 used in the other methods.
Table_Texts BACnet_Access::Texts() const
{
    if (Kind == Modbus_Master)
        return {.Caption = Txt::BACnet_Master_Caption,
                .Desc = Txt::BACnet_Master_Desc,
                .OK = Txt::BACnet_Master_OK,
                .Cancel = Txt::BACnet_Master_Cancel,
                .Delete_Row = Txt::BACnet_Master_Delete_Row,
                .Insert_Row = Txt::BACnet_Master_Insert_Row,
                .Tab_Captions = {Txt::BACnet_Master_Read_Sheet, Txt::BACnet_Master_Write_Sheet},
                .Header_N = {Txt::BACnet_Master_Read_N, Txt::BACnet_Master_Write_N},
                .Delete_Question = Txt::BACnet_Master_Delete_Question};
    return {.Caption = Txt::BACnet_Other_Caption,
            .Desc = Txt::BACnet_Other_Desc,
            .OK = Txt::BACnet_Other_OK,
            .Cancel = Txt::BACnet_Other_Cancel,
            .Delete_Row = Txt::BACnet_Other_Delete_Row,
            .Insert_Row = Txt::BACnet_Other_Insert_Row,
            .Tab_Captions = {Txt::BACnet_Other_Read_Sheet, Txt::BACnet_Other_Write_Sheet},
            .Header_N = {Txt::BACnet_Other_Read_N, Txt::BACnet_Other_Write_N},
            .Delete_Question = Txt::BACnet_Other_Delete_Question};
}

Table_Features BACnet_Access::Features() const
{
    Table_Features f;
    // A shown Swap column makes the window of the other models 40 wider, 804 in place of 764. The
    // width therefore depends on the current project and not on the variant alone.
    f.Client_Width = Kind == Modbus_Master ? 784 : (Swap_Shown() ? 804 : 764);
    f.Keep_Sheet = Kind == Other_Models;
    return f;
}

bool BACnet_Access::Swap_Shown() const
{
    const int t = Editor_Project().Product_Type;
    constexpr Product_Set swap_models{PT_BACnet_PROFIBUS_Slave, PT_BACnet_PROFINET, PT_BACnet_KNX, PT_BACnet_DMX,
                                      PT_BACnet_SNMP_Manager};
    // The variant is tested as well because the tables of the masters have no Swap column at all.
    return Kind == Other_Models && swap_models.Has(t);
}

// When this is false, Prepare locks the Length column of the write table, and the length then
// comes from the preset that List_Picked enters with the type.
bool BACnet_Access::Write_Length_Editable() const
{
    const int t = Editor_Project().Product_Type;
    return Kind == Modbus_Master || Is_KNX(t) || Write_Length_Ranged(t);
}

QString BACnet_Access::Version() const
{
    const int t = Editor_Project().Product_Type;
    // Among the masters only the Modbus TCP one has a number of its own; the rest of the variant
    // shares the other.
    if (Kind == Modbus_Master)
        return t == PT_BACnet_ModbusTCP_Master ? QStringLiteral("1.703") : QStringLiteral("1.805");
    for (const Other_Version& v : Other_Versions)
        if (v.Type == t)
            return QString::fromLatin1(v.Version);
    // Reached by a product type that has no row in Other_Versions.
    return QStringLiteral("1.301");
}

// Brings everything that depends on the project up to date: image sizes, flags, lists, hidden and
// locked columns, and capacity. It has to run again when the product type or ParGen.xml changes,
// since the other methods use the values it leaves behind.
void BACnet_Access::Prepare()
{
    const int t = Editor_Project().Product_Type;
    const Xml_Load par = Load_Xml_File(Editor_Project().File(Project_File::ParGen));
    // Set before the switch so that nothing remains from an earlier product. The masters and the
    // models without a case keep these sizes, which makes their Position lists run from 0 to 1438.
    NByte_IN = NByte_OUT = 1439;
    DMX_DMX = 1;
    if (Kind == Other_Models) {
        switch (t) {
        case PT_BACnet_PROFIBUS_Slave:
            NByte_IN = Image_Size(par, ParGen::PROFIBUS_SLAVE_NB_IN, 244);
            NByte_OUT = Image_Size(par, ParGen::PROFIBUS_SLAVE_NB_OUT, 244);
            break;
        case PT_BACnet_DeviceNet_Slave:
            NByte_IN = Image_Size(par, ParGen::DNETS_NB_IN, 455);
            NByte_OUT = Image_Size(par, ParGen::DNETS_NB_OUT, 455);
            break;
        case PT_BACnet_EtherNetIP:
            // The two directions have different limits here, so the sizes must not be merged into
            // one.
            NByte_IN = Image_Size(par, ParGen::EtherNetIP_NB_IN, 496);
            NByte_OUT = Image_Size(par, ParGen::EtherNetIP_NB_OUT, 500);
            break;
        case PT_BACnet_SNMP:
            NByte_IN = NByte_OUT = 1024;
            break;
        case PT_BACnet_DMX:
            // One channel count sizes both tables, of which Table_Shown lets only one appear.
            NByte_IN = NByte_OUT = Image_Size(par, ParGen::DMX_Num_Channels, 512);
            // Without a readable number the value is 1, which shows the write table.
            DMX_DMX = Key_Int_In(par, ParGen::DMX_DMX, 1);
            break;
        case PT_BACnet_SNMP_Manager:
            NByte_IN = NByte_OUT = 1440;
            break;
        default:
            break;
        }
    }
    // Only the exact text 1 switches this on; a file that did not load leaves it off. Notice uses
    // it to get the length at which object names are compared.
    Desc_Lenght = par.Ok() && Key_Text(par.Root, ParGen::BACnet_Desc_Chars_Limit, QString()) == QLatin1String("1");

    const bool char_string = Kind == Other_Models && t == PT_BACnet_KNX;
    Read.Column(Data_Type).List = Text_List(Kind == Other_Models ? Read_Types(char_string) : Read_Types(false));
    Write.Column(Data_Type).List = Text_List(Kind == Other_Models ? Write_Types(char_string) : Write_Types(false));
    // Positions count from 0, so the last one is the size less one: an image of 244 bytes offers 0
    // to 243.
    Read.Column(Position).List = Number_List(0, NByte_IN - 1);
    Write.Column(Position).List = Number_List(0, NByte_OUT - 1);
    Write.Column(Length).Read_Only = !Write_Length_Editable();
    // In the tables of the masters the number of Swap belongs to Mnemonic, so without this test
    // the names would be hidden.
    if (Kind == Other_Models) {
        Read.Column(Swap).Hidden = !Swap_Shown();
        Write.Column(Swap).Hidden = !Swap_Shown();
    }
    // Each table may take the full number of rows by itself. That both together stay within it is
    // checked by Budget_Rules.
    Read.Set_Capacity(Max_Rows());
    Write.Set_Capacity(Max_Rows());
}

// Each variant keeps its tables in a project file of its own, as their columns differ.
const QString& BACnet_Access::File() const
{
    return Kind == Modbus_Master ? Editor_Project().File(Project_File::BACnet_SetAccess)
                                 : Editor_Project().File(Project_File::BACnet_SetAccess_ModSlave);
}

bool BACnet_Access::Table_Shown(int table) const
{
    if (Kind != Other_Models || Editor_Project().Product_Type != PT_BACnet_DMX)
        return true;
    // For DMX exactly one table is shown. With DMX_DMX at 1, table 1 compares true with true and
    // appears, while table 0 compares false with true and does not; with 0 it is the other way
    // round.
    return (table == 1) == (DMX_DMX != 0);
}

// At least one table is shown in every case, so a hidden table 0 means that table 1 can be used.
int BACnet_Access::First_Table() const { return Table_Shown(0) ? 0 : 1; }

// Gives the length a written object of a Modbus master must have. The -1 for Octet String says
// that no single length is required, and Cross_Column_Rules then accepts 1 to 50. Any name not
// listed gives 0, which that method treats as a required length like the others, since it tests
// for 0 or more. Blanks around the name and its case do not matter.
int BACnet_Access::CheckLengthData(const QString& type)
{
    const QString t = type.trimmed().toUpper();
    if (t == "ANALOG OUT" || t == "ANALOG VALUE" || t == "POSITIVE INTEGER VALUE" || t == "INTEGER VALUE" ||
        t == "MULTI STATE OUTPUT" || t == "MULTI STATE VALUE")
        return 4;
    if (t == "LARGE ANALOG VALUE")
        return 8;
    if (t == "BINARY OUT" || t == "BINARY VALUE" || t == "ACCESS DOOR")
        return 1;
    if (t == "OCTET STRING")
        return -1;
    return 0;
}

// Enters a starting length when a type is picked in the write table, which also serves the models
// whose Length column is locked. The fixed types get the value that CheckLengthData demands, and
// Octet String gets 1, the least that is allowed. The read table is left as the user filled it.
void BACnet_Access::List_Picked(int table, int row, int col)
{
    if (table != 1 || col != Data_Type)
        return;
    const QString t = Write.Cell(row, Data_Type).toUpper();
    // Stays empty for a type without a preset, such as Bit String Value for the masters, and the
    // cell then keeps its former length.
    QString length;
    if (t == "ANALOG OUT" || t == "ANALOG VALUE" || t == "POSITIVE INTEGER VALUE" || t == "INTEGER VALUE" ||
        t == "MULTI STATE OUTPUT" || t == "MULTI STATE VALUE")
        length = "4";
    else if (t == "LARGE ANALOG VALUE")
        length = "8";
    else if (t == "BINARY OUT" || t == "BINARY VALUE" || t == "ACCESS DOOR" || t == "OCTET STRING")
        length = "1";
    else if (Kind == Other_Models && (t == "CHARACTERSTRING VALUE" || t == "BIT STRING VALUE"))
        length = "1";
    if (!length.isEmpty())
        Write.Set_Cell(row, Length, length);
}

// Gives the bounds of a type with their message, or nothing when the type is not bounded.
// Image_Bytes also relies on whether a rule exists, so adding or removing a row for Bit String
// Value changes how many bytes such an object takes.
std::optional<BACnet_Access::Length_Range> BACnet_Access::Length_Rule(const QString& type, bool write) const
{
    if (!write) {
        for (const Read_Length_Rule& rule : Read_Length_Rules) {
            const int text = Kind == Modbus_Master ? rule.Text_Master : rule.Text_Other;
            // A rule without a text for this dialog is passed over, as if the type had no row.
            if (text >= 0 && type == QLatin1String(rule.Type))
                return Length_Range{rule.Min, rule.Max, text};
        }
        return std::nullopt;
    }
    const int t = Editor_Project().Product_Type;
    if (Kind != Other_Models || !Write_Length_Ranged(t))
        return std::nullopt;
    // The Octet String row is recognised by its text number. For DMX it is skipped, so such a
    // length ends without a rule and meets only the general bound of 255.
    for (const Write_Length_Rule& rule : Write_Length_Rules)
        if (type == QLatin1String(rule.Type) &&
            !(rule.Text == Txt::BACnet_Other_Write_Octet_String_Length && t == PT_BACnet_DMX))
            return Length_Range{rule.Min, rule.Max, rule.Text};
    return std::nullopt;
}

// Checks one cell with the help of the others in its row and returns the message of the first rule
// broken, or nothing. The rules that join type, bit and length are kept at the Length column, so a
// row is fully checked only when the method has been asked for Bit, Length and Mnemonic.
std::optional<QString> BACnet_Access::Cross_Column_Rules(int table, int r, int col) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const Texts_Of& tx = Texts_For(Kind, write);
    if (col == Mnemonic_Column()) {
        // The device serves the name: an object without one cannot be told apart.
        if (t.Cell(r, col).trimmed().isEmpty())
            return Row_Message(tx.Prefix, r,
                               write ? QStringLiteral("!! [BACnet in Write] Mnemonic must not be empty")
                                     : QStringLiteral("!! [BACnet in Read] Mnemonic must not be empty"));
        return std::nullopt;
    }
    const QString type = t.Cell(r, Data_Type);
    // A bit typed past the list; the binary objects' own bit rule follows at Length.
    if (col == Bit && !Is_Binary(type, write) && !t.Cell(r, Bit).trimmed().isEmpty() &&
        !In_Bit_Range(Cell_Int(t, r, Bit, -1)))
        return Row_Message(tx.Prefix, r, tx.Bit);
    if (col != Length)
        return std::nullopt;
    if (write && Kind == Modbus_Master) {
        // Large Analog Value requires 8, so a length of 4 is refused with the 8 in the message. A
        // length that cannot be read becomes -1 and fails in both branches below.
        const int required = CheckLengthData(type);
        const int length = Cell_Int(t, r, Length, -1);
        if (required >= 0 && length != required)
            return Row_Message(tx.Prefix, r, Txt::BACnet_Master_Write_Length_Required, required);
        if (required < 0 && (length < 1 || length > 50))
            return Row_Message(tx.Prefix, r, Txt::BACnet_Master_Write_Octet_String_Length);
    }
    // Binary objects leave before the range checks, since they take one byte whatever their Length
    // says. Their bit must be filled in: an empty one is read as -1 and refused, while for the
    // other types an empty bit passes.
    if (Is_Binary(type, write)) {
        // The message promises 0 to 7, and the device takes the bit as it stands.
        if (!In_Bit_Range(Cell_Int(t, r, Bit, -1)))
            return Row_Message(tx.Prefix, r, tx.Bit);
        return std::nullopt;
    }
    // An empty length counts as 0. It fails wherever a rule exists, as each of them starts at 1,
    // but passes for a type without a rule.
    const int length = Cell_Int(t, r, Length, 0);
    if (const std::optional<Length_Range> rule = Length_Rule(type, write))
        if (length < rule->Min || length > rule->Max)
            return Row_Message(tx.Prefix, r, rule->Text);
    // Also catches the types that have no rule, such as Octet String in the read table: 255
    // passes, 256 does not.
    if (length < 0 || length > Max_Field_Length)
        return Row_Message(tx.Prefix, r, tx.Too_Many);
    return std::nullopt;
}

// Gives the number of image bytes a row takes. A binary object is a single bit, so it takes the
// one byte that holds it.
qint64 BACnet_Access::Image_Bytes(int table, int r) const
{
    const bool write = table == 1;
    const Table_Model& t = write ? Write : Read;
    const QString type = t.Cell(r, Data_Type);
    if (Is_Binary(type, write))
        return 1;
    // Bits are rounded up to whole bytes below, so 9 bits take 2 bytes and 120 bits take 15. In
    // the read table of the masters, where Bit String Value has no rule, a Length of 9 stays 9
    // bytes.
    const int length = Cell_Int(t, r, Length, 0);
    // Where its length is ruled, a Bit String Value's Length counts bits.
    if (type == "Bit String Value" && Length_Rule(type, write))
        return (length + 7) / 8;
    return length;
}

// Collects the object names of both tables in one list, so that a name used once for reading and
// once for writing is noticed as well.
QString BACnet_Access::Notice() const
{
    QStringList names;
    QList<std::pair<int, int>> places;  // table, row
    for (int table = 0; table < 2; ++table) {
        // Rows of a table the user cannot see would only lead to a notice that points nowhere.
        if (!Table_Shown(table))
            continue;
        const Table_Model& t = table == 1 ? Write : Read;
        for (int r : t.Table_Rows()) {
            // Names and places must grow together, because the position of a name in the list is
            // what leads back to its table and row.
            names.append(t.Cell(r, Mnemonic_Column()));
            places.append({table, r});
        }
    }
    return Formats::Shared_Names_Notice(names, Formats::Object_Name_Chars(Desc_Lenght), [&](qsizetype i) {
        const auto [table, row] = places[i];
        return (table == 1 ? QStringLiteral("Write row %1") : QStringLiteral("Read row %1")).arg(row);
    });
}

// Both tables draw on one allowance. If it were 100 rows, 60 to read and 50 to write would fit one
// by one but fail here with 110. Rows of a table that is not shown count too.
std::optional<QString> BACnet_Access::Budget_Rules() const
{
    const qsizetype used = Read.Table_Row_Count() + Write.Table_Row_Count();
    if (used > Max_Rows())
        return Lang_Text(Txt::BACnet_Too_Many_Objects) + QString::number(Max_Rows());
    return std::nullopt;
}
