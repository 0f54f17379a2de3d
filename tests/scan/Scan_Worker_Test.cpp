/*
 * Runs the scan worker in its own thread and checks how a scan starts, refuses a second start,
 * closes and ends. The tests wait on logged reports, since Start_Scan returns before the scan is
 * over and a failure to open arrives later as an outcome. Some scans talk to a gateway simulator
 * living in the test's thread, which answers only while that thread handles events; others use a
 * fake transport. Closing leaves the thread alive but parked, and destroying it ends it.
 */
#include "scan/Scan_Frames.h"
#include "scan/TMBusScanDecode.h"
#include "scan/Udp_Transport.h"
#include "support/scan/Scan_Fakes.h"
#include "support/scan/Sim_Scan.h"

#include <QNetworkProxy>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Scan_Worker, A_Scan_That_Cannot_Start_Ends_With_Result_2_And_The_Reason)
{
    QUdpSocket holder;  // another program on the port
    holder.setProxy(QNetworkProxy::NoProxy);
    // Port 0 lets the system pick a free port. The socket must stay open until the loop ends, or
    // the port would no longer be busy.
    ASSERT_TRUE(holder.bind(QHostAddress(QStringLiteral("127.0.0.33")), 0));
    const uint16_t busy = holder.localPort();
    struct Case {
        const char* what;
        TMBusScanDecode::Transport_Factory factory;
        QString error_starts;
    } cases[] = {
        {"a transport that will not open",
         [](const Wired_Scan_Params&) {
             auto t = std::make_unique<Fake_Transport>();
             t->Open_Error = QStringLiteral("Cannot open the serial port /dev/none: gone");
             return t;
         },
         QStringLiteral("Cannot open the serial port /dev/none: gone")},
        {"a busy UDP port",
         [busy](const Wired_Scan_Params&) {
             return std::make_unique<Udp_Transport>(QStringLiteral("127.0.0.34"), 10000, QStringLiteral("127.0.0.33"),
                                                    busy);
         },
         QStringLiteral("Cannot open UDP port %1 on 127.0.0.33: ").arg(busy)},
        {"a transport that throws",
         [](const Wired_Scan_Params&) -> std::unique_ptr<Scan_Transport> {
             throw std::runtime_error("no sockets left");
         },
         QStringLiteral("The scan could not start: no sockets left")},
    };
    for (const Case& c : cases) {
        Scan_Thread thread(Scan_Timing::Compressed());
        TMBusScanDecode* scan = thread.Worker();
        scan->Set_Transport_Factory(c.factory);
        // The log is connected before the start so that no report is missed. Start_Scan still
        // returns true here: it takes the order, and the failure comes with the finish.
        Report_Log log(scan);
        ASSERT_TRUE(scan->Start_Scan({})) << c.what;
        ASSERT_TRUE(log.Wait_Finished(5000)) << c.what;
        const Scan_Outcome outcome = log.Finished.front();
        EXPECT_EQ(outcome.Result, Result_Failed) << c.what;
        EXPECT_TRUE(outcome.Start_Failed) << c.what;
        EXPECT_TRUE(outcome.Error.startsWith(c.error_starts)) << c.what << ": " << outcome.Error.toStdString();
        EXPECT_FALSE(scan->InScan()) << c.what;
        EXPECT_EQ(scan->Result(), Result_Failed) << c.what;
    }
}

}  // namespace

namespace {

TEST(Scan_Worker, A_Second_Start_While_Scanning_Is_Refused_And_Changes_Nothing)
{
    Sim_Scan s("127.0.0.31", Roomy_Timing());
    s.Sim.Bus.Meters.push_back({});
    s.Sim.Bus.Meters.back().Primary = 3;
    s.Sim.Bus.Meters.back().Telegrams = {Hex("04 13 2A 00 00 00")};
    s.Params.Last_Address = 5;
    ASSERT_TRUE(s.Scan->Start_Scan(s.Params));
    // Asks for a different kind of scan, so that a refused start which still changed the
    // parameters would show in Scan_Kind below.
    Wired_Scan_Params other = s.Params;
    other.Scan_Type = saSecondaryAddress;
    EXPECT_FALSE(s.Scan->Start_Scan(other));
    EXPECT_FALSE(s.Scan->Start_Scan_Wireless({}));
    ASSERT_TRUE(s.Log.Wait_Finished(30000));
    // Leaves time for a second finish to arrive, which would mean a refused scan ran after all.
    QTest::qWait(50);
    EXPECT_EQ(s.Log.Finished.size(), 1u);
    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{3}));
    EXPECT_EQ(s.Reports().front().Scan_Kind, 1);
}

