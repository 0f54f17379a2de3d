#include "scan/Wireless_Reception.h"

#include "Wireless_Fixtures.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wireless_fixtures;

namespace {

const QDateTime First(QDate(2026, 1, 2), QTime(3, 4, 5));
const QDateTime Later = First.addSecs(60);

int Hear(TScan_Lists& lists, const QByteArray& telegram, const QDateTime& when, TRadioModule module = rmTelit)
{
    return Decode_Wireless_Telegram(lists, Datagram(telegram, module), module, when, u'.');
}

std::shared_ptr<TSlave_wMBus> Meter_At(TScan_Lists& lists, int row) { return lists.Lock().Slave_wMBus_List.value(row); }

TEST(Wireless_Reception, Mode_5_Meter_Is_Listed_Encrypted_And_Reads_Once_Its_Key_Is_Given)
{
    TScan_Lists lists;
    ASSERT_EQ(Hear(lists, Mode_5, First), 0);
    const auto meter = Meter_At(lists, 0);
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->Message_Type, 0x44);
    EXPECT_EQ(meter->ALA_Manufacturer, 0x2C2D);
    EXPECT_EQ(meter->ALA_Address, 0x12345678u);
    EXPECT_EQ(meter->ALA_Version, 0x1B);
    EXPECT_EQ(meter->ALA_DeviceType, 7);
    EXPECT_EQ(meter->LLA_Address, 0x12345678u);
    EXPECT_EQ(meter->ALA_Manu_str.toStdString(), "KAM");
    EXPECT_EQ(meter->RSSI, -82);
    EXPECT_EQ(meter->DateTime, First);
    EXPECT_EQ(meter->RadioCrafts_Ind_Tab_Decript, -1);
    EXPECT_TRUE(meter->Cripted);
    EXPECT_TRUE(meter->List_Var.empty());

    {
        auto l = lists.Lock();
        meter->Enable_Key = true;
        meter->Key = Key;
    }
    EXPECT_EQ(Hear(lists, Mode_5, Later), 0);
    EXPECT_FALSE(meter->Cripted);
    EXPECT_EQ(meter->DateTime, Later);
    EXPECT_EQ(Real_Values(meter->List_Var), std::vector<std::string>{"12345"});
    EXPECT_EQ(lists.Lock().Slave_wMBus_List.size(), 1);
}

TEST(Wireless_Reception, Mode_7_Telegram_A_Wrong_Key_Cannot_Open_Leaves_The_Meter)
{
    TScan_Lists lists;
    ASSERT_EQ(Hear(lists, Mode_7_Long_AFL, First), 0);
    const auto meter = Meter_At(lists, 0);
    meter->Enable_Key = true;
    meter->Key = Key;
    Hear(lists, Mode_7_Long_AFL, First);
    ASSERT_EQ(Real_Values(meter->List_Var), std::vector<std::string>{"12345"});
    meter->Key = Wrong_Key;
    EXPECT_EQ(Hear(lists, Mode_7_Long_AFL, Later, rmRadioCrafts), 0);
    EXPECT_EQ(meter->DateTime, First);
    EXPECT_EQ(meter->RSSI, -82);
    EXPECT_FALSE(meter->Cripted);
    EXPECT_EQ(Real_Values(meter->List_Var), std::vector<std::string>{"12345"});
}

TEST(Wireless_Reception, Meters_Are_Known_By_Their_Application_Layer_Identity)
{
    TScan_Lists lists;
    const QByteArray long_header = "72 78563412 2D2C 1B 07 2A 00 00 00 01 16 05";
    EXPECT_EQ(Hear(lists, "44 1111 01000000 01 02 " + long_header, First), 0);
    EXPECT_EQ(Hear(lists, "44 2222 02000000 01 02 " + long_header, First), 0);
    EXPECT_EQ(Hear(lists, "44 1111 01000000 01 02 78 01 16 05", First), 1);
    EXPECT_EQ(Hear(lists, QByteArray(Mode_5).replace(0, 2, "46"), First), -1);
    const auto l = lists.Lock();
    ASSERT_EQ(l.Slave_wMBus_List.size(), 2);
    EXPECT_EQ(l.Slave_wMBus_List[0]->LLA_Manufacturer, 0x1111) << "the first telegram's link layer stays";
    EXPECT_EQ(Find_Wireless_Slave(l.Slave_wMBus_List, Meter), 0);
    EXPECT_EQ(Find_Wireless_Slave(l.Slave_wMBus_List, {0x1111, 1, 1, 2}), 1);
    EXPECT_EQ(Find_Wireless_Slave(l.Slave_wMBus_List, {0x1111, 1, 1, 3}), -1);
}

}  // namespace
