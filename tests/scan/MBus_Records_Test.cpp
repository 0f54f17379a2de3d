#include "scan/MBus_Helpers.h"
#include "scan/MBus_Record_Value.h"
#include "scan/MBus_Records.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

std::vector<uint8_t> Bytes(const QByteArray& hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

struct Decoded {
    int Result = -1;
    TVariable_MBus_List Records;
};

Decoded Decode(const QByteArray& hex, TMBusType type = mtWired, QChar separator = u'.')
{
    const std::vector<uint8_t> data = Bytes(hex);
    Decoded d;
    d.Result = Decode_Data_Records(d.Records, int(data.size()) - 1, false, data, type, separator);
    return d;
}

std::string S(const QString& t) { return t.toStdString(); }

QByteArray Repeated(const char* hex_byte, int n) { return QByteArray(hex_byte).repeated(n); }

}  // namespace

// One record each: how the VIF, its VIFEs and the data turn into description,
// type codes and value text.
TEST(Decode_Record_Value, Worked_Examples)
{
    struct Case {
        const char* Record;
        const char* Desc;
        const char* Value;
        int Type_Data;  // as stored: -1 is 65535
        int Type_Data_Vife;
    };
    const Case cases[] = {
        {"04 13 39 30 00 00", "Volume m3", "12.345", 2, 0},
        {"0C 06 45 23 01 00", "Energy Wh", "12345000", 0, 0},
        {"01 5B FF", "Flow Temperature \u00B0C", "-1", 12, 0},
        {"02 FD 48 FC 08", "Electric Units Volts", "230", 19, 38},
        {"04 93 3B 39 30 00 00", "Volume m3 - Accumulation Only if Positive Contributions (Forward Flow Contribution)",
         "12.345", 2, 95},
        {"04 6D 2E 0A 1E 34", "Time Point Date and Time (Type F)", "30/04/24 10:46", 20, 0},
        {"06 6D 1E 2D 6A 1E 34 00", "Time Point Extended Date and Time Point (Type I)", "Wednesday 30/04/24 10:45:30",
         20, 0},
        {"06 6D 1E 2D 0A 1E 34 00", "Time Point Extended Date and Time Point (Type I)", "30/04/24 10:45:30", 20, 0},
        {"02 6C 1E 34", "Time Point Date (Type G)", "30/04/24", 20, 0},
        {"03 6D 1E 2D 0A", "Time Point Extended Time Point (Type J)", "10:45:30", 20, 0},
        {"04 FB 85 3E 39 30 00 00", "Apparent Energy kVAh - Value at Base Conditions", "123450", 19, 138},
        {"01 FB 06 05", "Reserved", "5", 19, 0},
        {"01 93 10 05", "Volume m3 - Reserved", "0.005", 2, 0},
        // An extension table entry without an index lets a later VIFE give one.
        {"01 FB 86 3B 05", "Reserved - Accumulation Only if Positive Contributions (Forward Flow Contribution)", "5",
         19, 95},
        // The first index given stays.
        {"01 FD 97 3B 05",
         "Error Flag (Binary) - Accumulation Only if Positive Contributions (Forward Flow Contribution)", "5", 19, 18},
        // The phase after the combinable VIFE 0x7C.
        {"02 FD C8 FC 01 FC 08", "Electric Units Volts - At Phase L1", "230", 19, 38},
        {"02 FD C8 FC 10 FC 08",
         "Electric Units Volts - Accumulation of abs. Value for Both Positive and Negative Contribution (Absolute "
         "Count)",
         "230", 19, 38},
        // Dates under combinable VIFEs, for types G and F only.
        {"04 93 6F 2E 0A 1E 34", "Volume m3 - Date(/Time) of End of Last", "30/04/24 10:46", 2, 102},
        {"03 93 6F 2E 0A 1E", "Volume m3 - Date(/Time) of End of Last", "1968.686", 2, 102},
        // A date VIF with a date VIFE: the date once.
        {"04 ED 6A 2E 0A 1E 34", "Time Point Date and Time (Type F) - Date(/Time) of Begin of First", "30/04/24 10:46",
         20, 102},
        // Multiplicative corrections scale; their exponents add up.
        {"04 93 70 39 30 00 00", "Volume m3 - Moltiplicative Correction Factor: 10^(-6)", "1.2345E-5", 2, 103},
        {"04 93 FD 77 39 30 00 00",
         "Volume m3 - Multiplicative Cerrection Factor: 10^(3) - Moltiplicative Correction Factor: 10^(1)", "123450", 2,
         105},
        {"05 16 00 00 C8 41", "Volume m3", "25", 2, 0},
        {"07 16 01 02 03 04 05 06 07 08", "Volume m3", "5.78437695752307E17", 2, 0},
        {"01 7F 05", "Manufacturer Specific", "5", -1, 0},
        {"01 6F 05", "", "5", -1, 0},
        {"01 22 05", "On Time Hours", "5", 4, 0},
        {"04 78 15 CD 5B 07", "Fabrication No", "123456789", 23, 0},
        // Signs of the odd widths.
        {"03 16 FF FF FF", "Volume m3", "-1", 2, 0},
        {"03 16 00 00 80", "Volume m3", "-8388608", 2, 0},
        {"03 16 FF FF 7F", "Volume m3", "8388607", 2, 0},
        {"06 16 FF FF FF FF FF FF", "Volume m3", "-1", 2, 0},
        {"06 16 00 00 00 00 00 80", "Volume m3", "-140737488355328", 2, 0},
        {"06 16 FF FF FF FF FF 7F", "Volume m3", "140737488355327", 2, 0},
        // BCD, negative with a high nibble F in the last byte.
        {"0B 16 12 34 F5", "Volume m3", "-53412", 2, 0},
        {"09 16 99", "Volume m3", "99", 2, 0},
        {"0E 16 01 00 00 00 00 F0", "Volume m3", "-1", 2, 0},
        {"0D 16 C3 45 23 01", "Volume m3", "12345", 2, 0},
        {"0D 16 D2 45 23", "Volume m3", "-2345", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Record);
        const Decoded d = Decode(c.Record);
        ASSERT_EQ(d.Records.size(), 1u);
        const TVariable_MBus& r = *d.Records[0];
        EXPECT_EQ(S(r.Desc_Type_Data()), c.Desc);
        EXPECT_EQ(S(r.ValueStr()), c.Value);
        EXPECT_EQ(r.type_data, uint16_t(c.Type_Data));
        EXPECT_EQ(r.Type_Data_Vife, c.Type_Data_Vife);
    }
}

