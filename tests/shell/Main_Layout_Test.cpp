// The main window's links, the About box and the captions of an edition,
// given its product type and software code, whatever the program's state.

#include "shell/About_Info.h"
#include "shell/Main_Layout.h"
#include "shell/Product_Types.h"
#include "shell/Web_Addresses.h"

#include <gtest/gtest.h>

TEST(Main_Layout, TheLinkAndTheAboutBoxFollowTheGivenEdition)
{
    // The maker's link ends in the software code, so CF94105 gives an address ending in
    // "frompg=CF94105". The partner's home page is expected without a code, and
    // PT_BACnet_KNX_Partner shows the maker's domain as caption but has no address at all.
    const QString maker_page = QString(Web_Addresses::Maker_Home_Page) + "HOME/default.asp?frompg=";
    const struct {
        int Type;
        const char* SW_Code;
        const char* Caption;
        QString Address;
    } cases[] = {
        {PT_MBus_BACnet, "CF94105", Web_Addresses::Maker_Domain, maker_page + "CF94105"},
        {PT_BACnet_DMX, "CF94210", Web_Addresses::Maker_Domain, maker_page + "CF94210"},
        {PT_BACnet_Modbus_Master_Partner, "CFRVA30Z", Web_Addresses::Partner_Domain, Web_Addresses::Partner_Home_Page},
        {PT_BACnet_KNX_Partner, "PX-DV-RM2-LN", Web_Addresses::Maker_Domain, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        EXPECT_EQ(Link_Label_Caption(c.Type), c.Caption);
        EXPECT_EQ(Link_Label_Address(c.Type, c.SW_Code), c.Address);
        // The About box has to give the same address as the link, the empty one included.
        const About_Info a = About_Edition(c.Type, c.SW_Code);
        EXPECT_EQ(a.Web_Address, c.Address);
    }
    EXPECT_EQ(About_Edition(PT_BACnet_DMX, "CF94210").Version, "1.004");
    // The manual code has the digits of the software code: CF94210 goes with DM94210.
    EXPECT_EQ(About_Edition(PT_BACnet_DMX, "CF94210").Manual_Code, "DM94210");
}

TEST(Main_Layout, TheMapButtonOfTheModbusTcpModelIsAModbusMap)
{
    // One button serves both models, so its text number depends on the product type: 1980 here,
    // 1928 for PROFINET.
    EXPECT_EQ(Button_Text(Step_Button::Btn_PROFINET_Map, PT_ModbusTCP_Slave_MBus_Master), 1980);
    EXPECT_EQ(Button_Text(Step_Button::Btn_PROFINET_Map, PT_PROFINET_MBus_Master), 1928);
}
