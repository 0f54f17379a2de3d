#include "platform/Icmp_Echo.h"

#include <gtest/gtest.h>

namespace {
// Texts that name no address are refused before anything is sent or looked up.
TEST(Icmp_Echo, Texts_That_Are_No_Address_Fail_Without_A_Lookup)
{
    Icmp_Echo_Client client;
    for (const char* host : {"192.168.2.300", "1..2.3", "192.168.2.", "", " 127.0.0.1", "127.0.0.1 ", "a b.example", "host_name", "-x.example"}) {
        const int64_t start = client.Now_Ms();
        const Echo_Result r = client.Echo(QString::fromLatin1(host), "abc", 400);
        EXPECT_EQ(r.Result, Echo_Result::Error) << host;
        EXPECT_FALSE(r.Message.isEmpty()) << host;
        EXPECT_LT(client.Now_Ms() - start, 100) << host;
    }
}

TEST(Icmp_Echo, Loopback_Answers_With_The_Data_Sent)
{
    Icmp_Echo_Client client;
    const QByteArray data("abcdefghijklmnopqrstuvwa");
    const Echo_Result r = client.Echo(QStringLiteral("127.0.0.1"), data, 400);
    if (r.Result == Echo_Result::Error && r.Message.startsWith(QStringLiteral("No ICMP socket")))
        GTEST_SKIP() << "this system allows no ICMP socket to us: " << r.Message.toStdString();
    ASSERT_EQ(r.Result, Echo_Result::Reply) << r.Message.toStdString();
    EXPECT_EQ(r.Bytes_Received, data.size());
    // A second request is matched to its own reply.
    EXPECT_EQ(client.Echo(QStringLiteral("127.0.0.1"), data, 400).Result, Echo_Result::Reply);
}
}
