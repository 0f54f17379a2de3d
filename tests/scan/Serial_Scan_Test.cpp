#include "scan/Serial_Framer.h"
#include "scan/Serial_Transport.h"
#include "scan/Slave_MBus.h"
#include "scan/TMBusScanDecode.h"
#include "support/Done.h"
#include "support/scan/Scan_Fakes.h"
#include "support/scan/Serial_Peer.h"

#include "support/scan/Report_Log.h"
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace {

TEST(Serial_Framer, Answers_Are_Cut_By_Their_Structure)
{
    const QByteArray telegram = Hex("68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16");
    Serial_Framer f(Scan_Transport::Max_Answer_Bytes);
    f.Add(Hex("E5 10 7B 05 80"));
    EXPECT_EQ(f.Next(), Hex("E5"));
    EXPECT_EQ(f.Next(), std::nullopt);  // a short frame needs its stop byte
    f.Add(Hex("16"));
    EXPECT_EQ(f.Next(), Hex("10 7B 05 80 16"));
    f.Add(telegram.first(10));
    EXPECT_EQ(f.Next(), std::nullopt);
    f.Add(telegram.sliced(10));
    EXPECT_EQ(f.Next(), telegram);
    EXPECT_TRUE(f.Empty());

    // No structure (a collision), or a long frame with a broken header: the idle gap ends it.
    for (const char* noise : {"C5 E5 F7", "68 10 11 68 00 00"}) {
        f.Add(Hex(noise));
        EXPECT_EQ(f.Next(), std::nullopt) << noise;
        EXPECT_EQ(f.Flush(), Hex(noise)) << noise;
    }

    // Never more than an answer holds.
    Serial_Framer small(8);
    small.Add(QByteArray(20, '\x01'));
    EXPECT_EQ(small.Flush().size(), 8);
    EXPECT_EQ(small.Dropped(), 12);
}

TEST(Serial_Scan, Bytes_Without_A_Frame_End_After_The_Idle_Gap)
{
    Serial_Peer peer;
    ASSERT_TRUE(peer.Open());
    Scan_Timing timing = Scan_Timing::Compressed();
    timing.Serial_Idle_Min_Ms = 200;  // far longer than the pause between the two pieces
    Serial_Transport t(peer.Slave_Path(), 2400, 1, timing);
    ASSERT_TRUE(Done(t.Open()));
    std::vector<QByteArray> answers;
    t.Set_Answer_Handler([&](const QByteArray& a) { answers.push_back(a); });

    // Two meters at once: no structure, one answer once the line is quiet.
    ASSERT_TRUE(peer.Put(Hex("C5 E5")));
    QTest::qWait(5);
    ASSERT_TRUE(peer.Put(Hex("F7 00")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 2000));
    QTest::qWait(timing.Serial_Idle_Gap(2400) * 2);
    EXPECT_EQ(answers, (std::vector<QByteArray>{Hex("C5 E5 F7 00")}));

    // An acknowledgement and a short frame end by their structure, at once.
    answers.clear();
    ASSERT_TRUE(peer.Put(Hex("E5 10 40 05 45 16")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() >= 2; }, 2000));
    EXPECT_EQ(answers, (std::vector<QByteArray>{Hex("E5"), Hex("10 40 05 45 16")}));
}

TEST(Serial_Scan, Primary_Scan_Over_A_Pseudo_Terminal_Finds_The_Meter)
{
    Serial_Peer peer;
    ASSERT_TRUE(peer.Open());
    Sim_Meter m;
    m.Primary = 5;
    m.Identification = 0x11111105;
    m.Telegrams = {Hex("04 13 2A 00 00 00")};
    peer.Bus.Meters.push_back(m);
    peer.Chunk_Bytes = 7;  // the telegram comes in pieces, as on a real line

    auto lists = std::make_shared<TScan_Lists>();
    Scan_Timing timing = Roomy_Timing();
    timing.Serial_Idle_Min_Ms = 200;  // far longer than the pauses between the pieces
    Scan_Thread thread(timing);
    TMBusScanDecode* scan = thread.Worker();
    scan->Set_Result_Lists(lists);
    Report_Log log(scan);
    Wired_Scan_Params p;
    p.Select_Hardware = shSerial;
    p.Com_Port = peer.Slave_Path();
    p.Baudrate = 2400;
    p.Parity = 1;
    p.First_Address = 3;
    p.Last_Address = 7;
    ASSERT_TRUE(scan->Start_Scan(p));
    ASSERT_TRUE(log.Wait_Finished(30000));
    const Scan_Outcome outcome = log.Finished.front();
    ASSERT_EQ(outcome.Result, 1) << outcome.Error.toStdString();

    std::vector<uint32_t> found;
    for (const Scan_Progress& r : log.Progress)
        if (r.Kind == 2 && r.Found == 1)
            found.push_back(r.Address);
    EXPECT_EQ(found, (std::vector<uint32_t>{5}));
    TScan_Lists::Locked l = lists->Lock();
    ASSERT_EQ(l.Slave_MBus_List.size(), 1);
    EXPECT_EQ(l.Slave_MBus_List[0]->List_Var.size(), 1u);
    // No converter commands on the line: the broadcast SND_NKE, then one REQ_UD2 per address.
    ASSERT_EQ(peer.Requests.size(), 6u);
    EXPECT_EQ(peer.Requests[0], Hex("10 40 FF 3F 16"));
}

TEST(Serial_Scan, The_Port_Is_Opened_At_The_Scan_Baud_Rate_8_Data_Bits_1_Stop_Bit)
{
    // A pseudo-terminal keeps no parity, whatever is set; the parity itself
    // is left to a real port.
    struct Case {
        int baud;
        int parity;
        speed_t speed;
    } cases[] = {{2400, 1, B2400}, {9600, 2, B9600}, {300, 0, B300}};
    for (const Case& c : cases) {
        Serial_Peer peer;
        ASSERT_TRUE(peer.Open());
        Serial_Transport t(peer.Slave_Path(), c.baud, c.parity, Scan_Timing::Compressed());
        ASSERT_TRUE(Done(t.Open())) << c.baud;
        // The port is open exclusively: a second open of it needs
        // CAP_SYS_ADMIN, the master side does not.
        termios tio{};
        ASSERT_TRUE(peer.Line_Settings(tio));
        EXPECT_EQ(cfgetospeed(&tio), c.speed) << c.baud;
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8)) << c.baud;
        EXPECT_EQ(tio.c_cflag & CSTOPB, 0u) << c.baud;
    }
    Serial_Transport missing(QStringLiteral("/dev/no-such-port"), 2400, 1, Scan_Timing::Compressed());
    EXPECT_TRUE(missing.Open().Text.startsWith(QStringLiteral("Cannot open the serial port /dev/no-such-port")));
}

}  // namespace