// A type F date and time whose invalid bit (bit 7 of the minute byte) is set
// is marked as a value that cannot be trusted, and still shows its fields.
TEST(Decode_Record_Value, Invalid_Dates_Are_Marked)
{
    struct Case {
        const char* Record;
        const char* Value;
        bool Invalid;
    };
    const Case cases[] = {
        {"04 6D AE 0A 1E 34", "30/04/24 10:46", true},
        {"04 93 6F AE 0A 1E 34", "30/04/24 10:46", true},  // a date by its VIFE
        {"04 6D 2E 0A 1E 34", "30/04/24 10:46", false},
        {"04 6D 6E 0A 1E 34", "30/04/24 10:46", false},  // bit 6 is no invalid bit
        {"02 6C 1E 34", "30/04/24", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Record);
        const Decoded d = Decode(c.Record);
        ASSERT_EQ(d.Records.size(), 1u);
        EXPECT_EQ(S(d.Records[0]->ValueStr()), c.Value);
        EXPECT_EQ(d.Records[0]->errata, c.Invalid);
        EXPECT_EQ(S(d.Records[0]->sterror()), c.Invalid ? "Invalid date and time" : "");
    }
}

// The value texts against Qt's own general number form with 15 digits, the
// form they had when Qt made them: the same text for numbers of every size.
TEST(Decode_Record_Value, Number_Texts_Match_The_General_Form)
{
    auto qt_form = [](double value) {
        if (value == 0)
            value = 0;
        QString text = QString::number(value, 'g', 15);
        const qsizetype e = text.indexOf(u'e');
        if (e >= 0)
            text = text.left(e) + u'E' + QString::number(text.mid(e + 1).toInt());
        return text.replace(u'.', u',');
    };
    std::mt19937_64 random(20261226);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  12.345,
                                  1e15,
                                  999999999999999.0,
                                  1e-4,
                                  1e-5,
                                  5e-5,
                                  0.1,
                                  1.0 / 3,
                                  2e300,
                                  -2e-300,
                                  123456789012345678.0,
                                  1e14,
                                  1e16,
                                  0.00012,
                                  1e21,
                                  5.78437695752307E17};
    for (int k = 0; k < 20000; ++k) {
        const uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
        // And numbers as meters send them: integers scaled by a power of ten.
        const int64_t raw = int64_t(random() >> (random() % 64));
        values.push_back(double(raw) / std::pow(10.0, int(random() % 13)));
        values.push_back(double(int32_t(raw)) * std::pow(10.0, int(random() % 7)));
    }
    // A number exactly halfway between two 15-digit texts rounds to the even
    // one, as C's printf does; Qt rounds it up. Those are checked apart.
    auto is_tie = [](double v) {
        char digits[80];
        const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(v), std::chars_format::scientific, 60);
        const std::string all(digits, std::find(digits, end.ptr, 'e'));  // "d.ddd..."
        const std::string rest = all.substr(1).erase(0, 1);  // the digits after the first
        return rest.size() > 15 && rest[14] == '5' && rest.find_first_not_of('0', 15) == std::string::npos;
    };
    for (double v : values) {
        if (is_tie(v))
            continue;
        ASSERT_EQ(S(Value_Number_Text(v, u',')), S(qt_form(v))) << v;
    }
    // Scaled integers as records give them (64-bit data under a volume VIF,
    // exponents -6 to +1): the same text as the general form of the double.
    for (int k = 0; k < 20000; ++k) {
        const int n = int(random() % 8);
        const int64_t raw = int64_t(random()) >> (random() % 64);
        QByteArray record = "07 " + QByteArray::number(0x10 + n, 16);
        for (int b = 0; b < 8; ++b)
            record += ' ' + QByteArray::number(uint8_t(uint64_t(raw) >> (8 * b)), 16).rightJustified(2, '0');
        const int e = n - 6;
        double v = double(raw);
        if (e < 0)
            v /= std::pow(10.0, -e);
        else
            v *= std::pow(10.0, e);
        if (is_tie(v))
            continue;
        const Decoded d = Decode(record, mtWired, u',');
        ASSERT_EQ(d.Records.size(), 1u);
        ASSERT_EQ(S(d.Records[0]->ValueStr()), S(qt_form(v))) << raw << " e" << e;
    }
    EXPECT_EQ(S(Value_Number_Text(749926094405316.5, u'.')), "749926094405316");
    EXPECT_EQ(S(Value_Number_Text(749926094405317.5, u'.')), "749926094405318");
    EXPECT_EQ(S(Value_Number_Text(0.5, u'.')), "0.5");
}

