/*
 * Checks how a received datagram becomes a header and a list of records, for both radio modules.
 * Read_Wireless_Header finds the sender's identity and the signal strength;
 * Decode_Wireless_Payload then decrypts where needed, fills the caller's record list and reports
 * an outcome. The first tests use known telegrams with the right key, a wrong one or none, and
 * tables of small hand-written telegrams for single rules. The last two cut and damage telegrams
 * with fixed random seeds and compare the results with those of related input. The
 * wireless_fixtures helper Datagram turns hex text into a module's datagram.
 */
#include "scan/Wireless_Telegram.h"
#include "scan/fuzz/Wireless_Fuzz_Body.h"
#include "support/Exact_Copy.h"
#include "support/scan/Record_Compare.h"
#include "support/scan/Wireless_Fixtures.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

using namespace wireless_fixtures;

namespace {

// Starts out as Unchanged with no records, so a test sees only what the decoder itself reported
// and stored.
struct Reading {
    TWireless_Outcome Outcome = TWireless_Outcome::Unchanged;
    TVariable_MBus_List Records;
};

// Each call begins with an empty list. Tests about what happens to records already present call
// Decode_Wireless_Payload directly with a list of their own.
Reading Decode(const std::vector<uint8_t>& datagram, const TAES_Key* key, TRadioModule module = rmTelit)
{
    Reading r;
    r.Outcome = Decode_Wireless_Payload(datagram, module, key, r.Records, u'.');
    return r;
}

TEST(Wireless_Telegram, Mode_5_Telegram_Is_Encrypted_Until_Its_Key_Is_Given)
{
    const std::vector<uint8_t> datagram = Datagram(Mode_5);
    ASSERT_TRUE(Wireless_Length_Matches(datagram, rmTelit));
    const auto header = Read_Wireless_Header(datagram, rmTelit);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->C_Field, 0x44);
    EXPECT_EQ(header->CI, 0x8C);
    // There is no long header in this telegram, so the application address equals the link
    // layer's.
    EXPECT_EQ(header->LLA, Meter);
    EXPECT_EQ(header->ALA, Meter);
    EXPECT_EQ(header->RSSI, -82);

    const Reading without_key = Decode(datagram, nullptr);
    EXPECT_EQ(without_key.Outcome, TWireless_Outcome::Encrypted);
    EXPECT_TRUE(without_key.Records.empty());

    const Reading with_key = Decode(datagram, &Key);
    EXPECT_EQ(with_key.Outcome, TWireless_Outcome::Readable);
    EXPECT_EQ(Real_Values(with_key.Records), std::vector<std::string>{"12345"});
    EXPECT_EQ(datagram, Datagram(Mode_5)) << "the caller's datagram is left as it came";
}

TEST(Wireless_Telegram, Mode_5_With_A_Wrong_Key_Keeps_The_Records_Of_Before)
{
    Reading r = Decode(Datagram(Mode_5), &Key);
    ASSERT_EQ(Real_Values(r.Records).size(), 1u);
    // The list passed in still holds the record decoded above. A failed decryption must leave it
    // alone, so the last good values survive a wrong key.
    r.Outcome = Decode_Wireless_Payload(Datagram(Mode_5), rmTelit, &Wrong_Key, r.Records, u'.');
    EXPECT_EQ(r.Outcome, TWireless_Outcome::Encrypted);
    EXPECT_EQ(Real_Values(r.Records), std::vector<std::string>{"12345"});
}

TEST(Wireless_Telegram, Mode_7_Decrypts_Whatever_The_Length_Of_The_AFL)
{
    for (const QByteArray& telegram : {Mode_7_Short_AFL, Mode_7_Long_AFL}) {
        SCOPED_TRACE(telegram.toStdString());
        const std::vector<uint8_t> datagram = Datagram(telegram);
        const auto header = Read_Wireless_Header(datagram, rmTelit);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->ALA, Meter);
        EXPECT_EQ(Decode(datagram, nullptr).Outcome, TWireless_Outcome::Encrypted);
        const Reading r = Decode(datagram, &Key);
        EXPECT_EQ(r.Outcome, TWireless_Outcome::Readable);
        EXPECT_EQ(Real_Values(r.Records), std::vector<std::string>{"12345"});
        // A wrong key gives Unchanged in mode 7, whereas mode 5 reports Encrypted. Callers that
        // test for one outcome only will miss the other.
        EXPECT_EQ(Decode(datagram, &Wrong_Key).Outcome, TWireless_Outcome::Unchanged);
    }
}

