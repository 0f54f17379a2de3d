#include "shell/Editions.h"
#include "shell/Program_State.h"
#include "shell/Web_Addresses.h"

#include <gtest/gtest.h>

TEST(Editions, EveryProductTypeHasOneRow)
{
    const int types[] = {0,  1,  2,  3,  4,  6,  7,  8,  9,    10,   11,   12,   13,
                         14, 15, 16, 17, 18, 19, 20, 21, 1001, 1002, 1003, 2016, 3000};
    EXPECT_EQ(Edition_Table().size(), std::size(types));
    for (int t : types)
        EXPECT_NE(Find_Edition(t), nullptr) << t;
    EXPECT_EQ(Find_Edition(5), nullptr);
}

TEST(Editions, TitlesAndDomains)
{
    EXPECT_EQ(Edition_Main_Title(*Find_Edition(0)),
              QString(Web_Addresses::Maker_Domain) + " - Arvento CF94211 - BACnet / Modbus m ");
    EXPECT_EQ(Edition_Main_Title(*Find_Edition(2016)), "Dorvane - Arvento PX-DV-RM2-LN - BACnet / KNX ");
    EXPECT_EQ(Edition_Main_Title(*Find_Edition(3000)),
              QString(Web_Addresses::Partner_Domain) + " - CFRVA30Z - BACnet Converter");
    EXPECT_STREQ(Find_Edition(3000)->SW_Desc, "Pelmora BACnet Converter");
    EXPECT_STREQ(Find_Edition(1001)->SW_Code, "CF94234");
}

TEST(Editions, SoftwareCodeTableOrder)
{
    // 21 is declared before 20.
    EXPECT_STREQ(SW_Code_Table[19], "CF94108");
    EXPECT_STREQ(SW_Code_Table[20], "CFQBR001");
    EXPECT_STREQ(SW_Code_Table[25], "CFRVA30Z");
}

TEST(Editions, FirmwareVersionFollowsProductType)
{
    Reset_State(16);
    EXPECT_EQ(Firmware_Version(), "1.012");
    Reset_State(0);
    EXPECT_EQ(Firmware_Version(), "1.805");
}
