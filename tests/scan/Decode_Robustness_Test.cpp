// Randomised telegrams through the record decoder, each in a heap buffer of
// its exact size so that the sanitizers of the CI build see any read past it.

#include "scan/MBus_Records.h"
#include "scan/fuzz/Decode_Fuzz_Body.h"
#include "support/Exact_Copy.h"
#include "support/scan/Record_Compare.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>

namespace {

using Random = std::mt19937;

uint8_t Pick(Random& random, std::initializer_list<uint8_t> choices)
{
    return *(choices.begin() + random() % choices.size());
}

// A record that is mostly well formed: every structural part is present,
// with lengths and extension bits chosen to land near the limits.
void Append_Record(Random& random, std::vector<uint8_t>& out)
{
    const uint8_t dif = random() % 4 ? uint8_t(random()) : Pick(random, {0x0F, 0x1F, 0x2F, 0x8F, 0xCF});
    out.push_back(dif);
    if (dif & 0x80) {
        const int difes = 1 + int(random() % 13);
        for (int k = 0; k < difes; ++k)
            out.push_back(uint8_t((random() & 0x7F) | (k + 1 < difes ? 0x80 : 0)));
    }
    const uint8_t vif =
        random() % 3 ? uint8_t(random()) : Pick(random, {0x7C, 0xFC, 0xFB, 0xFD, 0xFF, 0x6D, 0x7E, 0xFE});
    out.push_back(vif);
    if ((vif & 0x7F) == 0x7C) {
        const int n = random() % 2 ? int(random() % 8) : 190 + int(random() % 5);
        out.push_back(uint8_t(n));
        for (int k = 0; k < n; ++k)
            out.push_back(uint8_t('A' + random() % 26));
    }
    if (vif & 0x80) {
        const int vifes = 1 + int(random() % 13);
        for (int k = 0; k < vifes; ++k)
            out.push_back(uint8_t((random() & 0x7F) | (k + 1 < vifes ? 0x80 : 0)));
    }
    int data = int(random() % 20);
    if ((dif & 0x0F) == 0x0D) {
        // Half the time a variable length whose data is there in full, or one
        // byte short or long: the long binary numbers and the reserved codes too.
        const uint8_t lvar = random() % 2 ? uint8_t(random())
                                          : Pick(random, {0xBF, 0xCF, 0xE8, 0xE9, 0xEF, 0xF0, 0xF4, 0xF5, 0xF6, 0xF7});
        out.push_back(lvar);
        if (random() % 2)
            data = std::max(0, Lvar_Data_Length(lvar) + int(random() % 3) - 1);
    }
    for (int k = 0; k < data; ++k)
        out.push_back(uint8_t(random()));
}

void Run_Exact(const std::vector<uint8_t>& input) { Fuzz_Decode_One(Exact_Copy(input).get(), input.size()); }

// The records of a record area, read as the fuzz body reads input[1..] under
// its flag byte (bit 0 wireless, bit 1 a limit past the end), from a buffer
// of exactly the area's size.
TVariable_MBus_List Decode(std::span<const uint8_t> area, uint8_t flags)
{
    const std::unique_ptr<uint8_t[]> copy = Exact_Copy(area);
    const int last = (flags & 2) ? int(area.size()) + 7 : int(area.size()) - 1;
    TVariable_MBus_List records;
    Decode_Data_Records(records, last, true, std::span<const uint8_t>(copy.get(), area.size()),
                        (flags & 1) ? mtWireless : mtWired, u'.');
    return records;
}

std::vector<std::vector<uint8_t>> Reference_Record_Areas()
{
    std::vector<std::vector<uint8_t>> areas;
    const QDir dir(QStringLiteral(ARVENTO_REFERENCE_DIR "/mbus-frames/test-frames"));
    for (const QString& name : dir.entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray frame = QByteArray::fromHex(file.readAll());
        if (frame.size() > 21 && uint8_t(frame[6]) == 0x72)
            areas.emplace_back(frame.begin() + 19, frame.end() - 2);
    }
    return areas;
}

}  // namespace

