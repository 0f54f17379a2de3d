/*
 * Runs whole M-Bus scans against a simulated gateway on loopback addresses and checks what the
 * scan finds, reports and sends. A test puts meters on the simulated bus, sets the scan parameters
 * and any hooks, and only then calls Run, which returns the outcome. Found, Meters and Reports
 * then give the results, and the simulator's log shows the datagrams in order. The On_Request and
 * After_Reply hooks let a test step in while the scan is under way, to stop it or to send stray
 * datagrams.
 */
#include "scan/Scan_Frames.h"
#include "support/scan/Scan_Fakes.h"
#include "support/scan/Sim_Scan.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

Sim_Meter Meter(uint8_t primary, uint32_t identification, std::vector<const char*> telegrams)
{
    return Sim_Meter::Of(primary, identification, telegrams);
}

// Meter 5 gives one telegram; meter 9 always announces more records (DIF 1F).
void Put_Meters_5_And_9(Bus_Model& bus)
{
    // One record: DIF 04 is a 32-bit integer, VIF 13 a volume, and the data is little endian, so
    // 2A 00 00 00 is the 42 expected in dato_A.
    bus.Meters.push_back(Meter(5, 0x11111105, {"04 13 2A 00 00 00"}));
    bus.Meters.push_back(
        Meter(9, 0x22222209,
              {"04 13 01 00 00 00 1F", "04 13 02 00 00 00 1F", "04 13 03 00 00 00 1F", "04 13 04 00 00 00 1F"}));
}

// Picks the short frames (10, C field, address, checksum, 16) to one address and returns their C
// fields in sending order. C field 40 is the link reset, not a request for data, and is left out.
// The size is tested first so that the indexes are valid.
std::vector<uint8_t> C_Fields_Of_REQ_UD2_To(const std::vector<QByteArray>& sent, uint8_t address)
{
    std::vector<uint8_t> c;
    for (const QByteArray& d : sent)
        if (d.size() == 5 && d[0] == '\x10' && static_cast<uint8_t>(d[2]) == address && d[1] != '\x40')
            c.push_back(static_cast<uint8_t>(d[1]));
    return c;
}

TEST(Gateway_Scan, Primary_Scan_Of_0_To_250_Finds_5_And_9_With_Three_Telegrams_Of_9)
{
    Sim_Scan s("127.0.0.21");
    ASSERT_TRUE(s.Sim.Bound());
    Put_Meters_5_And_9(s.Sim.Bus);
    // Meter 9 never stops announcing more records, so this limit ends its reading: its fourth
    // telegram must not appear in the values below.
    s.Params.Cut_After = 3;

    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, 1) << outcome.Error.toStdString();
    EXPECT_TRUE(outcome.Finished_Report);
    EXPECT_LT(s.Elapsed_Ms, 30000);

    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{5, 9}));
    const auto reports = s.Reports();
    // One report at the start, one for each address from 0 to 250, one at the end.
    ASSERT_EQ(reports.size(), 1u + 251u + 1u);
    EXPECT_EQ(reports.front().Kind, 1);
    EXPECT_EQ(reports.back().Kind, 3);
    EXPECT_EQ(reports.back().Scan_Kind, 1);

    const std::vector<QByteArray> sent = s.Sim.From_Program();
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0], QByteArray("Varnel_Enable_Analyzer_Mode"));
    EXPECT_EQ(sent[1], Hex("56 61 72 6E 65 6C 5F 53 5F 4D 3A 00 00 09 60 2C 02"));
    // Link reset to the broadcast address FF, sent before the first meter is asked. The checksum
    // is the low byte of the sum: 40 + FF = 13F gives 3F.
    EXPECT_EQ(sent[2], Hex("10 40 FF 3F 16"));
    // 7B and 5B differ in bit 20 hex, the frame count bit. It has to change from one telegram to
    // the next, since a meter repeats its last telegram when the bit stays the same.
    EXPECT_EQ(C_Fields_Of_REQ_UD2_To(sent, 9), (std::vector<uint8_t>{0x7B, 0x5B, 0x7B}));
    EXPECT_EQ(C_Fields_Of_REQ_UD2_To(sent, 5), (std::vector<uint8_t>{0x7B}));
    EXPECT_EQ(sent.back(), QByteArray("Varnel_Disable_Analyzer_Mode"));
    // 2400 is 0960 in hex, the 09 60 in the parameter command above.
    EXPECT_EQ(s.Sim.Line_Baud, 2400);
    EXPECT_EQ(s.Sim.Current_Mode, Gateway_Simulator::Mode::Normal);

    const auto meters = s.Meters();
    ASSERT_EQ(meters.size(), 2u);
    EXPECT_EQ(meters[0]->Primary_Addresss, 5);
    EXPECT_EQ(meters[0]->Secondary_Addresss, QStringLiteral("11111105"));
    ASSERT_EQ(meters[0]->List_Var.size(), 1u);
    EXPECT_EQ(meters[0]->List_Var[0]->dato_A, 42);
    EXPECT_EQ(meters[1]->Primary_Addresss, 9);
    std::vector<int> values;
    for (const TVariable_MBus* r : meters[1]->List_Var)
        values.push_back(r->dato_A);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));  // three telegrams, one meter
}

