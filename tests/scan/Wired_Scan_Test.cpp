#include "scan/Scan_Frames.h"
#include "scan/Wired_Scan.h"
#include "support/scan/Converter_Bytes.h"
#include "support/scan/Scan_Fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One wired scan over a fake transport, stepped by hand with a fake clock
// that moves Step_Ms per step (the production loop period).
struct Stepped_Scan {
    static constexpr uint32_t Step_Ms = 40;
    Fake_Scan_Clock Clock{1000};
    Fake_Transport Transport;
    Scan_Link Link{Transport, Clock};
    Scan_Flags Flags;
    Recording_Sink Sink;
    Wired_Scan_Params Params;
    Scan_Timing Timing = Scan_Timing::Production();
    std::unique_ptr<Wired_Scan> Machine;

    // What reaches the socket before a step; the event loop hands it over
    // after the step, as when the step's timer comes first.
    std::function<void()> Before_Step;

    Stepped_Scan() { Params.IP_Address = QStringLiteral("127.0.0.1"); }
    void Start() { Machine = std::make_unique<Wired_Scan>(Params, Timing, Link, Flags, Sink); }
    void Step()
    {
        if (Before_Step)
            Before_Step();
        Machine->Step();
        Transport.Event_Loop();
        Clock.Advance(Step_Ms);
    }
    // Steps until the closing sequence has run; false when it never does.
    bool Run(int max_steps = 100000)
    {
        if (!Machine)
            Start();
        for (int i = 0; i < max_steps && !Machine->Done(); ++i)
            Step();
        return Machine->Done();
    }
};

TEST(Wired_Scan, Silent_Converter_Gives_Result_2_After_Three_Disable_Tries)
{
    Stepped_Scan s;
    ASSERT_TRUE(s.Run());
    const QByteArray disable(Converter_Bytes::Disable_Analyzer);
    EXPECT_EQ(s.Transport.Sent, (std::vector<QByteArray>{Converter_Bytes::Enable_Analyzer, disable, disable, disable}));
    EXPECT_EQ(s.Flags.Result.load(), 2);
    EXPECT_EQ(s.Machine->Outcome().Result, 2);
    EXPECT_FALSE(s.Machine->Outcome().Finished_Report);
    EXPECT_FALSE(s.Machine->Outcome().Error.isEmpty());
    EXPECT_TRUE(s.Sink.Reports.empty());
}

}  // namespace

