#include "tables/BACnet_BDT.h"

#include "formats/BACnet_BDT.h"
#include "shell/Editions.h"
#include "shell/Product_Types.h"

namespace {

namespace B = Formats::BACnet_BDT;

// The column numbers of BACnet_BDT are the places of their attributes in the file.
static_assert(Formats::Column_Of(B::Rows, B::Enable) == BACnet_BDT::Enable);
static_assert(Formats::Column_Of(B::Rows, B::IP_Address) == BACnet_BDT::IP_Address);
static_assert(Formats::Column_Of(B::Rows, B::SubNet_Mask) == BACnet_BDT::SubNet_Mask);
static_assert(Formats::Column_Of(B::Rows, B::Port) == BACnet_BDT::Port);
static_assert(Formats::Column_Of(B::Rows, B::Mnemonic) == BACnet_BDT::Mnemonic);

QList<Column_Def> BDT_Columns()
{
    return {
        Col(B::Enable, 2115).As(Column_Kind::Check).Reset_To("Y").Default("Y").Hint(2120).Rules_Only_When_Ticked(),
        Col(B::IP_Address, 2116).Max(15).Hint(2121).Valid_IP(2126),
        Col(B::SubNet_Mask, 2117).Hint(2122).Valid_IP(2127),  // four numbers 0 to 255, contiguous or not
        Col(B::Port, 2118).Hint(2123).In_Range(0, 65535, 2128),
        Col(B::Mnemonic, 2119).Hint(2124),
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
    Rows.Rules().Row_Prefix = 2125;
}

QString BACnet_BDT::Version() const
{
    for (const BDT_Version& v : BDT_Versions)
        if (v.Type == Editor_Project().Product_Type)
            return QString::fromLatin1(v.Version);
    return Firmware_Version(Editor_Project().Product_Type);
}

Table_Texts BACnet_BDT::Texts() const
{
    Table_Texts t = Texts_In_A_Row(2100);
    t.Copy_Row = 2106;
    t.Paste_Row = 2107;
    t.Button_Hints = {2108, 2109, 2110, 2111, 2112, 2113};
    t.Header_N = {2114};
    t.Delete_Question = 2129;
    return t;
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