// After the AFL a long header: the key is derived from its identification
// number, not from the link layer's (here a repeater's), so the same block
// opens.
TEST(Wireless_Telegram, Mode_7_With_A_Long_Header_Derives_The_Key_From_It)
{
    // The link layer names number 00000001 and the long header behind CI 72 names 12345678. The
    // AFL length 07 counts the bytes 0028 05 01000000, which is how the decoder gets to that CI.
    const std::vector<uint8_t> datagram = Datagram("44 1111 01000000 01 02 8C 20 34 90 07 0028 05 01000000 "
                                                   "72 78563412 2D2C 1B 07 2A 00 10 07 10 "
                                                   "29AA95DB01BBBEEB506A8DA87FE35DD5");
    const Reading r = Decode(datagram, &Key);
    EXPECT_EQ(r.Outcome, TWireless_Outcome::Readable);
    EXPECT_EQ(Real_Values(r.Records), std::vector<std::string>{"12345"});
}

TEST(Wireless_Telegram, Decrypts_Only_Announced_Blocks_That_Lie_Inside_The_Telegram)
{
    // The upper half of the byte before the mode is the number of 16-byte blocks: 10 announces
    // one, 20 two, 00 none. The edits work on the hex text, so the pattern must match the
    // fixture's spacing exactly; an edit that finds nothing leaves a valid telegram, which then
    // decodes and fails the test.
    QByteArray two_blocks = Mode_5;
    two_blocks.replace("2A 00 10 05", "2A 00 20 05");
    QByteArray none = Mode_5;
    none.replace("2A 00 10 05", "2A 00 00 05");
    QByteArray mode_7_two_blocks = Mode_7_Short_AFL;
    mode_7_two_blocks.replace("7A 2A 00 10 07", "7A 2A 00 20 07");
    QByteArray mode_7_none = Mode_7_Short_AFL;
    mode_7_none.replace("7A 2A 00 10 07", "7A 2A 00 00 07");
    // The block reaches into the module's trailing bytes.
    QByteArray cut = Mode_5;
    // Two hex characters are one byte, so the block is left with fifteen of its own bytes and a
    // sixteenth could only come from the module.
    cut.chop(2);
    for (const QByteArray& telegram : {two_blocks, none, mode_7_two_blocks, mode_7_none, cut}) {
        SCOPED_TRACE(telegram.toStdString());
        TVariable_MBus_List records;
        EXPECT_EQ(Decode_Wireless_Payload(Datagram(telegram), rmTelit, &Key, records, u'.'),
                  TWireless_Outcome::Encrypted);
    }
}

TEST(Wireless_Telegram, Only_Send_No_Reply_Telegrams_Long_Enough_For_Their_Identity_Are_Read)
{
    // Replaces the first two hex characters, the C field, in a copy of the fixture. The rest stays
    // valid, so the C field alone causes the refusal.
    const auto other_c = Datagram(QByteArray(Mode_5).replace(0, 2, "46"));
    EXPECT_FALSE(Read_Wireless_Header(other_c, rmTelit));
    // Address, CI and the signal strength and no more.
    std::vector<uint8_t> shortest = Datagram("44 " + Address + "7A", rmRadioCrafts);
    EXPECT_TRUE(Read_Wireless_Header(shortest, rmRadioCrafts));
    // The full datagram has 12 bytes: length, C field, eight of address, CI and signal strength.
    // Without byte 9 there are 11, one too few.
    shortest.erase(shortest.begin() + 9);
    EXPECT_FALSE(Read_Wireless_Header(shortest, rmRadioCrafts));
    // A long header needs bytes 11..18.
    EXPECT_FALSE(Read_Wireless_Header(Datagram("44 " + Address + "72 78563412 2D2C 1B", rmRadioCrafts), rmRadioCrafts));
    // The size limit holds by itself: one byte above the maximum is refused.
    EXPECT_FALSE(Read_Wireless_Header(std::vector<uint8_t>(Max_Wireless_Datagram + 1, 0x44), rmTelit));
}