namespace {

// A converter that switches to analyzer mode and takes the line
// parameters, then gives the meter at answer_address a telegram to every
// REQ_UD2 and an E5 to every SND_NKE and application reset.
void Answering_Converter(Stepped_Scan& s, uint8_t answer_address, QByteArray telegram)
{
    s.Transport.On_Send = [answer_address, telegram](const QByteArray& d, Fake_Transport& t) {
        if (d == Converter_Bytes::Enable_Analyzer)
            t.Answer(Converter_Bytes::Analyzer_Enabled);
        else if (d.startsWith("Varnel_S_M:"))
            t.Answer(Converter_Bytes::Done);
        else if (d == Converter_Bytes::Disable_Analyzer)
            t.Answer(Converter_Bytes::Analyzer_Disabled);
        else if (d.size() == 5 && static_cast<uint8_t>(d[2]) == answer_address)
            t.Answer(d[1] == '\x40' ? Hex("E5") : telegram);
        else if (d.size() > 5 && static_cast<uint8_t>(d[5]) == answer_address)
            t.Answer(Hex("E5"));
    };
}

// A secondary search over a line without meters, stepped until it waits for
// the answer to its first select (0FFFFFFF).
void Wait_For_The_First_Select(Stepped_Scan& s)
{
    s.Params.Scan_Type = saSecondaryAddress;
    Answering_Converter(s, 99, {});
    s.Start();
    while (s.Machine->Step_Scan() != 109)
        s.Step();
}

// Meter 5's telegram: one record, no more announced (hand-made, checksum 63 + 0x0F).
const char* Telegram_5 = "68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16";

std::vector<QByteArray> Frames_To(const std::vector<QByteArray>& sent, uint8_t a)
{
    std::vector<QByteArray> f;
    for (const QByteArray& d : sent)
        if ((d.size() == 5 && static_cast<uint8_t>(d[2]) == a) ||
            (d.size() > 5 && d[0] == '\x68' && static_cast<uint8_t>(d[5]) == a))
            f.push_back(d);
    return f;
}

TEST(Wired_Scan, Primary_Scan_Asks_Each_Address_After_Its_Pause_And_Reports_In_Order)
{
    Stepped_Scan s;
    s.Params.First_Address = 4;
    s.Params.Last_Address = 6;
    Answering_Converter(s, 5, Hex(Telegram_5));
    std::vector<uint32_t> sent_at;
    auto answer = s.Transport.On_Send;
    s.Transport.On_Send = [&](const QByteArray& d, Fake_Transport& t) {
        sent_at.push_back(s.Clock.Now_Ms());
        answer(d, t);
    };
    ASSERT_TRUE(s.Run());

    EXPECT_EQ(s.Transport.Sent,
              (std::vector<QByteArray>{"Varnel_Enable_Analyzer_Mode", Build_Gateway_Serial_Params(2400, 1),
                                       Hex("10 40 FF 3F 16"), Hex("10 7B 04 7F 16"), Hex("10 7B 05 80 16"),
                                       Hex("10 7B 06 81 16"), "Varnel_Disable_Analyzer_Mode"}));
    // A silent address costs its 500 ms pause and the 1802 ms time-out, and the four steps between.
    const uint32_t silent = sent_at[4] - sent_at[3];
    EXPECT_GE(silent, 500u + 1802u);
    EXPECT_LE(silent, 500u + 1802u + 4 * Stepped_Scan::Step_Ms);

    ASSERT_EQ(s.Sink.Reports.size(), 5u);
    const int expected[][3] = {{1, 0, 0}, {2, 4, 0}, {2, 5, 1}, {2, 6, 0}, {3, 0, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.Sink.Reports[i].Kind, expected[i][0]) << i;
        EXPECT_EQ(s.Sink.Reports[i].Address, static_cast<uint32_t>(expected[i][1])) << i;
        EXPECT_EQ(s.Sink.Reports[i].Found, expected[i][2]) << i;
        EXPECT_EQ(s.Sink.Reports[i].Scan_Kind, 1) << i;
    }
    ASSERT_EQ(s.Sink.Telegrams.size(), 1u);
    const Wired_Telegram& t = s.Sink.Telegrams[0];
    EXPECT_TRUE(t.New_Meter);
    EXPECT_EQ(t.Primary_Address, 5);
    EXPECT_EQ(t.Identification, 0x12345678u);
    EXPECT_EQ(t.Manufacturer, 0x4024);
    EXPECT_EQ(t.Version, 1);
    EXPECT_EQ(t.Medium, 7);
    EXPECT_EQ(t.Access_Number, 0x55);
    EXPECT_FALSE(t.More_Records);
    EXPECT_EQ(Secondary_Address_Text(t.Identification), QStringLiteral("12345678"));
    EXPECT_EQ(s.Machine->Outcome().Result, 1);
    EXPECT_TRUE(s.Machine->Outcome().Finished_Report);
}

TEST(Wired_Scan, A_Silent_Line_Takes_251_Times_Pause_And_Time_Out_At_Production_Timing)
{
    Stepped_Scan s;
    Answering_Converter(s, 99, {});
    const uint32_t start = s.Clock.Now_Ms();
    ASSERT_TRUE(s.Run());
    const uint32_t took = s.Clock.Now_Ms() - start;
    const uint32_t per_address = 500 + 1802;  // pause and REQ_UD2 time-out at 2400 baud
    EXPECT_GE(took, 251 * per_address);
    EXPECT_LE(took, 251 * (per_address + 4 * Stepped_Scan::Step_Ms) + 5000);  // and the converter's set-up
    EXPECT_EQ(s.Sink.Reports.size(), 1u + 251u + 1u);
}

TEST(Wired_Scan, Reset_And_SND_NKE_Go_Before_The_First_Telegram_Only)
{
    Stepped_Scan s;
    s.Params.First_Address = 5;
    s.Params.Last_Address = 5;
    s.Params.App_Reset = true;
    s.Params.App_Reset_Byte = 0x10;
    s.Params.SND_NKE = true;
    s.Params.Cut_After = 2;
    // Announces more records: 1F as its only record.
    Answering_Converter(s, 5, Hex("68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 1F 73 16"));
    ASSERT_TRUE(s.Run());
    EXPECT_EQ(Frames_To(s.Transport.Sent, 5),
              (std::vector<QByteArray>{Hex("68 04 04 68 73 05 50 10 D8 16"), Hex("10 40 05 45 16"),
                                       Hex("10 7B 05 80 16"), Hex("10 5B 05 60 16")}));
    ASSERT_EQ(s.Sink.Telegrams.size(), 2u);
    EXPECT_TRUE(s.Sink.Telegrams[0].New_Meter);
    EXPECT_FALSE(s.Sink.Telegrams[1].New_Meter);
    EXPECT_EQ(s.Sink.Telegrams[1].Meter_Index, s.Sink.Telegrams[0].Meter_Index);
    EXPECT_EQ(s.Sink.Telegrams[1].Telegram_Number, 1);
}

TEST(Wired_Scan, An_Answer_In_The_Same_Step_As_The_Time_Out_Wins)
{
    Stepped_Scan s;
    s.Params.First_Address = 5;
    s.Params.Last_Address = 5;
    Answering_Converter(s, 99, {});  // the converter answers, the meter is left to the test
    s.Start();
    while (s.Machine->Step_Scan() != 10 || s.Transport.Sent.size() < 4)
        s.Step();
    s.Clock.Advance(5000);  // far past the REQ_UD2 time-out
    s.Transport.Answer(Hex(Telegram_5));
    s.Machine->Step();
    ASSERT_EQ(s.Sink.Reports.size(), 2u);
    EXPECT_EQ(s.Sink.Reports[1].Found, 1);
}

TEST(Wired_Scan, A_Long_Frame_From_Another_Address_Is_No_Answer_To_The_Primary_Scan)
{
    Stepped_Scan s;
    s.Params.First_Address = 6;
    s.Params.Last_Address = 6;
    Answering_Converter(s, 6, Hex(Telegram_5));  // address 6 asked, A field 5 in the answer
    ASSERT_TRUE(s.Run());
    EXPECT_TRUE(s.Sink.Telegrams.empty());
    ASSERT_EQ(s.Sink.Reports.size(), 3u);
    EXPECT_EQ(s.Sink.Reports[1].Address, 6u);
    EXPECT_EQ(s.Sink.Reports[1].Found, 0);
}

TEST(Wired_Scan, Stop_Ends_The_Primary_Scan_At_The_Next_Address_With_The_Finished_Report)
{
    Stepped_Scan s;
    Answering_Converter(s, 99, {});
    s.Start();
    while (s.Sink.Reports.size() < 3)  // started, 0 and 1 done
        s.Step();
    s.Flags.Stop_Scan.store(true);
    ASSERT_TRUE(s.Run());
    EXPECT_EQ(s.Sink.Reports.size(), 4u);
    EXPECT_EQ(s.Sink.Reports.back().Kind, 3);
    EXPECT_EQ(s.Machine->Outcome().Result, 1);
    EXPECT_TRUE(s.Flags.Stop_Scan.load());  // left for the next start to clear
}

TEST(Wired_Scan, Stop_Ends_The_Secondary_Search_At_The_Next_Level_Without_The_Finished_Report)
{
    Stepped_Scan s;
    Wait_For_The_First_Select(s);
    s.Flags.Stop_Scan.store(true);
    ASSERT_TRUE(s.Run());
    ASSERT_EQ(s.Sink.Reports.size(), 1u);  // only the start
    EXPECT_FALSE(s.Machine->Outcome().Finished_Report);
    EXPECT_EQ(s.Transport.Sent.back(), Converter_Bytes::Disable_Analyzer);
}

TEST(Wired_Scan, Abort_During_A_Pause_Goes_Straight_To_The_Closing_Sequence)
{
    Stepped_Scan s;
    Answering_Converter(s, 99, {});
    s.Start();
    while (s.Transport.Sent.size() < 3)
        s.Step();
    const size_t sent = s.Transport.Sent.size();
    s.Step();  // inside the pause before REQ_UD2 to 0
    s.Flags.Abort_Scan.store(true);
    s.Step();
    EXPECT_GE(s.Machine->Step_Scan(), 200);
    ASSERT_TRUE(s.Run());
    EXPECT_EQ(s.Transport.Sent.size(), sent + 1);  // only the disable command
    EXPECT_FALSE(s.Flags.Abort_Scan.load());
    EXPECT_TRUE(s.Machine->Outcome().Aborted);
    EXPECT_TRUE(s.Sink.Reports.size() == 1);
}

TEST(Wired_Scan, Select_Answers_Move_The_Search)
{
    // After the select of 0FFFFFFF: where the search goes next.
    struct Case {
        const char* what;
        QByteArray answer;
        int next;
    } cases[] = {
        {"acknowledgement: read the meter", Hex("E5"), 124},
        {"NO_SLAVE: next digit", Converter_Bytes::No_Slave, 108},
        {"NO_SLAVE of another length: a collision", QByteArray("NO_SLAVE\x0A"), 110},
        {"garbage: a collision", Hex("C5 E5 F7"), 110},
    };
    for (const Case& c : cases) {
        Stepped_Scan s;
        Wait_For_The_First_Select(s);
        s.Transport.Answer(c.answer);
        s.Step();
        EXPECT_EQ(s.Machine->Step_Scan(), c.next) << c.what;
    }
}

TEST(Wired_Scan, Serial_Line_Sends_No_Converter_Commands)
{
    Stepped_Scan s;
    s.Transport.Serial = true;
    s.Params.First_Address = 5;
    s.Params.Last_Address = 5;
    ASSERT_TRUE(s.Run());
    EXPECT_EQ(s.Transport.Sent, (std::vector<QByteArray>{Hex("10 40 FF 3F 16"), Hex("10 7B 05 80 16")}));
    EXPECT_EQ(s.Machine->Outcome().Result, 1);
}

// A converter whose meter answers come a pass after the request, as over
// the network, and which sends other datagrams of its own around them.
struct Hostile_Converter {
    Stepped_Scan& S;
    QByteArray Last_Request;
    std::vector<QByteArray> Next_Pass;  // reaches the socket before the next step