TEST(Scan_Worker, Closing_The_Dialog_Aborts_And_Waits_For_The_Disable_Commands_Then_Parks)
{
    Sim_Scan s("127.0.0.32");
    ASSERT_TRUE(s.Scan->Start_Scan(s.Params));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.Log.Progress.size() >= 3; }, 10000));
    QElapsedTimer clock;
    clock.start();
    // The simulator shares this thread: the disable commands go unanswered
    // while the close waits, so all three are sent.
    EXPECT_TRUE(s.Thread->Close_Scan());
    EXPECT_LE(clock.elapsed(), s.Scan->Closing_Bound_Ms());
    EXPECT_FALSE(s.Scan->InScan());
    const QByteArray disable("Varnel_Disable_Analyzer_Mode");
    const auto disables = [&] {
        // One copy is held, because begin and end must come from the same container.
        const auto sent = s.Sim.From_Program();
        return std::count(sent.begin(), sent.end(), disable);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return disables() >= 3; }, 5000));  // the simulator reads them now
    EXPECT_EQ(disables(), 3);
    EXPECT_EQ(s.Sim.Current_Mode, Gateway_Simulator::Mode::Normal);
    ASSERT_TRUE(s.Log.Wait_Finished(1000));
    EXPECT_FALSE(s.Log.Finished.front().Finished_Report);

    // Parked: a scan started now waits until the dialog shows again.
    std::atomic<int> sent{0};
    // Written in the scan's thread and read in the test's, hence atomic.
    std::atomic<int> sent_at_mark{-1};
    s.Scan->Set_Transport_Factory([&](const Wired_Scan_Params&) {
        auto t = std::make_unique<Fake_Transport>();
        t->On_Send = [&](const QByteArray&, Fake_Transport&) { ++sent; };
        // Takes the count at a moment when an unparked scan would have sent already; it must still
        // be 0.
        Mark_After_The_First_Steps(s.Scan->Timing(), [&] { sent_at_mark = sent.load(); });
        return t;
    });
    ASSERT_TRUE(s.Scan->Start_Scan(s.Params));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent_at_mark.load() >= 0; }, 10000));
    EXPECT_EQ(sent_at_mark.load(), 0);
    s.Scan->Set_Event_Run(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sent.load() > 0; }, 5000));
    // The factory refers to sent and sent_at_mark, which are destroyed before s. The scan must
    // therefore be over before the test returns.
    s.Thread->Close_Scan();
}

TEST(Scan_Worker, The_Thread_Ends_Cleanly_While_A_Scan_Runs_And_While_Parked)
{
    {
        Sim_Scan s("127.0.0.33");
        ASSERT_TRUE(s.Scan->Start_Scan(s.Params));
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.Log.Progress.size() >= 2; }, 10000));
        QElapsedTimer clock;
        clock.start();
        s.Thread.reset();  // aborts, waits for the closing sequence, ends the thread
        EXPECT_LE(clock.elapsed(), Scan_Timing::Compressed().Closing_Bound_Ms(false) + 1000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.Sim.Current_Mode == Gateway_Simulator::Mode::Normal; }, 5000));
    }
    {
        // Closing with no scan running succeeds and parks the thread. The destructor must still
        // end it, or the test would hang at the closing brace.
        Scan_Thread parked(Scan_Timing::Compressed());
        EXPECT_TRUE(parked.Close_Scan());
    }
}

}  // namespace