TEST(Wireless_Telegram, Identity_Comes_From_The_Link_Layer_Or_The_Long_Header)
{
    // Differs from Meter in every field, so each case shows which of the two addresses was taken.
    const TWireless_Address repeater{0x1111, 0x00000001, 0x01, 0x02};
    const QByteArray repeater_address = "1111 01000000 01 02 ";
    struct Case {
        QByteArray Telegram;
        TWireless_Address ALA;
    };
    // CI 72 and 8E carry a long header, whose address wins over the link layer's. With 78, 79, 7A
    // and an 8D extension followed by 7A there is none, and the link layer's address stands.
    const Case cases[] = {
        {"44 " + repeater_address + "72 78563412 2D2C 1B 07 2A 00 00 00 01 16 05", Meter},
        {"44 " + Address + "72 78563412 2D2C 1B 07 2A 00 00 00 01 16 05", Meter},
        {"44 " + repeater_address + "8E 78563412 2D2C 1B 07 2A 00 00 00", Meter},
        {"44 " + repeater_address + "79 01 16 05", repeater},
        {"44 " + repeater_address + "78 01 16 05", repeater},
        {"44 " + repeater_address + "7A 2A 00 00 00 01 16 05", repeater},
        {"44 " + repeater_address + "8D 20 33 00000000 0000 7A 2A 00 00 00 01 16 05", repeater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Telegram.toStdString());
        const auto header = Read_Wireless_Header(Datagram(c.Telegram), rmTelit);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->ALA, c.ALA);
    }
}

TEST(Wireless_Telegram, Signal_Strength_Of_Each_Module)
{
    struct Case {
        TRadioModule Module;
        uint8_t Byte;
        int RSSI;
    };
    // The Telit values fit -byte - 2 kept in a signed byte: 0x50 is 80 and gives -82, while 0x7F
    // gives -129, which wraps to 127. The RadioCrafts values fit the signed byte halved towards
    // zero, plus 1: 0xB0 is -80 and gives -39, and 0xFF is -1 and gives 1.
    const Case cases[] = {
        {rmTelit, 0x50, -82},     {rmTelit, 0x00, -2},        {rmTelit, 0xFE, 0},
        {rmTelit, 0x7F, 127},     {rmRadioCrafts, 0xB0, -39}, {rmRadioCrafts, 0x01, 1},
        {rmRadioCrafts, 0xFF, 1}, {rmRadioCrafts, 0x80, -63}, {rmRadioCrafts, 0x7F, 64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wireless_RSSI(c.Byte, c.Module), c.RSSI) << int(c.Module) << " " << int(c.Byte);
        const auto header = Read_Wireless_Header(Datagram("44 " + Address + "78", c.Module, c.Byte), c.Module);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->RSSI, c.RSSI);
    }
}

TEST(Wireless_Telegram, Length_Of_Each_Module)
{
    EXPECT_TRUE(Wireless_Length_Matches(Datagram("44 " + Address + "78", rmTelit), rmTelit));
    EXPECT_TRUE(Wireless_Length_Matches(Datagram("44 " + Address + "78", rmRadioCrafts), rmRadioCrafts));
    // The same telegram is 13 bytes with length 10 from Telit and 12 bytes with length 11 from
    // RadioCrafts, so neither passes under the other module's rule.
    EXPECT_FALSE(Wireless_Length_Matches(Datagram("44 " + Address + "78", rmTelit), rmRadioCrafts));
    EXPECT_FALSE(Wireless_Length_Matches(Datagram("44 " + Address + "78", rmRadioCrafts), rmTelit));
    EXPECT_FALSE(Wireless_Length_Matches({}, rmTelit));
}

