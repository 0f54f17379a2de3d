#include "scan/Scan_Frames.h"
#include "scan/Serial_Framer.h"
#include "scan/Serial_Transport.h"
#include "scan/Slave_MBus.h"
#include "scan/TMBusScanDecode.h"
#include "support/Done.h"
#include "support/scan/Scan_Fakes.h"
#include "support/scan/Serial_Peer.h"

#include "support/scan/Report_Log.h"
#include <QTest>
#include <QThread>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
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
        f.Line_Idle();
        EXPECT_EQ(f.Next(), Hex(noise)) << noise;
    }

    // Never more than an answer holds.
    Serial_Framer small(8);
    small.Add(QByteArray(20, '\x01'));
    small.Line_Idle();
    EXPECT_EQ(small.Next()->size(), 8);
    EXPECT_EQ(small.Dropped(), 12);

    // A run of answers longer than that in one read: each leaves room for the next.
    QByteArray run;
    for (int i = 0; i < 200; ++i)
        run += telegram;
    f.Add(run);
    int cut = 0;
    while (f.Next() == telegram)
        ++cut;
    EXPECT_EQ(cut, 200);
    EXPECT_EQ(f.Dropped(), 0);
}

// Every answer the framer gives, the idle gap included.
std::vector<QByteArray> Answers_Of(Serial_Framer& f)
{
    f.Line_Idle();
    std::vector<QByteArray> answers;
    while (auto a = f.Next())
        answers.push_back(*a);
    return answers;
}