TEST(Gateway_Scan, Secondary_Scan_Finds_Both_Meters_Through_The_Collision_At_1FFFFFFF)
{
    Sim_Scan s("127.0.0.22", Roomy_Timing());
    ASSERT_TRUE(s.Sim.Bound());
    // The two numbers share their first six digits, so the selects from 1FFFFFFF to 123456FF match
    // both meters. Only the seventh digit parts them: 1234567F matches the first and 1234569F the
    // second.
    s.Sim.Bus.Meters.push_back(Meter(1, 0x12345678, {"04 13 11 00 00 00"}));
    s.Sim.Bus.Meters.push_back(Meter(2, 0x12345699, {"04 13 22 00 00 00"}));
    s.Params.Scan_Type = saSecondaryAddress;

    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, 1) << outcome.Error.toStdString();
    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{0x12345678, 0x12345699}));
    EXPECT_EQ(s.Reports().back().Kind, 3);
    EXPECT_EQ(s.Reports().back().Scan_Kind, 2);

    // The select of 1FFFFFFF was answered by both at once.
    const QByteArray select_1 = Build_Select_Secondary({1, -1, -1, -1, -1, -1, -1, -1}, false, 0);
    // The log holds both directions in order, so the answer to the select is the entry right after
    // it. Writing the bound as i + 1 < size keeps that entry in range and also holds for an empty
    // log. If the select was sent more than once, the last one decides.
    bool collided = false;
    for (size_t i = 0; i + 1 < s.Sim.Log.size(); ++i)
        if (s.Sim.Log[i].From_Program && s.Sim.Log[i].Bytes == select_1)
            collided = !s.Sim.Log[i + 1].From_Program && s.Sim.Log[i + 1].Bytes == Bus_Model::Collision();
    EXPECT_TRUE(collided);

    const auto meters = s.Meters();
    ASSERT_EQ(meters.size(), 2u);
    EXPECT_EQ(meters[0]->Secondary_Addresss, QStringLiteral("12345678"));
    EXPECT_EQ(meters[1]->Secondary_Addresss, QStringLiteral("12345699"));
    EXPECT_EQ(s.Sim.Current_Mode, Gateway_Simulator::Mode::Normal);
}