    explicit Hostile_Converter(Stepped_Scan& s, uint8_t meter, QByteArray telegram,
                               std::function<std::vector<QByteArray>(const QByteArray& answer)> around)
        : S(s)
    {
        Answering_Converter(S, 99, {});  // the converter's commands; no meter answers at once
        S.Transport.On_Send = [this, meter, telegram, around, commands = S.Transport.On_Send](const QByteArray& d,
                                                                                              Fake_Transport& t) {
            Last_Request = d;
            commands(d, t);
            if (d.size() == 5 && static_cast<uint8_t>(d[2]) == meter && d[1] != '\x40')
                Next_Pass = around(telegram);
        };
        S.Before_Step = [this] {
            for (const QByteArray& d : Next_Pass)
                S.Transport.Receive(d);
            Next_Pass.clear();
        };
    }
};

const QByteArray Line_Noise = Hex("C5 E5 F7 00");

TEST(Wired_Scan, Hostile_Converter_Datagrams_Around_The_Answer)
{
    // Meter 5 of addresses 4 to 6; what the converter sends with its answer.
    struct Case {
        const char* what;
        std::function<std::vector<QByteArray>(const QByteArray&)> around;
        std::vector<uint32_t> found;
    } cases[] = {
        {"a datagram right after the answer",
         [](const QByteArray& a) {
             return std::vector{a, Line_Noise};
         },
         {5}},
        {"several after it",
         [](const QByteArray& a) {
             return std::vector{a, a, Line_Noise, Hex("E5")};
         },
         {5}},
        {"what no meter sends, before the answer",
         [](const QByteArray& a) {
             return std::vector{Hex("E5"),
                                Gateway_Text::Done(),
                                Gateway_Text::No_Slave(),
                                Hex("10 7B 05 80 16"),
                                QByteArray(),
                                Hex(Telegram_5).replace(5, 1, "\x09").replace(20, 1, "\x67"),
                                a};
         },
         {5}},
        {"a damaged answer first is still a damaged answer",
         [](const QByteArray& a) {
             return std::vector{Line_Noise, a};
         },
         {}},
    };
    for (const Case& c : cases) {
        Stepped_Scan s;
        s.Params.First_Address = 4;
        s.Params.Last_Address = 6;
        Hostile_Converter converter(s, 5, Hex(Telegram_5), c.around);
        ASSERT_TRUE(s.Run()) << c.what;
        std::vector<uint32_t> found;
        for (const Scan_Progress& r : s.Sink.Reports)
            if (r.Kind == 2 && r.Found == 1)
                found.push_back(r.Address);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(s.Sink.Telegrams.size(), c.found.size()) << c.what;
        EXPECT_EQ(s.Sink.Reports.size(), 5u) << c.what;
    }
}

TEST(Wired_Scan, Junk_Left_From_The_Last_Address_Is_No_Answer_To_The_Next)
{
    // Line noise from the exchange with address 4 is still arriving when
    // address 5 is asked.
    Stepped_Scan s;
    s.Params.First_Address = 4;
    s.Params.Last_Address = 5;
    Hostile_Converter converter(s, 5, Hex(Telegram_5), [](const QByteArray& a) { return std::vector{a}; });
    const auto answer_next_pass = s.Before_Step;
    s.Before_Step = [&] {
        if (converter.Last_Request == Build_REQ_UD2(4, 0, false, 0))
            s.Transport.Receive(Line_Noise);
        answer_next_pass();
    };
    ASSERT_TRUE(s.Run());
    ASSERT_EQ(s.Sink.Reports.size(), 4u);
    EXPECT_EQ(s.Sink.Reports[1].Found, 0);  // 4 got only noise
    EXPECT_EQ(s.Sink.Reports[2].Address, 5u);
    EXPECT_EQ(s.Sink.Reports[2].Found, 1);
    EXPECT_EQ(s.Sink.Telegrams.size(), 1u);
}

}  // namespace
