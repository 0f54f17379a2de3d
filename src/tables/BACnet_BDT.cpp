/*
 * Describes the table of peers in the broadcast distribution file: its columns and their checks,
 * the dialog's texts and the version for the current model. The constructor builds the model from
 * BDT_Columns and hands it to One_Table_Editor with the file's root name; the overrides supply
 * what is particular to this table. Version and File ask Editor_Project() at each call, so they
 * follow the project as it is then, not as it was at construction.
 */
#include "tables/BACnet_BDT.h"

#include "formats/BACnet_BDT.h"
#include "shell/Editions.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"

namespace {

namespace B = Formats::BACnet_BDT;

// The column numbers of BACnet_BDT are the places of their attributes in the file.
static_assert(Formats::Column_Of(B::Rows, B::Enable) == BACnet_BDT::Enable);
static_assert(Formats::Column_Of(B::Rows, B::IP_Address) == BACnet_BDT::IP_Address);
static_assert(Formats::Column_Of(B::Rows, B::SubNet_Mask) == BACnet_BDT::SubNet_Mask);
static_assert(Formats::Column_Of(B::Rows, B::Port) == BACnet_BDT::Port);
static_assert(Formats::Column_Of(B::Rows, B::Mnemonic) == BACnet_BDT::Mnemonic);

// The list is in the order of BACnet_BDT::Column. The asserts above compare that enum with the
// file's attributes and do not look at this list, so entries moved here alone would still compile.
QList<Column_Def> BDT_Columns()
{
    return {
        Col(B::Enable, Txt::BDT_Enable)
            .As(Column_Kind::Check)
            .Reset_To("Y")
            .Default("Y")
            .Hint(Txt::BDT_Enable_Hint)
            .Rules_Only_When_Ticked(),
        Col(B::IP_Address, Txt::BDT_IP_Address)
            .Max(15)
            .Hint(Txt::BDT_IP_Address_Hint)
            .Valid_IP(Txt::BDT_IP_Address_Error),
        // four numbers 0 to 255, contiguous or not
        Col(B::SubNet_Mask, Txt::BDT_SubNet_Mask).Hint(Txt::BDT_SubNet_Mask_Hint).Valid_IP(Txt::BDT_SubNet_Mask_Error),
        Col(B::Port, Txt::BDT_Port).Hint(Txt::BDT_Port_Hint).In_Range(0, 65535, Txt::BDT_Port_Range),
        Col(B::Mnemonic, Txt::BDT_Mnemonic).Hint(Txt::BDT_Mnemonic_Hint),
    };
}

struct BDT_Version {
    int Type;
    const char* Version;
};

// Exactly the models that offer the table.
constexpr BDT_Version BDT_Versions[] = {
    {PT_BACnet_Modbus_Master, "1.805"}, {PT_MBus_BACnet, "1.614"},        {PT_BACnet_Modbus_Slave, "1.301"},
    {PT_BACnet_CAN, "1.201"},           {PT_BACnet_CANopen, "1.002"},     {PT_BACnet_PROFINET, "1.305"},
    {PT_BACnet_KNX, "1.012"},           {PT_BACnet_KNX_Partner, "1.012"}, {PT_BACnetIP_Slave_MBus_Master, "1.102"},
};

}  // namespace

BACnet_BDT::BACnet_BDT()
    : One_Table_Editor(QString::fromLatin1(B::Root), Table_Model(B::Rows, BDT_Columns(), IP_Address))
{
    // Set in the body because Rows belongs to the base, which is complete only here.
    Rows.Rules().Row_Prefix = Txt::BDT_Row_Error;
}

// Takes the entry of BDT_Versions whose type matches the project's: PT_BACnet_CAN gives 1.201. A
// product type without an entry falls back to Firmware_Version.
QString BACnet_BDT::Version() const
{
    for (const BDT_Version& v : BDT_Versions)
        if (v.Type == Editor_Project().Product_Type)
            return QString::fromLatin1(v.Version);
    return Firmware_Version(Editor_Project().Product_Type);
}

Table_Texts BACnet_BDT::Texts() const
{
    return {.Caption = Txt::BDT_Caption,
            .Desc = Txt::BDT_Desc,
            .OK = Txt::BDT_OK,
            .Cancel = Txt::BDT_Cancel,
            .Delete_Row = Txt::BDT_Delete_Row,
            .Insert_Row = Txt::BDT_Insert_Row,
            .Copy_Row = Txt::BDT_Copy_Row,
            .Paste_Row = Txt::BDT_Paste_Row,
            .Button_Hints = {Txt::BDT_OK_Hint, Txt::BDT_Cancel_Hint, Txt::BDT_Delete_Row_Hint, Txt::BDT_Insert_Row_Hint,
                             Txt::BDT_Copy_Row_Hint, Txt::BDT_Paste_Row_Hint},
            .Header_N = {Txt::BDT_N},
            .Delete_Question = Txt::BDT_Delete_Question};
}

Table_Features BACnet_BDT::Features() const
{
    Table_Features f;
    f.Copy_Paste = f.Enter_Key = f.Auto_Size = f.Header_Hints = true;
    f.Client_Width = 824;
    return f;
}

void BACnet_BDT::Prepare() { Rows.Reset(); }

const QString& BACnet_BDT::File() const { return Editor_Project().File(Project_File::BACnet_BDT); }