// A volume of 5 m3 after the headers; the records end before the module's
// trailing bytes, so none of those is read as a record.
TEST(Wireless_Telegram, Readable_Payloads_And_Their_Records)
{
    // Number, manufacturer, version and type of a long header; the rows add the access number,
    // status and configuration themselves.
    const QByteArray lh = "78563412 2D2C 1B 07 ";
    struct Case {
        QByteArray Telegram;
        bool Readable;
        std::vector<std::string> Values;
    };
    const std::vector<std::string> five{"5"};
    // No key is given here, so Readable means the payload is already plain. With an encryption
    // mode in the configuration, the plain payload is known by its leading 2F 2F; the same bytes
    // without them count as Encrypted. CI 79 is readable yet yields no values, and so does an AFL
    // behind an 8D extension. The record 01 16 05 is a one-byte integer in whole cubic metres,
    // hence 5.
    const Case cases[] = {
        {"7A 2A 00 00 00 01 16 05", true, five},
        {"7A 2A 00 10 05 2F 2F 01 16 05", true, five},
        {"7A 2A 00 10 05 01 16 05", false, {}},
        {"72 " + lh + "2A 00 00 00 01 16 05", true, five},
        {"72 " + lh + "2A 00 10 05 2F 2F 01 16 05", true, five},
        {"72 " + lh + "2A 00 10 05 01 16 05", false, {}},
        {"78 01 16 05", true, five},
        {"79 01 16 05", true, {}},
        {"8C 20 33 78 01 16 05", true, five},
        {"8C 20 33 79 01 16 05", true, {}},
        {"8C 20 33 7A 2A 00 00 00 01 16 05", true, five},
        {"8C 20 33 7A 2A 00 10 05 2F 2F 01 16 05", true, five},
        {"8C 20 33 72 " + lh + "2A 00 00 00 01 16 05", true, five},
        {"8C 20 33 72 " + lh + "2A 00 10 05 2F 2F 01 16 05", true, five},
        {"8C 20 34 90 07 0028 05 01000000 7A 2A 00 10 07 10 2F 2F 01 16 05", true, five},
        {"8C 20 34 90 02 0000 7A 2A 00 10 07 10 2F 2F 01 16 05", true, five},
        {"8C 20 34 90 07 0028 05 01000000 72 " + lh + "2A 00 10 07 10 2F 2F 01 16 05", true, five},
        {"8D 20 33 00000000 0000 78 01 16 05", true, five},
        {"8D 20 33 00000000 0000 7A 2A 00 00 00 01 16 05", true, five},
        {"8D 20 33 00000000 0000 72 " + lh + "2A 00 00 00 01 16 05", true, five},
        {"8D 20 33 00000000 0000 90 07 0028 05 01000000 7A 2A 00 10 07 10 2F 2F 01 16 05", true, {}},
        {"8E " + lh + "2A 00 00 00 01 16 05", false, {}},
        {"8F " + lh + "2A 00 00 00 01 16 05", false, {}},
    };
    // Each row runs with both modules because they append a different number of bytes, which moves
    // the point where the records must end.
    for (const TRadioModule module : {rmTelit, rmRadioCrafts}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Telegram.toStdString() + (module == rmTelit ? " Telit" : " RadioCrafts"));
            const std::vector<uint8_t> datagram = Datagram("44 " + Address + c.Telegram, module, 0x0F);
            const Reading r = Decode(datagram, nullptr, module);
            EXPECT_EQ(r.Outcome, c.Readable ? TWireless_Outcome::Readable : TWireless_Outcome::Encrypted);
            EXPECT_EQ(Real_Values(r.Records), c.Values);
        }
    }
}

TEST(Wireless_Telegram, A_Test_That_Needs_A_Byte_Past_The_Datagram_Fails)
{
    // CI 0x7A with the configuration word cut off: byte 14 is missing.
    const std::vector<uint8_t> cut = Datagram("44 " + Address + "7A 2A 00", rmRadioCrafts);
    // The access number is byte 11, the status byte 12 and the configuration bytes 13 and 14. Byte
    // 13 is already the module's signal strength here, so the size is asserted to keep the example
    // at this boundary.
    ASSERT_EQ(cut.size(), 14u);
    TVariable_MBus_List records;
    EXPECT_EQ(Decode_Wireless_Payload(cut, rmRadioCrafts, &Key, records, u'.'), TWireless_Outcome::Encrypted);
    // An AFL length pointing past the datagram.
    const std::vector<uint8_t> afl = Datagram("44 " + Address + "8C 20 34 90 F0 0028 05 01000000 7A", rmTelit);
    // The length F0 at byte 14 would put the next CI at 15 + 240 = 255, far beyond the 25 bytes
    // present. What cannot be checked counts as encrypted, not as readable.
    EXPECT_EQ(Decode_Wireless_Payload(afl, rmTelit, &Key, records, u'.'), TWireless_Outcome::Encrypted);
}

