// The record decoder against real meter answers and an independent reference
// decoding of them (ARVENTO_REFERENCE_DIR/mbus-frames).

#include "scan/MBus_Records.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace {

const QString Frames_Dir = QStringLiteral(ARVENTO_REFERENCE_DIR "/mbus-frames");

QByteArray Read_Hex_Frame(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QByteArray::fromHex(file.readAll());
}

// A long frame 68 L L 68 C A CI ... CS 16 whose CI is 0x72: the record area
// lies after the 12-byte fixed data header, up to the checksum.
bool Record_Area(const QByteArray& frame, std::span<const uint8_t>& area)
{
    if (frame.size() < 21 || uint8_t(frame[0]) != 0x68 || uint8_t(frame[3]) != 0x68 || uint8_t(frame[6]) != 0x72 ||
        uint8_t(frame[1]) + 6 != frame.size() || uint8_t(frame[frame.size() - 1]) != 0x16)
        return false;
    area =
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(frame.constData()) + 19, size_t(frame.size() - 21));
    return true;
}

struct Reference_Record {
    QString Function;
    qint64 Storage = 0;
    std::optional<qint64> Tariff, Device;
    QString Unit, Quantity, Value;
};

// Read with a stream reader: a value of blanks only must stay as it is.
std::vector<Reference_Record> Read_Reference(const QString& path)
{
    std::vector<Reference_Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    QXmlStreamReader xml(&file);
    Reference_Record* r = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"DataRecord") {
            records.emplace_back();
            r = &records.back();
        } else if (r && name == u"Function") {
            r->Function = xml.readElementText();
        } else if (r && name == u"StorageNumber") {
            r->Storage = xml.readElementText().toLongLong();
        } else if (r && name == u"Tariff") {
            r->Tariff = xml.readElementText().toLongLong();
        } else if (r && name == u"Device") {
            r->Device = xml.readElementText().toLongLong();
        } else if (r && name == u"Unit") {
            r->Unit = xml.readElementText();
        } else if (r && name == u"Quantity") {
            r->Quantity = xml.readElementText();
        } else if (r && name == u"Value") {
            r->Value = xml.readElementText();
        }
    }
    return records;
}

// Our value is in the unit its description names; the reference gives base
// units. The factor that turns ours into the reference's.
double Factor_To_Reference(const QString& description)
{
    struct Unit_Factor {
        const char* Prefix;
        double Factor;
    };
    static const Unit_Factor factors[] = {
        {"Energy MWh", 1e6},
        {"Energy GJ", 1e9},
        {"Power MW", 1e6},
        {"Power GJ/h", 1e9},
        {"On Time Minutes", 60},
        {"On Time Hours", 3600},
        {"On Time Days", 86400},
        {"Operating Time Minutes", 60},
        {"Operating Time Hours", 3600},
        {"Operating Time Days", 86400},
        {"Averaging Duration Minutes", 60},
        {"Averaging Duration Hours", 3600},
        {"Averaging Duration Days", 86400},
        {"Actuality Duration Minutes", 60},
        {"Actuality Duration Hours", 3600},
        {"Actuality Duration Days", 86400},
    };
    for (const Unit_Factor& f : factors)
        if (description.startsWith(QLatin1String(f.Prefix)))
            return f.Factor;
    return 1;
}

const char* Function_Name(int f)
{
    static const char* names[] = {"Instantaneous value", "Maximum value", "Minimum value", "Value during error state"};
    return names[f & 3];
}

// Our date texts: "dd/mm/yy" or "dd/mm/yy hh:mm"; the reference's
// "yyyy-mm-dd" or "yyyy-mm-ddThh:mm:ssZ".
std::optional<std::string> Compare_Date(const QString& ours, const QString& reference)
{
    static const QRegularExpression our_form(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d+)(?: (\\d\\d):(\\d\\d))?$"));
    static const QRegularExpression ref_form(
        QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)(?:T(\\d\\d):(\\d\\d):\\d\\dZ)?$"));
    const auto a = our_form.match(ours);
    const auto b = ref_form.match(reference);
    if (!a.hasMatch() || !b.hasMatch())
        return "date form";
    if (a.captured(1).toInt() != b.captured(3).toInt() || a.captured(2).toInt() != b.captured(2).toInt() ||
        a.captured(3).toInt() % 100 != b.captured(1).toInt() % 100)
        return "date";
    if (a.captured(4).isEmpty() != b.captured(4).isEmpty())
        return "time present";
    if (!a.captured(4).isEmpty() &&
        (a.captured(4).toInt() != b.captured(4).toInt() || a.captured(5).toInt() != b.captured(5).toInt()))
        return "time";
    return std::nullopt;
}

bool Is_Reference_Number(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d{6}$"));
    return number.match(value).hasMatch();
}

// Differences from the reference that follow from how this program reads a
// record, by frame and index of the compared record.
struct Expected_Difference {
    const char* Frame;
    int Record;
    const char* Why;
};

const Expected_Difference Expected_Differences[] = {
    // The meter marks this type F time invalid (bit 7 of its first byte). The
    // reference then shows a zero date; this program reads no invalid bit and
    // shows the date and time as sent.
    {"REL-Relay-Padpuls2", 1, "type F time with its invalid bit set"},
    // VIFE 0x6F, "date (/time) of end of last", makes the 32-bit data a type F
    // date and time, which this program shows as such; the reference shows the
    // data as a number in the unit of the VIF.
    {"landis+gyr_ultraheat_t230", 19, "a date under VIFE 0x6F"},
    {"landis+gyr_ultraheat_t230", 20, "a date under VIFE 0x6F"},
    {"landis+gyr_ultraheat_t230", 21, "a date under VIFE 0x6F"},
    {"landis+gyr_ultraheat_t230", 22, "a date under VIFE 0x6F"},
};

