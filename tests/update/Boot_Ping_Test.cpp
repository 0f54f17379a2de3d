/*
 * Drives Run_Ping with a scripted echo client instead of a real network, so replies, silence and
 * errors come in a chosen order and time is read from the client's own clock. The parameterized
 * cases check how the pattern of replies decides the outcome and after how many requests the run
 * stops. The single tests cover the ten-second limit and the early end on an error.
 */
#include "support/Fake_Echo_Client.h"
#include "update/Boot_Ping.h"

#include <gtest/gtest.h>

namespace {
struct Ping_Case {
    const char* Name;
    // Receives the request number counted from 0. Silence for n < 5 puts the two replies needed
    // for Found at n = 5 and 6, hence 7 requests.
    std::function<Echo_Result(int)> Script;
    Ping_Run::Outcome Expected;
    int Requests;  // 0: not checked
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Ping_Case; without it a failure prints raw bytes.
void PrintTo(const Ping_Case& c, std::ostream* out) { *out << c.Name; }

class Ping_Cases : public ::testing::TestWithParam<Ping_Case> { };

TEST_P(Ping_Cases, Outcome_Follows_The_Latest_Reply)
{
    Fake_Echo_Client client;
    client.Script = GetParam().Script;
    const Ping_Run run = Run_Ping(client, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(run.Result, GetParam().Expected);
    if (GetParam().Requests) {
        EXPECT_EQ(client.Requests, GetParam().Requests);
    }
    // The payload runs from a to w and starts again at a, 24 bytes in all.
    EXPECT_EQ(client.Last_Data, QByteArray("abcdefghijklmnopqrstuvwa"));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Ping_Cases,
    ::testing::Values(
        Ping_Case{"Every_Request_Answered", [](int) { return Fake_Echo_Client::Reply(); }, Ping_Run::Found, 2},
        Ping_Case{"Every_Other_Answered",
                  [](int n) { return n % 2 ? Fake_Echo_Client::Silence() : Fake_Echo_Client::Reply(); },
                  Ping_Run::Found, 3},
        // Answered once, then silent: the run goes on to the end and the last reply decides.
        Ping_Case{"Answered_Then_Silent",
                  [](int n) { return n == 0 ? Fake_Echo_Client::Reply() : Fake_Echo_Client::Silence(); },
                  Ping_Run::Not_Found, 0},
        // A reply that carries no data counts as none.
        Ping_Case{"Empty_Replies", [](int) { return Fake_Echo_Client::Reply(0); }, Ping_Run::Not_Found, 0},
        Ping_Case{"Silent_At_First_Then_Answering",
                  [](int n) { return n < 5 ? Fake_Echo_Client::Silence() : Fake_Echo_Client::Reply(); },
                  Ping_Run::Found, 7}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Boot_Ping, Silent_Host_Ends_Just_After_Ten_Seconds)
{
    Fake_Echo_Client client;
    const int64_t start = client.Clock_Ms;
    int between = 0;
    EXPECT_EQ(Run_Ping(client, QStringLiteral("192.168.2.205"), [&] { ++between; }).Result, Ping_Run::Not_Found);
    const int64_t took = client.Clock_Ms - start;
    // The 26th request goes out at 25 x 400 = 10,000 ms, which is not yet past the limit, so the
    // run may overshoot by up to one interval.
    EXPECT_GT(took, 10'000);
    EXPECT_LE(took, 10'000 + 400);
    EXPECT_EQ(client.Requests, 26);  // one every 400 ms
    EXPECT_EQ(between, client.Requests);
    EXPECT_EQ(client.Hosts.front(), QStringLiteral("192.168.2.205"));
}

TEST(Boot_Ping, Echo_Error_Ends_The_Run_At_Once)
{
    Fake_Echo_Client client;
    client.Script = [](int) { return Fake_Echo_Client::Failure(QStringLiteral("no such host")); };
    const Ping_Run run = Run_Ping(client, QStringLiteral("x"));
    EXPECT_EQ(run.Result, Ping_Run::Error);
    EXPECT_EQ(run.Message, QStringLiteral("no such host"));
    EXPECT_EQ(client.Requests, 1);
}
}  // namespace