TEST(Decode_Robustness, Random_Record_Streams)
{
    Random random(7);
    for (int round = 0; round < 20000; ++round) {
        const uint8_t flags = uint8_t(random() & 3);  // not 4: whole telegrams
        std::vector<uint8_t> area;
        const int records = 1 + int(random() % 6);
        for (int k = 0; k < records; ++k)
            Append_Record(random, area);
        std::vector<uint8_t> input{flags};
        input.insert(input.end(), area.begin(), area.end());
        Run_Exact(input);

        // Cut at a random place.
        const size_t cut = random() % (area.size() + 1);
        ASSERT_TRUE(Starts_With(Decode(area, flags), Decode(std::span(area).first(cut), flags)))
            << "round " << round << ", cut at " << cut;
    }
}

// Decode_Record_Value on its own, with data shorter or longer than the data
// field asks for: what lies behind the data and the VIFEs it is given never
// reaches the record.
TEST(Decode_Robustness, Record_Values_Of_Any_Length)
{
    Random random(5);
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> input{4};
        const int n = 5 + int(random() % 24);
        for (int k = 0; k < n; ++k)
            input.push_back(uint8_t(random()));
        if (random() % 2)
            input[1] = Pick(random, {0x6C, 0x6D, 0x7C, 0xFC, 0xFB, 0xFD, 0x93});
        Run_Exact(input);

        // The fuzz body's reading of the same bytes: VIF, data field, LVAR,
        // nbyte, VIFE count, VIFEs, data.
        const std::span<const uint8_t> area = std::span(input).subspan(1);
        const size_t vifes = std::min<size_t>(area[4] % 12, area.size() - 5);
        const auto value_with_behind = [&](uint8_t behind) {
            std::vector<uint8_t> v(area.begin() + 5, area.begin() + 5 + qsizetype(vifes));
            std::vector<uint8_t> data(area.begin() + 5 + qsizetype(vifes), area.end());
            const size_t data_size = data.size();
            v.resize(vifes + 16, behind);
            data.resize(data_size + 64, behind);
            return Decode_Record_Value(area[0], vifes ? v[0] : 0, area[3], area[2], area[1] & 0x0F,
                                       std::span(data).first(data_size), std::span(v).first(vifes), u'.');
        };
        const TRecord_Value zeros = value_with_behind(0x00);
        for (const uint8_t behind : {uint8_t(0xFF), uint8_t(0x39), uint8_t(0x80)}) {
            const TRecord_Value other = value_with_behind(behind);
            ASSERT_EQ(zeros.ValueStr, other.ValueStr) << "round " << round;
            ASSERT_EQ(zeros.Desc_Type_Data, other.Desc_Type_Data) << "round " << round;
            ASSERT_EQ(zeros.type_data, other.type_data) << "round " << round;
            ASSERT_EQ(zeros.Type_Data_Vife, other.Type_Data_Vife) << "round " << round;
        }
    }
}

TEST(Decode_Robustness, Damaged_Real_Telegrams)
{
    const auto areas = Reference_Record_Areas();
    if (areas.empty())
        GTEST_SKIP() << "no reference frames";
    Random random(11);
    for (const auto& area : areas) {
        for (const uint8_t flags : {0, 1, 2, 3}) {
            const TVariable_MBus_List whole = Decode(area, flags);
            // Every cut of the record area.
            for (size_t n = 0; n <= area.size(); ++n) {
                std::vector<uint8_t> input{flags};
                input.insert(input.end(), area.begin(), area.begin() + qsizetype(n));
                Run_Exact(input);
                ASSERT_TRUE(Starts_With(whole, Decode(std::span(area).first(n), flags))) << "cut at " << n;
            }
        }
        // Random bytes changed: the records before the first change are those
        // of the undamaged telegram.
        for (int round = 0; round < 300; ++round) {
            const uint8_t flags = uint8_t(random() & 3);
            std::vector<uint8_t> damaged = area;
            size_t first = area.size();
            const int changes = 1 + int(random() % 4);
            for (int k = 0; k < changes; ++k) {
                const size_t at = random() % area.size();
                damaged[at] = uint8_t(random());
                first = std::min(first, at);
            }
            std::vector<uint8_t> input{flags};
            input.insert(input.end(), damaged.begin(), damaged.end());
            Run_Exact(input);
            ASSERT_TRUE(Starts_With(Decode(damaged, flags), Decode(std::span(area).first(first), flags)))
                << "round " << round << ", first change at " << first;
        }
    }
}

