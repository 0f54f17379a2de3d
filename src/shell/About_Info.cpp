#include "shell/About_Info.h"

#include "shell/Editions.h"
#include "shell/Main_Layout.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Web_Addresses.h"

namespace {
struct Manual {
    int Product_Type;
    const char* Code;
};

constexpr Manual Manuals[] = {
    {0, "DM94211"},  {1, "DM94105"},    {2, "DM94212"},    {3, "DM94213"},    {4, "DM94214"},
    {6, "DM94216"},  {7, "DM94217"},    {8, "DM94218"},    {9, "DM94219"},    {10, "DM94220"},
    {11, "DM94221"}, {12, "DM94222"},   {13, "DM94223"},   {14, "DM94224"},   {15, "DM94225"},
    {16, "DM94302"}, {17, "DM94233"},   {18, "DM94210"},   {19, "DM94117"},   {20, "DMQBR001"},
    {21, "DM94108"}, {1001, "DM94234"}, {1002, "DM94236"}, {1003, "DM94235"}, {2016, "DQDVRM2LN"},
};
}  // namespace

QString Manual_Code(int product_type)
{
    for (const Manual& m : Manuals)
        if (m.Product_Type == product_type)
            return QLatin1String(m.Code);
    return {};
}

About_Info About_Running_Edition()
{
    const int product_type = State().Product_Type;
    About_Info a;
    a.Title = QStringLiteral("Software Arvento ");
    if (const Edition* e = Find_Edition(product_type)) {
        a.Description = QString::fromUtf8(e->SW_Desc);
        a.SW_Code = QString::fromUtf8(e->SW_Code);
        a.Version = QString::fromLatin1(e->Firmware_Version);
    }
    a.Manual_Code = Manual_Code(product_type);
    a.Web_Caption = QString::fromLatin1(Web_Addresses::Maker_Domain);

    a.Web_Address = Link_Label_Address();  // the main window's link page

    if (product_type == PT_BACnet_KNX_Partner) {
        a.Shown_Logo = About_Info::Dorvane_Logo;
        a.Web_Caption.clear();
        a.Web_Address.clear();
    } else if (product_type == PT_BACnet_Modbus_Master_Partner) {
        a.Shown_Logo = About_Info::Pelmora_Logo;
        a.Title = QStringLiteral("Pelmora Software");
        a.Description = QStringLiteral("BACnet Converter");
        a.Web_Caption = QString::fromLatin1(Web_Addresses::Partner_Domain);
        a.SW_Code = QStringLiteral("CFRVA30Z");
        a.Version = QStringLiteral("1.003");
        a.Manual_Code.clear();
    }
    return a;
}