// Where the standard and the literal reading of the record differ, the value
// follows the standard; texts and codes stay.
TEST(Decode_Record_Value, Values_Follow_The_Standard)
{
    struct Case {
        const char* Record;
        const char* Desc;
        const char* Value;
        int Type_Data_Vife;
    };
    const Case cases[] = {
        // An additive correction constant is an offset in the VIF's unit: it
        // does not scale the value.
        {"04 93 78 39 30 00 00", "Volume m3 - Additive Correction Constant: 10^(-3) * Unit of VIF", "12.345", 104},
        {"04 93 7B 39 30 00 00", "Volume m3 - Additive Correction Constant: 10^(0) * Unit of VIF", "12.345", 104},
        // After VIFE 0x7F the VIFEs are the maker's: 0x70 is no correction here.
        {"04 93 FF 70 39 30 00 00", "Volume m3 - Next VIFEs and Data of This Block Are Manufacturer Specific", "12.345",
         107},
        // A number under a plain-text unit shows the number ("%RH", x 10^-2).
        {"02 FC 03 48 52 25 74 D4 11", "Vif in following String - Moltiplicative Correction Factor: 10^(-2)", "45.64",
         103},
        // A variable-length text shows its characters, last sent first, under
        // any VIF.
        {"0D FD 0B 06 35 33 32 44 56 52", "Parameter Set Identification", "RVD235", 6},
        {"0D 7C 03 41 42 43 05 33 32 31 20 44", "Vif in following String", "D 123", 0},
        // A variable-length binary number is a signed integer (1 to 8 bytes).
        {"0D 13 E2 39 30", "Volume m3", "12.345", 0},
        {"0D 16 E3 FE FF FF", "Volume m3", "-2", 0},
        {"0D 16 E8 01 00 00 00 00 00 00 80", "Volume m3", "-9.22337203685478E18", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Record);
        const Decoded d = Decode(c.Record);
        ASSERT_EQ(d.Records.size(), 1u);
        EXPECT_EQ(S(d.Records[0]->Desc_Type_Data()), c.Desc);
        EXPECT_EQ(S(d.Records[0]->ValueStr()), c.Value);
        EXPECT_EQ(d.Records[0]->Type_Data_Vife, c.Type_Data_Vife);
    }
    const Decoded unit = Decode("02 FC 03 48 52 25 74 D4 11");
    EXPECT_EQ(S(unit.Records[0]->VIF_ASCII()), "%RH");
    EXPECT_EQ(unit.Records[0]->type_data, 21);
    EXPECT_EQ(unit.Records[0]->casovif, 101);
    EXPECT_EQ(unit.Records[0]->vifvalue, -1);
}