// Only Data[0..Last] counts: whatever lies behind it in the buffer changes
// nothing.
TEST(Decode_Robustness, Bytes_After_Last_Change_Nothing)
{
    Random random(13);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> area;
        const int records = 1 + int(random() % 4);
        for (int k = 0; k < records; ++k)
            Append_Record(random, area);
        std::vector<uint8_t> longer = area;
        for (int k = 0; k < 40; ++k)
            longer.push_back(uint8_t(random()));

        TVariable_MBus_List exact, within;
        const int last = int(area.size()) - 1;
        const int r1 = Decode_Data_Records(exact, last, false, area, mtWireless, u'.');
        const int r2 = Decode_Data_Records(within, last, false, longer, mtWireless, u'.');
        ASSERT_EQ(r1, r2);
        ASSERT_EQ(exact.size(), within.size()) << round;
        for (size_t k = 0; k < exact.size(); ++k) {
            ASSERT_EQ(exact[k]->totdati(), within[k]->totdati());
            ASSERT_EQ(exact[k]->VIFE(), within[k]->VIFE());
            ASSERT_EQ(exact[k]->ValueStr(), within[k]->ValueStr());
            ASSERT_EQ(exact[k]->Desc_Type_Data(), within[k]->Desc_Type_Data());
            ASSERT_TRUE(Same_Record(*exact[k], *within[k])) << round;
        }
    }
}

// The scan learns from the boundary walk alone whether a telegram announces
// more records, and how many it holds: it must say what the decoding says,
// whatever the stream and wherever it is cut. (The walk and the decoder ask
// at different points whether a record ends the records.)
TEST(Decode_Robustness, The_Walk_Counts_And_Tells_More_Records_As_The_Decoding_Does)
{
    Random random(11);
    int announced = 0;
    for (int round = 0; round < 5000; ++round) {
        std::vector<uint8_t> area;
        const int records = int(random() % 5);
        for (int k = 0; k < records; ++k)
            Append_Record(random, area);
        switch (random() % 3) {
        case 0:
            area.push_back(0x1F);  // more records follow
            break;
        case 1:
            area.push_back(0x0F);  // manufacturer data follows
            area.push_back(uint8_t(random()));
            break;
        default:
            break;
        }
        const size_t cut = (random() % 4 == 0) ? random() % (area.size() + 1) : area.size();
        const std::span<const uint8_t> data = std::span(area).first(cut);
        if (data.empty())
            continue;
        TVariable_MBus_List records_made;
        const int last = int(data.size()) - 1;
        const int decoded = Decode_Data_Records(records_made, last, true, data, mtWired, u'.');
        ASSERT_EQ(Data_Records_Result(last, data), decoded) << "round " << round;
        TVariable_MBus_List with_fillers;  // a wireless scan keeps the idle fillers, as the walk counts them
        Decode_Data_Records(with_fillers, last, true, data, mtWireless, u'.');
        ASSERT_EQ(size_t(Count_Data_Records(last, data)), with_fillers.size()) << "round " << round;
        announced += decoded == 0;
    }
    EXPECT_GT(announced, 0);  // the streams did announce more records
}
