/*
 * Exercises the echo client and its reply parser from two sides. Echo_Reply_Data is fed packets
 * built by hand, so its rules on length, type, identifier and sequence number are checked without
 * a network. The client takes its name lookup as a callback, which lets a test record the names
 * asked for and choose the address given back. The tests that need an answer from loopback are
 * skipped, with the reason, where ICMP is forbidden.
 */
#include "platform/Icmp_Echo.h"
#include "support/Exact_Copy.h"
#include "support/Icmp_Permission.h"

#include <QStringList>
#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Texts that name no address are refused before anything is sent or looked up;
// a host name goes to the lookup, whose failure is the echo's.
TEST(Icmp_Echo, Texts_That_Are_No_Address_Fail_Without_A_Lookup)
{
    // Each name the lookup is asked for lands here, so a list still empty after the loop proves
    // the texts were refused earlier.
    QStringList looked_up;
    Icmp_Echo_Client client([&](const QString& name, QString* why) -> std::optional<uint32_t> {
        looked_up.append(name);
        *why = QStringLiteral("no such host: ") + name;
        return std::nullopt;
    });
    for (const char* host : {"192.168.2.300", "1..2.3", "192.168.2.", "", " 127.0.0.1", "127.0.0.1 ", "a b.example",
                             "host_name", "-x.example"}) {
        const Echo_Result r = client.Echo(QString::fromLatin1(host), "abc", 400);
        EXPECT_EQ(r.Result, Echo_Result::Error) << host;
        EXPECT_FALSE(r.Message.isEmpty()) << host;
    }
    EXPECT_TRUE(looked_up.isEmpty()) << looked_up.join(", ").toStdString();

    // Well formed as a host name, so it reaches the callback once, and the reason written through
    // why must come back unchanged as the message.
    const Echo_Result named = client.Echo(QStringLiteral("converter.example"), "abc", 400);
    EXPECT_EQ(named.Result, Echo_Result::Error);
    EXPECT_EQ(named.Message, QStringLiteral("no such host: converter.example"));
    EXPECT_EQ(looked_up, QStringList{"converter.example"});
}

// A received datagram is outside input: whatever its length or header says,
// nothing past its end is read and only our own reply counts.
TEST(Icmp_Echo, Only_A_Whole_Reply_To_Our_Request_Counts)
{
    const uint16_t id = 0x1234, seq = 7;
    // Builds the 8 header bytes, then the data. Identifier and sequence number go high byte first,
    // so 0x1234 becomes 0x12, 0x34. The checksum stays 0, and the cases that expect data are
    // accepted with it.
    const auto icmp = [](uint8_t type, uint16_t ident, uint16_t sequence, int data) {
        std::vector<uint8_t> b = {
            type, 0, 0, 0, uint8_t(ident >> 8), uint8_t(ident), uint8_t(sequence >> 8), uint8_t(sequence)};
        b.resize(b.size() + size_t(data), 'a');
        return b;
    };
    // The low four bits of the first byte give the header length in 4-byte words: 0x45 means 20
    // bytes, 0x46 means 24. 0x44 claims 16 but is padded to 20, so the claim alone is what the
    // parser must refuse.
    const auto ip = [](uint8_t version_ihl, std::vector<uint8_t> payload) {
        std::vector<uint8_t> b(size_t(version_ihl & 0x0F) * 4, 0);
        if (b.size() < 20)
            b.resize(20, 0);
        b[0] = version_ihl;
        b.insert(b.end(), payload.begin(), payload.end());
        return b;
    };
    const struct {
        const char* What;
        std::vector<uint8_t> Packet;
        bool Raw;
        std::optional<int> Data;
    } cases[] = {
        {"reply with data", icmp(0, 0, seq, 24), false, 24},
        {"reply without data", icmp(0, 0, seq, 0), false, 0},
        {"datagram socket: the system matched the identifier", icmp(0, 0x9999, seq, 3), false, 3},
        {"shorter than an ICMP header", {0, 0, 0, 0, 0, 0, 0}, false, std::nullopt},
        {"empty", {}, false, std::nullopt},
        {"our own request", icmp(8, 0, seq, 24), false, std::nullopt},
        {"another sequence number", icmp(0, 0, seq + 1, 24), false, std::nullopt},
        {"raw reply", ip(0x45, icmp(0, id, seq, 24)), true, 24},
        {"raw reply after IP options", ip(0x46, icmp(0, id, seq, 2)), true, 2},
        {"raw reply to another process", ip(0x45, icmp(0, id + 1, seq, 24)), true, std::nullopt},
        {"raw: shorter than an IP header", std::vector<uint8_t>(19, 0x45), true, std::nullopt},
        {"raw: header length below 20", ip(0x44, icmp(0, id, seq, 24)), true, std::nullopt},
        {"raw: header length past the end",
         std::vector<uint8_t>{0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         true, std::nullopt},
        {"raw: ICMP header cut short",
         [&] {
             // 20 + 8 bytes less one leaves 7 bytes after the IP header, one short of an ICMP
             // header.
             auto b = ip(0x45, icmp(0, id, seq, 0));
             b.pop_back();
             return b;
         }(),
         true, std::nullopt},
    };
    for (const auto& c : cases) {
        // A copy of exactly its size, so reading past it shows up under a sanitizer.
        const std::unique_ptr<uint8_t[]> exact = Exact_Copy(c.Packet);
        EXPECT_EQ(Echo_Reply_Data(exact.get(), c.Packet.size(), c.Raw, id, seq), c.Data) << c.What;
    }
}

TEST(Icmp_Echo, Loopback_Answers_With_The_Data_Sent)
{
    if (const auto why = Icmp_Forbidden())
        GTEST_SKIP() << *why;
    Icmp_Echo_Client client;
    const QByteArray data("abcdefghijklmnopqrstuvwa");
    const Echo_Result r = client.Echo(QStringLiteral("127.0.0.1"), data, 400);
    ASSERT_EQ(r.Result, Echo_Result::Reply) << r.Message.toStdString();
    // Counts the 24 data bytes alone, without the ICMP header.
    EXPECT_EQ(r.Bytes_Received, data.size());
    // A second request is matched to its own reply.
    EXPECT_EQ(client.Echo(QStringLiteral("127.0.0.1"), data, 400).Result, Echo_Result::Reply);
}

// The request goes to the address the lookup gave.
TEST(Icmp_Echo, A_Host_Name_Is_Pinged_At_Its_Looked_Up_Address)
{
    if (const auto why = Icmp_Forbidden())
        GTEST_SKIP() << *why;
    // The address is handed over in network byte order, hence htonl; the name itself is ignored.
    Icmp_Echo_Client client([](const QString&, QString*) -> std::optional<uint32_t> { return htonl(0x7F000001); });
    const Echo_Result r = client.Echo(QStringLiteral("converter.example"), "abc", 400);
    EXPECT_EQ(r.Result, Echo_Result::Reply) << r.Message.toStdString();
}
}  // namespace