TEST(Wireless_Telegram, A_Second_Telegram_Replaces_The_Records)
{
    TVariable_MBus_List records;
    Decode_Wireless_Payload(Datagram("44 " + Address + "78 01 16 05 01 16 06"), rmTelit, nullptr, records, u'.');
    ASSERT_EQ(Real_Values(records), (std::vector<std::string>{"5", "6"}));
    // The list is passed in again without being cleared: a readable telegram replaces its content,
    // here two values by one, and does not append.
    Decode_Wireless_Payload(Datagram("44 " + Address + "78 01 16 07"), rmTelit, nullptr, records, u'.');
    EXPECT_EQ(Real_Values(records), std::vector<std::string>{"7"});
    // CI 79 is readable but gives no records, so the list ends up empty. That differs from a
    // failed decryption, which keeps the old records.
    Decode_Wireless_Payload(Datagram("44 " + Address + "79 01 16 07"), rmTelit, nullptr, records, u'.');
    EXPECT_TRUE(records.empty());
}

}  // namespace

namespace {

// A telegram without encryption (CI 7A, configuration 0000) carrying four
// records: a volume, a voltage, a temperature and an energy.
const QByteArray Plain_Header = "44 " + Address + "7A 2A 00 00 00 ";
// Four records of 6, 5, 3 and 6 bytes. 0x3039 is 12345 litres or 12.345 m3; 0x08FC is 2300 tenths
// of a volt or 230 V; FF is a signed -1 degree; the BCD digits 00012345 in kWh are 12345000 Wh.
const QByteArray Plain_Records = QByteArray::fromHex("04 13 39 30 00 00  02 FD 48 FC 08  01 5B FF  0C 06 45 23 01 00");

// The area is raw bytes while Datagram reads hex text, hence toHex. The length byte is built anew
// for each area, so a shortened area still forms a consistent datagram.
std::vector<uint8_t> Plain_Datagram(const QByteArray& area, TRadioModule module)
{
    return Datagram(Plain_Header + area.toHex(), module);
}

struct Handled {
    bool Header = false;
    TWireless_Outcome Outcome = TWireless_Outcome::Unchanged;
    TVariable_MBus_List Records;
};

// A datagram handled as the reception does: its header, then its payload.
Handled Handle(std::span<const uint8_t> datagram, TRadioModule module, const TAES_Key* key)
{
    Handled h;
    // A refused header ends the handling: the outcome stays Unchanged and the list empty, and the
    // payload decoder is not called.
    if (!Read_Wireless_Header(datagram, module))
        return h;
    h.Header = true;
    h.Outcome = Decode_Wireless_Payload(datagram, module, key, h.Records, u'.');
    return h;
}

::testing::AssertionResult Same_Handling(const Handled& a, const Handled& b)
{
    // The sizes are compared first because Starts_With alone would accept a shorter second list;
    // with equal sizes a matching start means equal lists.
    if (a.Header != b.Header || a.Outcome != b.Outcome || a.Records.size() != b.Records.size())
        return ::testing::AssertionFailure() << "header " << a.Header << " outcome " << int(a.Outcome) << ", "
                                             << a.Records.size() << " records against header " << b.Header
                                             << " outcome " << int(b.Outcome) << ", " << b.Records.size();
    return Starts_With(a.Records, b.Records);
}

}  // namespace

