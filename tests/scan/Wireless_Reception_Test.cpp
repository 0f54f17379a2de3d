/*
 * Feeds fixture telegrams straight into the wireless decoder and checks what becomes of the shared
 * meter list, with no socket, thread or clock involved. A telegram either opens a new row, updates
 * the row of a meter with the same identity, or is turned away with row -1. The list is the state
 * that lasts from one telegram to the next, while the index is only a way into it and may be stale
 * or empty. Keys are written directly into a listed meter, and take effect when its next telegram
 * is decoded.
 */
#include "scan/Wireless_Reception.h"

#include "support/scan/Wireless_Fixtures.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace wireless_fixtures;

namespace {

const QDateTime First(QDate(2026, 1, 2), QTime(3, 4, 5));
// A different time from First, so that a meter's DateTime tells which telegram last changed it.
const QDateTime Later = First.addSecs(60);

int Hear(TScan_Lists& lists, const QByteArray& telegram, const QDateTime& when, TRadioModule module = rmTelit)
{
    // An empty index on each call means a known meter can only be found again through the list
    // itself.
    Wireless_Meter_Index index;  // made again from the list
    return Decode_Wireless_Telegram(lists, index, Datagram(telegram, module), module, when, Max_Wireless_Meters, u'.')
        .Row;
}

// The shared pointer outlives the lock, so a test can watch the same meter over several telegrams.
// A row outside the list gives a null pointer.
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
    // The manufacturer code packs three letters in five bits each: 0x2C2D is 11, 1, 13, counted
    // from A = 1, so K, A, M.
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
    // The row is still found, but nothing is written: the later time, the other module's signal
    // strength and the failed decryption must all leave no trace in the meter.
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
    // With header 78 the telegram carries no application address, so the link layer's 0x1111, 1,
    // 1, 2 is the identity and a second row opens.
    EXPECT_EQ(Hear(lists, "44 1111 01000000 01 02 78 01 16 05", First), 1);
    // Replacing the first two hex characters changes the C field from 44 to 46, and such a
    // telegram gets no row even though its meter is already listed.
    EXPECT_EQ(Hear(lists, QByteArray(Mode_5).replace(0, 2, "46"), First), -1);
    const auto l = lists.Lock();
    ASSERT_EQ(l.Slave_wMBus_List.size(), 2);
    EXPECT_EQ(l.Slave_wMBus_List[0]->LLA_Manufacturer, 0x1111) << "the first telegram's link layer stays";
    EXPECT_EQ(Find_Wireless_Slave(l.Slave_wMBus_List, Meter), 0);
    EXPECT_EQ(Find_Wireless_Slave(l.Slave_wMBus_List, {0x1111, 1, 1, 2}), 1);
    // All four parts must match: only the device type differs from the meter in row 1.
    EXPECT_EQ(Find_Wireless_Slave(l.Slave_wMBus_List, {0x1111, 1, 1, 3}), -1);
}

// A telegram of meter n: its own identification number, a plain record.
std::vector<uint8_t> Of_Meter(uint32_t n)
{
    // The number goes out lowest byte first: 777 is 00000309 in hex, sent as 09 03 00 00 and read
    // back as 0x309.
    QByteArray id = QByteArray::number(n, 16).rightJustified(8, '0');
    id = QByteArray::fromHex(id);
    std::reverse(id.begin(), id.end());
    return Datagram("44 2D2C " + id.toHex() + " 1B 07 78 01 16 05");
}

// 10 000 damaged or distinct meters: the list stops at its bound, says so for
// each meter it leaves out, and goes on updating the meters it holds, found
// through the index also when the list was changed behind it.
TEST(Wireless_Reception, The_List_Keeps_At_Most_Its_Bound_Of_Meters)
{
    TScan_Lists lists;
    Wireless_Meter_Index index;
    int full = 0;
    for (uint32_t n = 0; n < 10000; ++n) {
        const TWireless_Heard h =
            Decode_Wireless_Telegram(lists, index, Of_Meter(n), rmTelit, First, Max_Wireless_Meters, u'.');
        full += h.List_Full;
        EXPECT_EQ(h.Row, n < Max_Wireless_Meters ? int(n) : -1) << n;
    }
    EXPECT_EQ(full, 10000 - Max_Wireless_Meters);
    EXPECT_EQ(lists.Lock().Slave_wMBus_List.size(), Max_Wireless_Meters);

    // A meter of the full list is still updated, and its report is a copy.
    const TWireless_Heard again =
        Decode_Wireless_Telegram(lists, index, Of_Meter(777), rmTelit, Later, Max_Wireless_Meters, u'.');
    EXPECT_EQ(again.Row, 777);
    EXPECT_FALSE(again.List_Full);
    EXPECT_EQ(again.Report.Row, 777);
    EXPECT_EQ(again.Report.Meter.ALA_Address, 0x309u);  // 777
    EXPECT_EQ(again.Report.Meter.DateTime, Later);
    EXPECT_EQ(Meter_At(lists, 777)->DateTime, Later);

    // Emptied behind the index, the list takes meters from row 0 again.
    lists.Clear();
    // The index was filled when meter 5 stood in row 5, so row 0 shows that an old entry does not
    // outlive the cleared list.
    EXPECT_EQ(Decode_Wireless_Telegram(lists, index, Of_Meter(5), rmTelit, First, Max_Wireless_Meters, u'.').Row, 0);
    EXPECT_EQ(Decode_Wireless_Telegram(lists, index, Of_Meter(6), rmTelit, First, Max_Wireless_Meters, u'.').Row, 1);
    EXPECT_EQ(Decode_Wireless_Telegram(lists, index, Of_Meter(5), rmTelit, First, Max_Wireless_Meters, u'.').Row, 0);
    // A meter appended by someone else is found, not made twice.
    auto other = std::make_shared<TSlave_wMBus>();
    // These four fields repeat what Of_Meter(0x99) encodes; a difference in one of them would make
    // the telegram open row 3.
    other->ALA_Manufacturer = 0x2C2D;
    other->ALA_Address = 0x99;
    other->ALA_Version = 0x1B;
    other->ALA_DeviceType = 7;
    lists.Lock().Slave_wMBus_List.append(other);
    EXPECT_EQ(Decode_Wireless_Telegram(lists, index, Of_Meter(0x99), rmTelit, First, Max_Wireless_Meters, u'.').Row, 2);
    EXPECT_EQ(lists.Lock().Slave_wMBus_List.size(), 3);
}

}  // namespace