TEST(Serial_Framer, No_Byte_Held_When_A_Request_Goes_Out_Becomes_Part_Of_An_Answer)
{
    const QByteArray telegram = Hex("68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16");
    struct Case {
        const char* what;
        QByteArray before;  // held when the request goes out
        QByteArray after;
        std::vector<QByteArray> answers;
    } cases[] = {
        {"line noise", Hex("C5 E5 F7 00"), telegram, {telegram}},
        {"the head of a late telegram, its tail after the request",
         telegram.first(9),
         telegram.sliced(9) + Hex("E5"),
         {Hex("E5")}},
        {"the head of a telegram that never ends", telegram.first(5), Hex("E5"), {Hex("E5")}},
        {"the start of a header that turns out broken",
         Hex("68 10"),
         Hex("E5 10 7B 05 80 16"),
         {Hex("E5"), Hex("10 7B 05 80 16")}},
        {"nothing: what follows the answer is kept in order",
         {},
         telegram + Hex("E5 C5 F7"),
         {telegram, Hex("E5"), Hex("C5 F7")}},
    };
    for (const Case& c : cases) {
        Serial_Framer f(Scan_Transport::Max_Answer_Bytes);
        f.Add(c.before);
        EXPECT_EQ(f.Next(), std::nullopt) << c.what;
        f.Mark_Before_Request();
        f.Add(c.after);
        EXPECT_EQ(Answers_Of(f), c.answers) << c.what;
    }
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

TEST(Serial_Scan, What_Arrived_Before_A_Request_Is_No_Answer_To_It)
{
    const QByteArray telegram = Hex("68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16");
    const QByteArray noise = Bus_Model::Collision();
    struct Case {
        const char* what;
        QByteArray before;
        bool read_by_the_loop;  // else it waits in the port's driver when the request goes out
        QByteArray after;
        std::vector<QByteArray> answers;
    } cases[] = {
        {"an acknowledgement the port has not handed over", Hex("E5"), false, {}, {}},
        {"noise left from the last address", noise, true, telegram, {telegram}},
        {"noise still in the driver", noise, false, telegram, {telegram}},
        {"the head of a late telegram", telegram.first(9), true, telegram.sliced(9) + Hex("E5"), {Hex("E5")}},
        {"nothing: answers kept in their order", {}, true, telegram + Hex("E5") + noise, {telegram, Hex("E5"), noise}},
    };
    for (const Case& c : cases) {
        Serial_Peer peer;
        ASSERT_TRUE(peer.Open());
        Scan_Timing timing = Scan_Timing::Compressed();
        timing.Serial_Idle_Min_Ms = 150;  // longer than the waits below: held bytes stay held
        Serial_Transport t(peer.Slave_Path(), 2400, 0, timing);
        ASSERT_TRUE(Done(t.Open())) << c.what;
        Steady_Scan_Clock clock;
        Scan_Link link(t, clock);
        ASSERT_TRUE(peer.Put(c.before)) << c.what;
        if (c.read_by_the_loop)
            QTest::qWait(30);
        else
            QThread::msleep(30);
        link.Send(Build_REQ_UD2(5, 0, false, 0), 2000);
        ASSERT_TRUE(peer.Put(c.after)) << c.what;
        QTest::qWait(timing.Serial_Idle_Gap(2400) * 3);
        std::vector<QByteArray> answers;
        while (link.Answer_Arrived())
            answers.push_back(link.Take_Answer());
        EXPECT_EQ(answers, c.answers) << c.what;
    }
}

// A primary scan of first to last at 2400 baud over the peer's line, by the
// worker in its own thread.
struct Serial_Scan_Run {
    std::shared_ptr<TScan_Lists> Lists = std::make_shared<TScan_Lists>();
    std::optional<Scan_Outcome> Outcome;  // none: the scan did not start or did not end
    std::vector<uint32_t> Found;  // the addresses reported found, in order
};

Serial_Scan_Run Run_Serial_Scan(const Serial_Peer& peer, const Scan_Timing& timing, int first, int last, int parity)
{
    Serial_Scan_Run run;
    Scan_Thread thread(timing);
    TMBusScanDecode* scan = thread.Worker();
    scan->Set_Result_Lists(run.Lists);
    Report_Log log(scan);
    Wired_Scan_Params p;
    p.Select_Hardware = shSerial;
    p.Com_Port = peer.Slave_Path();
    p.Baudrate = 2400;
    p.Parity = parity;
    p.First_Address = first;
    p.Last_Address = last;
    if (!scan->Start_Scan(p) || !log.Wait_Finished(60000))
        return run;
    run.Outcome = log.Finished.front();
    for (const Scan_Progress& r : log.Progress)
        if (r.Kind == 2 && r.Found == 1)
            run.Found.push_back(r.Address);
    return run;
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

    Scan_Timing timing = Roomy_Timing();
    timing.Serial_Idle_Min_Ms = 200;  // far longer than the pauses between the pieces
    const Serial_Scan_Run run = Run_Serial_Scan(peer, timing, 3, 7, 1);
    ASSERT_TRUE(run.Outcome);
    ASSERT_EQ(run.Outcome->Result, 1) << run.Outcome->Error.toStdString();
    EXPECT_EQ(run.Found, (std::vector<uint32_t>{5}));
    TScan_Lists::Locked l = run.Lists->Lock();
    ASSERT_EQ(l.Slave_MBus_List.size(), 1);
    EXPECT_EQ(l.Slave_MBus_List[0]->List_Var.size(), 1u);
    // No converter commands on the line: the broadcast SND_NKE, then one REQ_UD2 per address.
    ASSERT_EQ(peer.Requests.size(), 6u);
    EXPECT_EQ(peer.Requests[0], Hex("10 40 FF 3F 16"));
}

TEST(Serial_Scan, A_Primary_Scan_Over_A_Noisy_Line_Finds_Every_Meter)
{
    // Around every REQ_UD2 the line carries what no meter sends in answer
    // before the answer, and line noise after a meter's answer, still there
    // when the next address is asked: meters sit right after one another.
    Serial_Peer peer;
    ASSERT_TRUE(peer.Open());
    const std::vector<uint32_t> meters{3, 4, 8, 9, 10};
    for (uint32_t a : meters)
        peer.Bus.Meters.push_back(Sim_Meter::Of(uint8_t(a), 0x11111100 + a, {"04 13 2A 00 00 00"}));
    const auto address_of_REQ_UD2 = [](const QByteArray& d) {
        return d.size() == 5 && d[1] != '\x40' ? static_cast<int>(static_cast<uint8_t>(d[2])) : -1;
    };
    const QByteArray strays =
        Hex("E5 10 7B 05 80 16") + Bus_Model::Telegram(Sim_Meter::Of(30, 0x30, {"04 13 2A 00 00 00"}), 0);
    const QByteArray noise = Bus_Model::Collision() + Hex("68 FF 00");
    int noisy = 0;
    peer.Before_Answer = [&](const QByteArray& d) { return address_of_REQ_UD2(d) >= 0 ? strays : QByteArray(); };
    peer.After_Answer = [&](const QByteArray& d) {
        const int address = address_of_REQ_UD2(d);
        if (std::find(meters.begin(), meters.end(), uint32_t(address)) == meters.end())
            return QByteArray();
        ++noisy;
        return noise;
    };

    Scan_Timing timing = Roomy_Timing();
    timing.Serial_Idle_Min_Ms = 100;  // far longer than the pause before the next address
    const Serial_Scan_Run run = Run_Serial_Scan(peer, timing, 1, 12, 0);
    ASSERT_TRUE(run.Outcome);
    ASSERT_EQ(run.Outcome->Result, Result_Normal) << run.Outcome->Error.toStdString();
    EXPECT_EQ(noisy, int(meters.size()));
    EXPECT_EQ(run.Found, meters);
    EXPECT_EQ(run.Lists->Lock().Slave_MBus_List.size(), meters.size());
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