TEST(Decode_Record_Value, Value_Text_Takes_The_Given_Separator)
{
    EXPECT_EQ(S(Decode("04 13 39 30 00 00", mtWired, u',').Records[0]->ValueStr()), "12,345");
    struct Case {
        double Value;
        const char* Text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {-0.0, "0"},
        {1.5e-6, "1.5E-6"},
        {0.0001, "0.0001"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {2.0 / 3, "0.666666666666667"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(Value_Number_Text(c.Value, u'.')), c.Text) << c.Value;
}

// The structure of a record: DIF, DIFEs, VIF, VIFEs and data, and their texts.
TEST(Decode_Data_Records, Record_Structure)
{
    {
        const Decoded d = Decode("04 13 10 27 00 00");
        ASSERT_EQ(d.Records.size(), 1u);
        const TVariable_MBus& r = *d.Records[0];
        EXPECT_EQ(r.storage_number, 0);
        EXPECT_EQ(S(r.totdati()), "10270000");
        EXPECT_EQ(r.dato_A, 10000);
        EXPECT_EQ(r.dato_B, 0);
        EXPECT_EQ(S(r.DIF()), "$04");
        EXPECT_EQ(S(r.DIFE()), "");
        EXPECT_EQ(r.numdife, 0);
        EXPECT_EQ(r.dimension, 4);
        EXPECT_EQ(r.nbyte, 4);
        EXPECT_EQ(S(r.DataFieldStr()), "32 Bit Integer");
        EXPECT_EQ(S(r.descdim()), "32 Bit Integer");
        EXPECT_EQ(S(r.FunctionFieldStr()), "Istantaneous value");
        EXPECT_EQ(r.VIF, 0x13);
        EXPECT_EQ(r.vifvalue, 0x13);
        EXPECT_EQ(r.casovif, 0);
        EXPECT_FALSE(r.Is_BCD);
        EXPECT_TRUE(r.Real_Wireless_Var);
        EXPECT_TRUE(r.Enable);
        EXPECT_FALSE(r.datagiorno().isEmpty());
        EXPECT_FALSE(r.tempo().isEmpty());
    }
    struct Case {
        const char* Record;
        int64_t Storage;
        uint32_t Tariff;
        uint16_t Device;
        const char* Dife;
        int Function;
        const char* Function_Text;
    };
    const Case cases[] = {
        {"84 10 13 10 27 00 00", 0, 1, 0, "$10 ", 0, "Istantaneous value"},
        {"C4 01 13 10 27 00 00", 3, 0, 0, "$01 ", 0, "Istantaneous value"},
        {"41 13 05", 1, 0, 0, "", 0, "Istantaneous value"},
        // Second DIFE: storage bits 5..8, tariff bits 2..3, device bit 1.
        {"D1 8F 73 13 05", 0x7F, 0x0C, 0x2, "$8F $73 ", 1, "Maximum value"},
        {"A1 40 13 05", 0, 0, 1, "$40 ", 2, "Minimum value"},
        {"B1 00 13 05", 0, 0, 0, "$00 ", 3, "Value during error state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Record);
        const Decoded d = Decode(c.Record);
        ASSERT_EQ(d.Records.size(), 1u);
        const TVariable_MBus& r = *d.Records[0];
        EXPECT_EQ(r.storage_number, c.Storage);
        EXPECT_EQ(r.tarif, c.Tariff);
        EXPECT_EQ(r.device, c.Device);
        EXPECT_EQ(S(r.DIFE()), c.Dife);
        EXPECT_EQ(r.numdife, int(std::string(c.Dife).size() / 4));
        EXPECT_EQ(r.function_fild, c.Function);
        EXPECT_EQ(S(r.FunctionFieldStr()), c.Function_Text);
    }

    // VIFE texts and the extension codes.
    const Decoded fd = Decode("02 FD C8 FC 01 FC 08");
    EXPECT_EQ(S(fd.Records[0]->VIFE()), "$C8 $FC $01 ");
    EXPECT_EQ(fd.Records[0]->PrinVIFE, 0xC8);
    EXPECT_EQ(fd.Records[0]->vifvalue, 0xC8);
    EXPECT_EQ(fd.Records[0]->casovif, 1);
    const Decoded fb = Decode("01 FB 06 05");
    EXPECT_EQ(fb.Records[0]->casovif, 2);
    EXPECT_EQ(fb.Records[0]->vifvalue, 0x06);
    EXPECT_EQ(Decode("01 FF 00 05").Records[0]->casovif, 100);
    EXPECT_EQ(Decode("01 7B 05").Records[0]->vifvalue, -1);

    // Past byte 7 the data keep adding into dato_B.
    const Decoded wide = Decode("0D 16 0A 01 02 03 04 05 06 07 08 10 20");
    EXPECT_EQ(wide.Records[0]->dato_A, 0x04030201);
    EXPECT_EQ(wide.Records[0]->dato_B, 0x08070605 + 0x2010);
    EXPECT_EQ(S(wide.Records[0]->totdati()), "01020304050607081020");

    const Decoded bcd = Decode("0B 16 12 34 F5");
    EXPECT_TRUE(bcd.Records[0]->Is_BCD);
    EXPECT_EQ(S(bcd.Records[0]->DataFieldStr()), "6 Digit BCD");
    EXPECT_EQ(S(bcd.Records[0]->descdim()), "6 digit BCD");
}

// Variable length: the LVAR ranges and their boundaries.
TEST(Decode_Data_Records, Variable_Length_Boundaries)
{
    struct Case {
        int Lvar;
        int Bytes;
        const char* Data_Field_Str;
        const char* Desc_Dim;
        bool Errata;
    };
    const Case cases[] = {
        {0, 0, "Variable Length - ASCII String with 0characters", "Variable length: ASCII string with 0 characters",
         false},
        {191, 191, "Variable Length - ASCII String with 191characters",
         "Variable length: ASCII string with 191 characters", false},
        {192, 0, "Variable Length - Positive BCD Number with 0 digits",
         "Variable length: Positive BCD number with 0 *2 digits", false},
        {0xC3, 3, "Variable Length - Positive BCD Number with 6 digits",
         "Variable length: Positive BCD number with 3 *2 digits", false},
        {207, 15, "Variable Length - Positive BCD Number with 30 digits",
         "Variable length: Positive BCD number with 15 *2 digits", false},
        {208, 0, "Variable Length - Negative BCD Number with 0 digits",
         "Variable length: Negative BCD number with 0 *2 digits", false},
        {223, 15, "Variable Length - Negative BCD Number with 30 digits",
         "Variable length: Negative BCD number with 15 *2 digits", false},
        {224, 0, "Variable Length - Binary Number with 0 Bytes", "Variable length: Binary number with 0 bytes", false},
        {239, 15, "Variable Length - Binary Number with 15 Bytes", "Variable length: Binary number with 15 bytes",
         false},
        // 0xF0..0xF4: binary numbers of 4 x (LVAR - 0xEC) bytes; 0xF5, 0xF6: of 48 and 64.
        {0xF0, 16, "Variable Length - Binary Number with 16 Bytes", "Variable length: Binary number with 16 bytes",
         false},
        {0xF1, 20, "Variable Length - Binary Number with 20 Bytes", "Variable length: Binary number with 20 bytes",
         false},
        {0xF4, 32, "Variable Length - Binary Number with 32 Bytes", "Variable length: Binary number with 32 bytes",
         false},
        {0xF5, 48, "Variable Length - Binary Number with 48 Bytes", "Variable length: Binary number with 48 bytes",
         false},
        {0xF6, 64, "Variable Length - Binary Number with 64 Bytes", "Variable length: Binary number with 64 bytes",
         false},
        {0xF7, 0, "Variable Length - Reserved", "Variable length: Reserved", true},
        {0xFA, 0, "Variable Length - Reserved", "Variable length: Reserved", true},
        {251, 0, "Variable Length - Reserved", "Variable length: Reserved", true},
        {255, 0, "Variable Length - Reserved", "Variable length: Reserved", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lvar);
        // The record, then one more that must start right after its data.
        const QByteArray hex =
            "0D 16 " + QByteArray::number(c.Lvar, 16).rightJustified(2, '0') + Repeated(" 31", c.Bytes) + " 01 16 07";
        const Decoded d = Decode(hex);
        ASSERT_EQ(d.Records.size(), 2u);
        const TVariable_MBus& r = *d.Records[0];
        EXPECT_EQ(r.nbyte, c.Bytes);
        EXPECT_EQ(S(r.DataFieldStr()), c.Data_Field_Str);
        EXPECT_EQ(S(r.descdim()), c.Desc_Dim);
        EXPECT_EQ(r.errata, c.Errata);
        EXPECT_EQ(S(r.sterror()), c.Errata ? "Non analizabile" : "");
        EXPECT_EQ(S(d.Records[1]->ValueStr()), "7");
    }
    // A text of 191 characters is the value; numbers of more than 9 BCD bytes
    // are 0; a binary number of more than 8 bytes shows its hexadecimal digits,
    // the most significant byte (the last one sent) first.
    EXPECT_EQ(Decode("0D 16 BF" + Repeated(" 31", 191)).Records[0]->ValueStr(), QString(191, u'1'));
    EXPECT_EQ(S(Decode("0D 16 CA" + Repeated(" 11", 10)).Records[0]->ValueStr()), "0");
    EXPECT_EQ(S(Decode("0D 16 E9 01 02 03 04 05 06 07 08 09").Records[0]->ValueStr()), "090807060504030201");
    EXPECT_EQ(S(Decode("0D 16 EC 0C 0B 0A 09 08 07 06 05 04 03 02 01").Records[0]->ValueStr()),
              "0102030405060708090A0B0C");
    EXPECT_EQ(S(Decode("0D 16 F0 FF" + Repeated(" 00", 14) + " 80").Records[0]->ValueStr()),
              "800000000000000000000000000000FF");
    // Eight bytes or fewer are a signed number as before.
    EXPECT_EQ(S(Decode("0D 16 E8 FF FF FF FF FF FF FF FF").Records[0]->ValueStr()), "-1");
}

// DIF 0x0F, 0x1F, 0x2F and the other special functions.
TEST(Decode_Data_Records, Special_Functions)
{
    struct Case {
        const char* Telegram;
        int Result;
        size_t Records;
    };
    const Case cases[] = {
        {"01 16 03 01 16 07", 1, 2},
        {"01 16 03 1F", 0, 1},  // more records follow in the next telegram
        {"01 16 03 1F 01 16 07", 0, 1},  // what follows is the maker's
        {"01 16 03 0F 01 16 07", 1, 1},
        {"01 16 03 3F 01 16 07", 1, 1},
        {"01 16 03 7F 01 16 07", 1, 1},
        {"01 16 03 2F 2F 01 16 07 2F", 1, 2},  // idle fillers between records
        {"01 16 03 08 16 01 16 07", 1, 1},  // selection for readout
        {"01 16 03 01 7E 05 01 16 07", 1, 1},  // any VIF
        {"01 16 03 01 FE 00 05 01 16 07", 1, 1},
        // DIF 0x8F to 0xFF: the decoding goes on after its DIFEs, VIF and VIFEs.
        {"01 16 03 CF 01 FB 8A 05 01 16 07", 1, 2},
        {"01 16 03 8F 00 FC 02 41 42 93 3B 01 16 07", 1, 2},
        {"01 16 03 FF 00 16 01 16 07", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Telegram);
        const Decoded d = Decode(c.Telegram);
        EXPECT_EQ(d.Result, c.Result);
        ASSERT_EQ(d.Records.size(), c.Records);
        EXPECT_EQ(S(d.Records[0]->ValueStr()), "3");
        if (c.Records == 2) {
            EXPECT_EQ(S(d.Records[1]->ValueStr()), "7");
        }
    }

    // A wireless scan keeps the fillers as records that are not real.
    const Decoded w = Decode("2F 01 16 03 2F", mtWireless);
    ASSERT_EQ(w.Records.size(), 3u);
    EXPECT_FALSE(w.Records[0]->Real_Wireless_Var);
    EXPECT_FALSE(w.Records[0]->errata);
    EXPECT_EQ(S(w.Records[0]->DIF()), "$2F");
    EXPECT_EQ(S(w.Records[0]->DataFieldStr()), "Special Function");
    EXPECT_TRUE(w.Records[1]->Real_Wireless_Var);
    EXPECT_FALSE(w.Records[2]->Real_Wireless_Var);
}

// Telegrams are outside input: a record past a limit ends the decoding, the
// records before it stay, nothing outside Data[0..Last] is read.
TEST(Decode_Data_Records, Limits_End_The_Decoding)
{
    auto chain = [](int n) { return Repeated(" 80", n - 1) + " 00"; };
    struct Case {
        const char* What;
        QByteArray Bad_Record;
        bool Kept;
    };
    const Case cases[] = {
        {"10 DIFEs", "81" + chain(10) + " 16 05", true},
        {"11 DIFEs", "81" + chain(11) + " 16 05", true},
        {"12 DIFEs", "81" + chain(12) + " 16 05", false},
        {"10 VIFEs", "01 96" + chain(10) + " 05", true},
        {"11 VIFEs", "01 96" + chain(11) + " 05", true},
        {"12 VIFEs", "01 96" + chain(12) + " 05", false},
        {"unit of 192", "01 7C C0" + Repeated(" 41", 192) + " 05", true},
        {"unit of 193", "01 7C C1" + Repeated(" 41", 193) + " 05", false},
        {"data whole", "04 16 01 02 03 04", true},
        {"data one byte short", "04 16 01 02 03", false},
        {"text one byte short", "0D 16 05 41 42 43 44", false},
        {"no LVAR", "0D 16", false},
        {"no VIF", "04", false},
        {"no VIFE after an extended VIF", "04 96", false},
        {"no data after VIFEs", "04 96 00", false},
        {"VIFE chain cut", "04 96 80", false},
        {"no unit length", "01 7C", false},
        {"unit one short", "01 7C 03 41 42", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Decoded d = Decode("01 16 03 " + c.Bad_Record + (c.Kept ? " 01 16 07" : ""));
        EXPECT_EQ(d.Result, 1);
        ASSERT_EQ(d.Records.size(), c.Kept ? 3u : 1u);
        EXPECT_EQ(S(d.Records[0]->ValueStr()), "3");
        if (c.Kept) {
            EXPECT_EQ(S(d.Records[2]->ValueStr()), "7");
        }
    }

    // An 11-long chain keeps all its DIFEs and VIFEs in the texts; the value
    // reads the first 10 VIFEs.
    const Decoded difes = Decode("81" + chain(11) + " 16 05");
    EXPECT_EQ(difes.Records[0]->numdife, 11);
    const Decoded vifes = Decode("01 96" + Repeated(" F0", 10) + " 70 05");
    EXPECT_EQ(vifes.Records[0]->VIFE().count(u'$'), 11);
    EXPECT_EQ(S(vifes.Records[0]->ValueStr()), "5E-60");  // ten of the eleven 10^-6 corrections
    EXPECT_EQ(S(Decode("01 7C C0" + Repeated(" 41", 192) + " 05").Records[0]->VIF_ASCII()), std::string(192, 'A'));

    // Last, not the size of the buffer, bounds the reading.
    const std::vector<uint8_t> data = Bytes("01 16 03 04 16 01 02 03 04");
    TVariable_MBus_List list;
    EXPECT_EQ(Decode_Data_Records(list, 7, false, data), 1);
    EXPECT_EQ(list.size(), 1u);
    list.clear();
    EXPECT_EQ(Decode_Data_Records(list, 100, false, data), 1);
    EXPECT_EQ(list.size(), 2u);
    list.clear();
    EXPECT_EQ(Decode_Data_Records(list, -1, false, data), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Decode_Data_Records(list, 5, false, std::span<const uint8_t>()), 1);
    EXPECT_TRUE(list.empty());
}

// The decoder takes its type codes from tables made from the VIF tables, and
// reads the whole chain only where the first VIFE does not settle them: for
// every VIF and first VIFE, with and without a second VIFE, and data of 2
// bytes and of 4 whose first has bit 7 set or clear (the invalid bit of a
// type F date, nothing for type G), it agrees with the reading of the VIF and
// VIFEs on their own.
TEST(Decode_Data_Records, Type_Codes_Agree_With_The_Reading)
{
    TVariable_MBus_List list;
    for (int vif = 0; vif < 256; ++vif) {
        if ((vif & 0x7F) == 0x7E)
            continue;  // any VIF: ends the decoding
        for (int first = 0; first < 256; first += (vif & 0x80) ? 1 : 256) {
            // After the first VIFE: none, a plain combinable one, a phase
            // (that reads one more), and a date of type G or F.
            for (const int second : {-1, 0x3B, 0xFC, 0x6A}) {
                if ((second >= 0) != ((vif & 0x80) && (first & 0x80)))
                    continue;  // a second VIFE exactly where the first asks for one
                // Type G, and type F with its invalid bit set and clear.
                for (const int variant : {0, 1, 2}) {
                    const int data_field = variant == 0 ? 2 : 4;
                    std::vector<uint8_t> record{uint8_t(data_field), uint8_t(vif)};
                    if ((vif & 0x7F) == 0x7C)
                        record.insert(record.end(), {1, 'V'});  // a plain-text unit
                    std::vector<uint8_t> vifes;
                    if (vif & 0x80)
                        vifes.push_back(uint8_t(first));
                    if (second >= 0)
                        vifes.push_back(uint8_t(second));
                    if (second == 0xFC)
                        vifes.push_back(0x01);  // the phase the combinable 0x7C names
                    record.insert(record.end(), vifes.begin(), vifes.end());
                    const std::vector<uint8_t> data = variant == 0   ? std::vector<uint8_t>{0x95, 0x31}
                                                      : variant == 1 ? std::vector<uint8_t>{0x80, 0x0C, 0x15, 0x31}
                                                                     : std::vector<uint8_t>{0x00, 0x0C, 0x15, 0x31};
                    record.insert(record.end(), data.begin(), data.end());

                    Decode_Data_Records(list, int(record.size()) - 1, true, record, mtWired, u'.');
                    const TRecord_Value reading =
                        Decode_Record_Value(uint8_t(vif), vifes.empty() ? 0 : vifes[0], int(data.size()), 0,
                                            data_field, data, vifes, u'.');
                    SCOPED_TRACE(testing::Message() << "VIF " << vif << ", VIFEs " << first << " " << second
                                                    << ", data " << variant);
                    ASSERT_EQ(list.size(), 1u);
                    const TVariable_MBus& r = *list[0];
                    EXPECT_EQ(r.type_data, reading.type_data);
                    EXPECT_EQ(r.Type_Data_Vife, reading.Type_Data_Vife);
                    EXPECT_EQ(r.errata, reading.errata);
                    EXPECT_EQ(S(r.sterror()), S(reading.sterror));
                }
            }
        }
    }
}

TEST(Decode_Data_Records, Appends_Or_Replaces)
{
    const std::vector<uint8_t> data = Bytes("01 16 03 01 16 07");
    TVariable_MBus_List list;
    Decode_Data_Records(list, 5, false, data);
    Decode_Data_Records(list, 5, false, data);
    EXPECT_EQ(list.size(), 4u);
    Decode_Data_Records(list, 2, true, data);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(S(list[0]->ValueStr()), "3");
}

// A telegram of records shorter than most (a DIF and a VIF, or a wireless
// idle filler of one byte) holds more than the room first made for it: the
// rest go on in new room, in order, and the records already made stay where
// they are.
TEST(Decode_Data_Records, Short_Records_Outgrow_The_First_Room)
{
    QByteArray hex;
    for (int k = 0; k < 40; ++k)
        hex += QByteArray::number(k % 4) + "013";  // data field 0, no data; functions 0..3
    const std::vector<uint8_t> two_byte = Bytes(hex);
    const std::vector<uint8_t> fillers = Bytes(Repeated("2F", 50) + "01FD1705");

    TVariable_MBus_List list;
    Decode_Data_Records(list, int(two_byte.size()) - 1, true, two_byte);
    ASSERT_EQ(list.size(), 40u);
    const TVariable_MBus* first = list[0];
    for (size_t k = 0; k < 40; ++k) {
        EXPECT_EQ(list[k]->VIF, 0x13) << k;
        EXPECT_EQ(list[k]->function_fild, k % 4) << k;
        EXPECT_EQ(S(list[k]->DIF()), "$" + std::to_string(k % 4) + "0") << k;
    }

    Decode_Data_Records(list, int(fillers.size()) - 1, false, fillers, mtWireless);
    ASSERT_EQ(list.size(), 91u);
    EXPECT_EQ(list[0], first);
    for (size_t k = 40; k < 90; ++k)
        EXPECT_FALSE(list[k]->Real_Wireless_Var) << k;
    EXPECT_EQ(list[90]->vifvalue, 0x17);
    EXPECT_EQ(S(list[90]->ValueStr()), "5");

    // A list moved from, its records in more than one block, is left empty
    // and takes records again.
    TVariable_MBus_List moved(std::move(list));
    EXPECT_EQ(moved.size(), 91u);
    EXPECT_EQ(moved[0], first);
    EXPECT_TRUE(list.empty());
    Decode_Data_Records(list, int(fillers.size()) - 1, false, fillers, mtWireless);
    ASSERT_EQ(list.size(), 51u);
    EXPECT_EQ(S(list[50]->ValueStr()), "5");
}

// The decoder writes every field of a record itself, into memory the list
// reuses: a telegram decoded where another's records lay reads as it does in
// a new list, field for field and text for text.
TEST(Decode_Data_Records, Reused_Memory_Keeps_Nothing_Of_The_Last_Telegram)
{
    // Every field away from its default: an idle filler, a heat meter's
    // answer (BCD, dates, storage, tariff and subunit, extension VIFs, a
    // text), then combinable VIFEs, a plain-text unit, a 16-byte binary
    // number, a date marked invalid and a reserved length.
    const QByteArray last = "2F 0C78785634120406A086010004133930000002 2B1027023B6400025A2C03025E1A02"
                            "0261120104221 00E0000046D2E0A1E344406102700004413204E0000426C1F34"
                            "841006000000008420060000000094012B0000000002FD1700000DFD0E05332E312E31"
                            "04FD48FC08000001FD1B00"
                            "04933B39300000 057C03414243 0000C03F 0D78F000112233445566778899AABBCCDDEEFF"
                            "046D2E8A1E34 0D78F7 C4FF3F13 39300000";
    // Plain records, no DIFE, VIFE, unit or error.
    const QByteArray next = "04 13 39300000  01 5B FF  02 2B 1027  0C 06 45230100  2F  0A 5A 3412";
    for (const TMBusType type : {mtWired, mtWireless}) {
        const std::vector<uint8_t> last_bytes = Bytes(last);
        const std::vector<uint8_t> next_bytes = Bytes(next);
        TVariable_MBus_List reused;
        Decode_Data_Records(reused, int(last_bytes.size()) - 1, true, last_bytes, type, u',');
        ASSERT_EQ(reused.size(), type == mtWireless ? 27u : 26u);
        for (TVariable_MBus* r : reused) {  // every field the decoder might leave
            r->storage_number = r->dato_A = r->dato_B = r->numdife = r->PrinVIFE = r->nbyte = r->vifvalue =
                r->Type_Data_Vife = 0x5A5A5A5A;
            r->tarif = 0x5A5A5A5A;
            r->function_fild = r->device = r->type_data = 0x5A5A;
            r->dimension = r->casovif = r->VIF = 0x5A;
            r->Is_BCD = r->errata = true;
            r->Node = r;
            r->Enable = r->Real_Wireless_Var = false;
        }
        Decode_Data_Records(reused, int(next_bytes.size()) - 1, true, next_bytes, type, u'.');
        TVariable_MBus_List fresh;
        Decode_Data_Records(fresh, int(next_bytes.size()) - 1, true, next_bytes, type, u'.');
        ASSERT_EQ(reused.size(), fresh.size());
        ASSERT_EQ(fresh.size(), type == mtWireless ? 6u : 5u);
        for (size_t k = 0; k < fresh.size(); ++k) {
            const TVariable_MBus& a = *reused[k];
            const TVariable_MBus& b = *fresh[k];
            const auto fields = [](const TVariable_MBus& r) {
                return std::vector<int64_t>{r.storage_number,
                                            int64_t(reinterpret_cast<intptr_t>(r.Node)),
                                            r.dato_A,
                                            r.dato_B,
                                            r.tarif,
                                            r.numdife,
                                            r.PrinVIFE,
                                            r.nbyte,
                                            r.vifvalue,
                                            r.Type_Data_Vife,
                                            r.function_fild,
                                            r.device,
                                            r.dimension,
                                            r.Is_BCD,
                                            r.Enable,
                                            r.Real_Wireless_Var,
                                            r.type_data,
                                            r.casovif,
                                            r.VIF,
                                            r.errata};
            };
            EXPECT_EQ(fields(a), fields(b)) << "record " << k;
            for (int t = 0; t < Record_Text_Names; ++t)
                EXPECT_EQ(S(a.Text(Record_Text_Name(t))), S(b.Text(Record_Text_Name(t))))
                    << "record " << k << ", text " << t;
        }
    }
}

TEST(MBus_Helpers, Manufacturer_Medium_BCD)
{
    EXPECT_EQ(S(Trova_Man(0x1C36)), "GAV");
    EXPECT_EQ(S(Trova_Man(0x9C36)), "?AV");
    EXPECT_EQ(S(Trova_Man(0x0000)), "???");
    EXPECT_EQ(S(Trova_Man(0x0421)), "AAA");
    EXPECT_EQ(S(Trova_Man(0x6B5A)), "ZZZ");
    EXPECT_EQ(S(Medium_Description(0x07)), "Water");
    EXPECT_EQ(S(Medium_Description(0x0C)), "Heat (inlet) ");
    EXPECT_EQ(S(Medium_Description(0x19)), "A/D Converter");
    EXPECT_EQ(S(Medium_Description(0x1B)), "Other");
    EXPECT_EQ(S(Medium_Description(0)), "Other");

    const std::vector<uint8_t> bcd = Bytes("12 34 F5");
    EXPECT_EQ(BCD_To_Int64(bcd, 3), -53412);
    EXPECT_EQ(BCD_To_Int64(bcd, 2), 3412);
    EXPECT_EQ(BCD_To_Int64(bcd, 5), 1553412);  // bytes past the data are 0: F is a digit
    const std::vector<uint8_t> nines = Bytes("99 99 99 99 99 99 99 99 99 99");
    EXPECT_EQ(BCD_To_Int64(nines, 9), 999999999999999999);
    EXPECT_EQ(BCD_To_Int64(nines, 10), 999999999999999999);  // at most 18 digits

    EXPECT_EQ(Power_Of_Ten(0), 1);
    EXPECT_EQ(Power_Of_Ten(18), 1000000000000000000);
    EXPECT_EQ(S(Two_Digit_Text(7)), "07");
    EXPECT_EQ(S(Two_Digit_Text(10)), "10");
    EXPECT_EQ(S(Two_Digit_Text(124)), "124");
}