TEST(Gateway_Scan, Secondary_Search_Goes_Down_To_The_Last_Digit_And_Back_Up)
{
    // 12345678 and 12345679 collide on every digit but the last; 87654321
    // lies under another first digit. 12345679 gives two telegrams.
    Sim_Scan s("127.0.0.28", Roomy_Timing());
    s.Sim.Bus.Meters.push_back(Meter(1, 0x12345678, {"04 13 11 00 00 00"}));
    s.Sim.Bus.Meters.push_back(Meter(2, 0x12345679, {"04 13 21 00 00 00 1F", "04 13 22 00 00 00"}));
    s.Sim.Bus.Meters.push_back(Meter(3, 0x87654321, {"04 13 33 00 00 00"}));
    s.Params.Scan_Type = saSecondaryAddress;
    s.Params.Cut_After = 2;

    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, 1) << outcome.Error.toStdString();
    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{0x12345678, 0x12345679, 0x87654321}));
    // 253 addresses whichever meter is selected at the time, so the requests to all three come out
    // as one list: 7B for the first meter, 7B and 5B for the two telegrams of the second, 7B for
    // the third. The frame count bit starts afresh with each selected meter.
    EXPECT_EQ(C_Fields_Of_REQ_UD2_To(s.Sim.From_Program(), 253), (std::vector<uint8_t>{0x7B, 0x7B, 0x5B, 0x7B}));
    const auto meters = s.Meters();
    ASSERT_EQ(meters.size(), 3u);
    ASSERT_EQ(meters[1]->List_Var.size(), 2u);  // one record from each telegram
    EXPECT_EQ(meters[1]->List_Var[0]->dato_A, 0x21);
    EXPECT_EQ(meters[1]->List_Var[1]->dato_A, 0x22);
}

TEST(Gateway_Scan, Wrong_Answer_To_The_Line_Parameters_Gives_Result_2_And_Leaves_Analyzer_Mode)
{
    Sim_Scan s("127.0.0.23");
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // E of Error would become part of 0D.
    s.Sim.Params_Answer = QByteArray("\x0A\x0D"
                                     "Error!");
    const Scan_Outcome outcome = s.Run();
    EXPECT_EQ(outcome.Result, 2);
    EXPECT_FALSE(outcome.Finished_Report);
    // Not even the starting report is expected, so the line parameters must be settled before
    // reporting begins.
    EXPECT_TRUE(s.Reports().empty());
    EXPECT_EQ(s.Sim.From_Program().back(), QByteArray("Varnel_Disable_Analyzer_Mode"));
    EXPECT_EQ(s.Sim.Current_Mode, Gateway_Simulator::Mode::Normal);
}

TEST(Gateway_Scan, Abort_Closes_With_Up_To_Three_Disable_Commands_And_No_Finished_Report)
{
    Sim_Scan s("127.0.0.24");
    Put_Meters_5_And_9(s.Sim.Bus);
    // With two disable commands ignored, the third is the one that brings the gateway back to
    // normal mode.
    s.Sim.Ignore_Disable = 2;
    s.Sim.On_Request = [&](const QByteArray& d) {
        if (d == Build_REQ_UD2(20, 0, false, 0))
            s.Scan->Abort_Scan();
    };
    const Scan_Outcome outcome = s.Run();
    // An abort keeps the normal result 1; the Aborted flag and the absent finished report tell it
    // apart.
    EXPECT_EQ(outcome.Result, 1);
    EXPECT_TRUE(outcome.Aborted);
    EXPECT_FALSE(outcome.Finished_Report);
    EXPECT_FALSE(s.Scan->AbortScan());
    const auto sent = s.Sim.From_Program();
    const QByteArray disable("Varnel_Disable_Analyzer_Mode");
    // Must come before the next check, which reads the last three entries by iterator.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<QByteArray>(sent.end() - 3, sent.end()), (std::vector<QByteArray>(3, disable)));
    EXPECT_EQ(s.Sim.Current_Mode, Gateway_Simulator::Mode::Normal);
    for (const Scan_Progress& p : s.Reports())
        EXPECT_LE(p.Address, 20u);
}