// The seed telegrams of the fuzz target, damaged at random and cut at every
// length, each in a heap buffer of its exact size, so that the sanitizers of
// the CI build see any read past the datagram. In every build: the datagram
// read from inside a longer buffer, whose bytes behind it differ, is handled
// the same, so nothing behind it is read.
TEST(Wireless_Telegram, Damaged_Telegrams)
{
    // The fixed seed makes each run use the same damage, so a failing round can be repeated.
    std::mt19937 random(3);
    for (const QByteArray& telegram : {Mode_5, Mode_7_Short_AFL, Mode_7_Long_AFL}) {
        for (const TRadioModule module : {rmTelit, rmRadioCrafts}) {
            const std::vector<uint8_t> datagram = Datagram(telegram, module);
            for (int round = 0; round < 2000; ++round) {
                // The first byte is for the fuzz body and not part of the telegram: bit 0 selects
                // RadioCrafts and bit 1 the key, which is set in odd rounds just as for Handle
                // below.
                std::vector<uint8_t> input{uint8_t((module == rmRadioCrafts ? 1 : 0) | (round % 2 ? 2 : 0))};
                input.insert(input.end(), datagram.begin(), datagram.end());
                // The first rounds, one per byte of the datagram, leave the content intact and
                // only cut it. Later rounds overwrite one to three bytes; the index starts at 1 to
                // spare the selecting byte.
                const int flips = size_t(round) < datagram.size() ? 0 : 1 + int(random() % 3);
                for (int k = 0; k < flips; ++k)
                    input[1 + random() % datagram.size()] = uint8_t(random());
                // While the round is below the datagram's size it is itself the length kept, so
                // each cut from 0 to size - 1 occurs once. After that the length is random and may
                // be the full one.
                input.resize(1 + (size_t(round) < datagram.size() ? size_t(round) : random() % (datagram.size() + 1)));
                const size_t n = input.size() - 1;
                const TAES_Key* key = round % 2 ? &Key : nullptr;
                std::vector<uint8_t> zeros(input.begin() + 1, input.end());
                // Must be copied before zeros grows: both then share the same n bytes and differ
                // only in the 64 behind them.
                std::vector<uint8_t> noise = zeros;
                zeros.resize(n + 64, 0x00);
                for (int k = 0; k < 64; ++k)
                    noise.push_back(uint8_t(random()));
                // The spans end at n, so a difference between the two results can only come from
                // bytes behind the datagram.
                ASSERT_TRUE(Same_Handling(Handle(std::span(zeros).first(n), module, key),
                                          Handle(std::span(noise).first(n), module, key)))
                    << "round " << round;
                // The exact copy is a temporary that lives until this call returns; its first byte
                // is the selecting one, so the size passed is n + 1.
                Fuzz_Wireless_One(Exact_Copy(input).get(), input.size());
            }
        }
    }
}

// A plain telegram cut or damaged in its records: the records before the cut
// or the first damaged byte are those of the whole telegram, and a cut never
// adds a record.
TEST(Wireless_Telegram, Damaged_Records_Keep_The_Records_Before_The_Damage)
{
    std::mt19937 random(5);
    for (const TRadioModule module : {rmTelit, rmRadioCrafts}) {
        SCOPED_TRACE(int(module));
        const Handled whole = Handle(Plain_Datagram(Plain_Records, module), module, nullptr);
        ASSERT_EQ(whole.Outcome, TWireless_Outcome::Readable);
        ASSERT_EQ(Real_Values(whole.Records), (std::vector<std::string>{"12.345", "230", "-1", "12345000"}));
        // Runs from an empty area to all 20 bytes. A cut inside a record must drop that record and
        // leave those before it: 8 bytes still give the volume, but not the voltage.
        for (qsizetype n = 0; n <= Plain_Records.size(); ++n) {
            const Handled part = Handle(Plain_Datagram(Plain_Records.first(n), module), module, nullptr);
            ASSERT_EQ(part.Outcome, TWireless_Outcome::Readable) << "cut at " << n;
            ASSERT_TRUE(Starts_With(whole.Records, part.Records)) << "cut at " << n;
        }
        for (int round = 0; round < 1000; ++round) {
            QByteArray damaged = Plain_Records;
            // Starts at the end and moves down to the lowest changed index. Bytes before it are
            // intact whatever the order of the changes, and a byte overwritten with its own value
            // does no harm.
            qsizetype first = damaged.size();
            const int changes = 1 + int(random() % 3);
            for (int k = 0; k < changes; ++k) {
                const qsizetype at = qsizetype(random() % damaged.size());
                damaged[at] = char(random());
                first = std::min(first, at);
            }
            const Handled h = Handle(Plain_Datagram(damaged, module), module, nullptr);
            // Cutting at the first change gives the records that lie wholly in intact bytes. The
            // damaged area may decode to others after them, so only the start of its list is
            // compared.
            const Handled before = Handle(Plain_Datagram(Plain_Records.first(first), module), module, nullptr);
            // The damage never touches the header, whose configuration says unencrypted, so the
            // telegram stays readable even when its records are nonsense.
            ASSERT_EQ(h.Outcome, TWireless_Outcome::Readable) << "round " << round;
            ASSERT_TRUE(Starts_With(h.Records, before.Records)) << "round " << round << ", first change at " << first;
        }
    }
}