const char* Expected_Why(const QString& frame, int record)
{
    for (const Expected_Difference& d : Expected_Differences)
        if (frame == QLatin1String(d.Frame) && record == d.Record)
            return d.Why;
    return nullptr;
}

}  // namespace

TEST(Reference_Frames, Records_Agree_With_The_Reference_Decoding)
{
    const QDir dir(Frames_Dir + QStringLiteral("/test-frames"));
    if (!dir.exists())
        GTEST_SKIP() << "no reference frames in " << Frames_Dir.toStdString();

    int frames = 0;
    int compared = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Name)) {
        const QString base = name.chopped(4);
        SCOPED_TRACE(base.toStdString());
        const QByteArray frame = Read_Hex_Frame(dir.filePath(name));
        std::span<const uint8_t> area;
        if (!Record_Area(frame, area)) {
            // A fixed data structure (CI 0x73) holds no data records.
            EXPECT_EQ(frame.size() > 6 ? uint8_t(frame[6]) : 0, 0x73) << "not a long frame with records";
            continue;
        }
        ++frames;

        TVariable_MBus_List ours;
        const int result = Decode_Data_Records(ours, int(area.size()) - 1, true, area, mtWired, u'.');
        std::vector<Reference_Record> reference;
        bool more_follow = false;
        for (const Reference_Record& r : Read_Reference(dir.filePath(base + QStringLiteral(".norm.xml")))) {
            // Our decoder ends at the maker's data and the "more records follow" mark.
            if (r.Function == QLatin1String("More records follow"))
                more_follow = true;
            if (r.Function == QLatin1String("Manufacturer specific") ||
                r.Function == QLatin1String("More records follow"))
                continue;
            reference.push_back(r);
        }
        EXPECT_EQ(result, more_follow ? 0 : 1);
        ASSERT_EQ(ours.size(), reference.size());

        for (size_t k = 0; k < ours.size(); ++k) {
            const TVariable_MBus& o = *ours[k];
            const Reference_Record& r = reference[k];
            SCOPED_TRACE(testing::Message() << "record " << k << " " << o.Desc_Type_Data().toStdString() << " = "
                                            << o.ValueStr().toStdString() << " / " << r.Quantity.toStdString() << " = "
                                            << r.Value.toStdString() << " " << r.Unit.toStdString());
            EXPECT_EQ(Function_Name(o.function_fild), r.Function.toStdString());
            EXPECT_EQ(o.storage_number, r.Storage);
            EXPECT_EQ(qint64(o.tarif), r.Tariff.value_or(0));
            EXPECT_EQ(qint64(o.device), r.Device.value_or(0));

            std::optional<std::string> difference;
            if (Is_Reference_Number(r.Value)) {
                bool ok = false;
                const double v = o.ValueStr().toDouble(&ok) * Factor_To_Reference(o.Desc_Type_Data());
                const double want = r.Value.toDouble();
                if (!ok)
                    difference = "not a number";
                else if (std::fabs(v - want) > 5e-7 + 1e-12 * std::fabs(want))
                    difference = "number";
            } else if (r.Value.contains(QRegularExpression(QStringLiteral("^\\d{4}-")))) {
                difference = Compare_Date(o.ValueStr(), r.Value);
            } else if (o.ValueStr() != r.Value) {
                difference = "text";
            }
            if (const char* why = Expected_Why(base, int(k))) {
                EXPECT_TRUE(difference.has_value()) << "expected to differ: " << why;
            } else {
                EXPECT_FALSE(difference.has_value()) << *difference;
            }
            ++compared;
        }
    }
    EXPECT_GT(frames, 30);
    EXPECT_GT(compared, 300);
}

// Damaged answers: the records before the damage stay, nothing after it is read.
TEST(Reference_Frames, Damaged_Frames_Keep_The_Records_Before_The_Damage)
{
    const QDir dir(Frames_Dir + QStringLiteral("/error-frames"));
    if (!dir.exists())
        GTEST_SKIP() << "no reference frames in " << Frames_Dir.toStdString();
    struct Case {
        const char* Frame;
        size_t Records;  // counted by hand from the frame
    };
    const Case cases[] = {
        {"premature_end_of_data2", 2},  // the third record lacks a data byte
        {"premature_end_of_dif2", 2},  // the telegram ends inside a DIFE chain
        {"premature_end_of_var_vif1", 3},  // a plain-text unit of 19 characters in 7 bytes
        {"too_long_var_vif", 3},  // a plain-text unit of 243 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frame);
        const QByteArray frame = Read_Hex_Frame(dir.filePath(QLatin1String(c.Frame) + QStringLiteral(".hex")));
        std::span<const uint8_t> area;
        ASSERT_TRUE(Record_Area(frame, area));
        TVariable_MBus_List records;
        EXPECT_EQ(Decode_Data_Records(records, int(area.size()) - 1, true, area, mtWired, u'.'), 1);
        EXPECT_EQ(records.size(), c.Records);
    }
}