TEST(Gateway_Scan, Datagrams_From_Another_Address_Or_Port_Or_Too_Long_Change_Nothing)
{
    Sim_Scan s("127.0.0.25", Roomy_Timing());
    s.Sim.Bus.Meters.push_back(Meter(5, 0x11111105, {"04 13 2A 00 00 00"}));
    // Not put on the bus: its telegram is well formed and fits address 7, so only the sender can
    // give it away.
    Sim_Meter stranger = Meter(7, 0x77777777, {"04 13 07 00 00 00"});
    QUdpSocket other_host;
    other_host.setProxy(QNetworkProxy::NoProxy);
    ASSERT_TRUE(other_host.bind(QHostAddress(QStringLiteral("127.0.0.26")), 0));
    QUdpSocket other_port;
    other_port.setProxy(QNetworkProxy::NoProxy);
    // Same host address as the simulator but a port chosen by the system, so the port alone
    // differs.
    ASSERT_TRUE(other_port.bind(QHostAddress(QStringLiteral("127.0.0.25")), 0));
    s.Sim.On_Request = [&](const QByteArray& d) {
        if (d != Build_REQ_UD2(7, 0, false, 0))
            return;
        other_host.writeDatagram(Bus_Model::Telegram(stranger, 0), s.Sim.Program_Address, s.Sim.Program_Port);
        other_port.writeDatagram(Bus_Model::Telegram(stranger, 0), s.Sim.Program_Address, s.Sim.Program_Port);
        s.Sim.Send_To_Program(QByteArray(3000, '\x68'));  // longer than any answer
    };
    s.Params.First_Address = 4;
    s.Params.Last_Address = 8;
    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, 1);
    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{5}));
    // One from the other host, one from the other port and one that is too long.
    EXPECT_EQ(outcome.Dropped, 3u);
    EXPECT_EQ(s.Meters().size(), 1u);
}

TEST(Gateway_Scan, Faulty_Answers_Of_One_Meter_Leave_The_Next_Meter_Found)
{
    struct Case {
        const char* what;
        void (*fault)(Sim_Meter&);
    } cases[] = {
        {"bad checksum", [](Sim_Meter& m) { m.Bad_Checksum = true; }},
        {"wrong length", [](Sim_Meter& m) { m.Cut_Short = true; }},
        {"answer lost", [](Sim_Meter& m) { m.Drop_Answers = 1; }},
        // Late past its time-out: it arrives while address 6 is asked and is not 6's answer.
        {"late answer", [](Sim_Meter& m) { m.Delay_Ms = Roomy_Timing().Req_UD2_Timeout(2400, false) + 15; }},
    };
    for (const Case& c : cases) {
        Sim_Scan s("127.0.0.27", Roomy_Timing());
        s.Sim.Bus.Meters.push_back(Meter(5, 0x11111105, {"04 13 2A 00 00 00"}));
        // back() is still meter 5 here; the fault has to be set before meter 6 is added.
        c.fault(s.Sim.Bus.Meters.back());
        s.Sim.Bus.Meters.push_back(Meter(6, 0x11111106, {"04 13 2B 00 00 00"}));
        s.Params.First_Address = 4;
        s.Params.Last_Address = 7;
        ASSERT_EQ(s.Run().Result, 1) << c.what;
        EXPECT_EQ(s.Found(), (std::vector<uint32_t>{6})) << c.what;
        const auto meters = s.Meters();
        ASSERT_EQ(meters.size(), 1u) << c.what;
        EXPECT_EQ(meters[0]->Primary_Addresss, 6) << c.what;
    }
}

