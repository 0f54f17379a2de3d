#include "shell/Editions.h"
#include "shell/Web_Addresses.h"

#include <QStringList>

#include <gtest/gtest.h>

// The build makes one executable per product type of its list: the list and
// the edition table name the same types, in the same order.
TEST(Editions, EveryProductTypeHasOneRow)
{
    const int types[] = {ARVENTO_EDITIONS};
    EXPECT_EQ(std::size(types), 26u);
    ASSERT_EQ(Edition_Table().size(), std::size(types));
    for (size_t i = 0; i < std::size(types); ++i) {
        EXPECT_EQ(Edition_Table()[i].Product_Type, types[i]) << i;
        EXPECT_EQ(Find_Edition(types[i]), &Edition_Table()[i]) << types[i];
    }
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
    // The same codes as the edition table, each once.
    QStringList codes;
    for (const Edition& e : Edition_Table())
        codes << e.SW_Code;
    for (const char* c : SW_Code_Table)
        EXPECT_EQ(codes.removeAll(c), 1) << c;
    EXPECT_TRUE(codes.isEmpty()) << codes.join(' ').toStdString();
    // 21 is declared before 20.
    EXPECT_STREQ(SW_Code_Table[19], "CF94108");
    EXPECT_STREQ(SW_Code_Table[20], "CFQBR001");
    EXPECT_STREQ(SW_Code_Table[25], "CFRVA30Z");
}

TEST(Editions, FirmwareVersionFollowsProductType)
{
    EXPECT_EQ(Firmware_Version(16), "1.012");
    EXPECT_EQ(Firmware_Version(0), "1.805");
    EXPECT_TRUE(Firmware_Version(5).isNull());  // no such edition
}