TEST(Gateway_Scan, A_Burst_Of_1000_Junk_Datagrams_During_A_20_Address_Scan_Loses_No_Meter)
{
    // Around every REQ_UD2 the converter sends 50 datagrams of its own: what
    // no meter sends before the answer, and after a meter's answer line noise
    // as well. The pause lets the noise reach the socket before the next
    // address is asked; no meter sits right after another.
    Scan_Timing timing = Roomy_Timing();
    timing.Pause_Primary_Ms = 20;
    Sim_Scan s("127.0.0.29", timing);
    const std::vector<uint32_t> meters{3, 8, 12, 17};
    for (uint32_t a : meters)
        s.Sim.Bus.Meters.push_back(Meter(uint8_t(a), 0x11111100 + a, {"04 13 2A 00 00 00"}));
    // Well-formed datagrams that answer nothing: the single-character acknowledgement, gateway
    // texts, a request frame (checksum 7B + 05 = 80) and a telegram from meter 30, which lies
    // outside the scanned addresses 1 to 20.
    const std::vector<QByteArray> strays{Hex("E5"), Gateway_Text::Done(), Gateway_Text::No_Slave(),
                                         Hex("10 7B 05 80 16"),
                                         Bus_Model::Telegram(Meter(30, 0x30, {"04 13 2A 00 00 00"}), 0)};
    const std::vector<QByteArray> noise{Bus_Model::Collision(), Hex("68 FF"), QByteArray(40, '\x68'), Hex("00")};
    int junk = 0;
    // Gives -1 for a datagram that is not a request for data, which both hooks use to leave other
    // traffic alone.
    const auto address_of_REQ_UD2 = [](const QByteArray& d) {
        return d.size() == 5 && d[1] != '\x40' ? static_cast<int>(static_cast<uint8_t>(d[2])) : -1;
    };
    s.Sim.On_Request = [&](const QByteArray& d) {
        if (address_of_REQ_UD2(d) < 0)
            return;
        for (int i = 0; i < 10; ++i, ++junk)
            s.Sim.Send_To_Program(strays[size_t(i) % strays.size()]);
    };
    s.Sim.After_Reply = [&](const QByteArray& d) {
        const int address = address_of_REQ_UD2(d);
        if (address < 0)
            return;
        const bool meter = std::find(meters.begin(), meters.end(), uint32_t(address)) != meters.end();
        for (int i = 0; i < 40; ++i, ++junk)
            s.Sim.Send_To_Program(meter ? noise[size_t(i) % noise.size()] : strays[size_t(i) % strays.size()]);
    };
    s.Params.First_Address = 1;
    s.Params.Last_Address = 20;
    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, Result_Normal) << outcome.Error.toStdString();
    // 20 addresses with 10 datagrams before and 40 after the reply make 1000. The sum holds only
    // if each address is asked exactly once, which is why no meter here announces more records.
    EXPECT_EQ(junk, 1000);
    EXPECT_EQ(s.Found(), meters);
    EXPECT_EQ(s.Meters().size(), meters.size());
    EXPECT_EQ(s.Reports().size(), 1u + 20u + 1u);
}

TEST(Gateway_Scan, Stop_Ends_An_Endless_Chain_Of_Telegrams_With_Cut_After_At_Its_Most)
{
    // Meter 4 announces more records in every telegram, for ever.
    Sim_Scan s("127.0.0.30", Roomy_Timing());
    s.Sim.Bus.Meters.push_back(Meter(4, 0x11111104, {"04 13 01 00 00 00 1F", "04 13 02 00 00 00 1F"}));
    s.Params.First_Address = 3;
    s.Params.Last_Address = 250;
    // Set to its maximum so that Stop_Scan, not the telegram limit, is what ends the chain.
    s.Params.Cut_After = Cut_After_Most;
    int asked = 0;
    s.Sim.On_Request = [&](const QByteArray& d) {
        // The counter stands last in the condition, so only data requests to address 4 raise it,
        // and the test for exactly 5 calls Stop_Scan once.
        if (d.size() == 5 && d[1] != '\x40' && d[2] == '\x04' && ++asked == 5)
            s.Scan->Stop_Scan();
    };
    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, Result_Normal) << outcome.Error.toStdString();
    // Unlike an abort, a stop still ends with the finished report, and meter 4 is kept as found.
    EXPECT_TRUE(outcome.Finished_Report);
    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{4}));
    EXPECT_LE(outcome.Telegrams, 6);  // the telegram asked for when Stop came, at most one more
    EXPECT_EQ(s.Reports().size(), 1u + 2u + 1u);  // started, 3 and 4, finished
    EXPECT_EQ(s.Sim.Current_Mode, Gateway_Simulator::Mode::Normal);
}

}  // namespace
