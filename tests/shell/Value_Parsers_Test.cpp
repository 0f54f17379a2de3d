/*
 * Checks the text parsers with tables of inputs and expected results: IP, OID and KNX addresses,
 * keyword codes, decimal numbers, scale factors and blank trimming. The meaning of a return value
 * differs between the routines, so read each table with care: IP_To_Bytes returns true for a wrong
 * text, the OID and KNX checks return 0 for a good one, and Text_To_Float_Sep returns true on
 * success. Many rows sit just inside or just outside a limit.
 */
#include "shell/Parse_Int.h"
#include "shell/Value_Parsers.h"

#include <gtest/gtest.h>

namespace {
std::string S(QStringView t) { return t.toString().toStdString(); }
}  // namespace

TEST(Value_Parsers, IP_To_Bytes)
{
    struct Case {
        const char16_t* Text;
        bool Wrong;
        // The bytes expected even when Wrong is true: good parts keep their values and a bad part
        // becomes 0. In 1.2.3.4.5 the fourth part is all that follows the third dot, 4.5, and so
        // gives 0.
        uint8_t B[4];
    };
    const Case cases[] = {
        {u"10.0.0.1", false, {10, 0, 0, 1}},
        {u"192.168.1", true, {192, 168, 0, 1}},  // the third part is empty, the rest is the fourth
        {u"192.168.1.300", true, {192, 168, 1, 0}},
        {u"1.2.3.4.5", true, {1, 2, 3, 0}},
        {u"255.255.255.255", false, {255, 255, 255, 255}},
        {u"a.2.3.4", true, {0, 2, 3, 4}},
        {u"1.-1.3.4", true, {1, 0, 3, 4}},
        {u"1..3.4", true, {1, 0, 3, 4}},
        {u"1.2.3.", true, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.Text));
        // No row expects a 9, so a byte the routine failed to write shows up.
        uint8_t b[4] = {9, 9, 9, 9};
        EXPECT_EQ(IP_To_Bytes(c.Text, b[0], b[1], b[2], b[3]), c.Wrong);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(b[k], c.B[k]) << k;
    }
    uint8_t b[4] = {9, 9, 9, 9};
    // An empty text is wrong as well but leaves the bytes as they were, unlike the bad texts
    // above, which put a 0 in place of the bad part.
    EXPECT_TRUE(IP_To_Bytes(u"", b[0], b[1], b[2], b[3]));
    EXPECT_EQ(b[0], 9);
    EXPECT_EQ(b[3], 9);
}

TEST(Value_Parsers, Check_OID)
{
    // One character over the limit, which gives code 1. Its first 128 characters pass the length
    // check and then fail for the dot at their end, code 4.
    const QString long_oid = QString("1.").repeated(64) + "1";  // 129 characters
    struct Case {
        QString Text;
        int Code;
    };
    // The largest part accepted is 4294967295, the maximum of 32 unsigned bits; one more gives 6,
    // and so does an empty text. A lone dot both starts and ends the text and gives 3, so the
    // leading dot is what counts there.
    const Case cases[] = {
        {"1.3.6.1.4.1", 0},
        {"0", 0},
        {"1.4294967295", 0},
        {".1.3", 3},
        {"1.3.", 4},
        {"1..3", 5},
        {"1.3a", 2},
        {"1 .3", 2},
        {"1.4294967296", 6},
        {"1.99999999999999999999999", 6},
        {long_oid, 1},
        {long_oid.left(128), 4},
        {"", 6},
        {".", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_OID(c.Text), c.Code) << S(c.Text);
}

TEST(Value_Parsers, Check_KNX_Address)
{
    struct Case {
        const char16_t* Text;
        // Decides the separator: slashes for a group address, dots for an individual one. Either
        // kind may also be a single number up to 65535.
        bool Group;
        // Has an effect on 0.0.0 only as an individual address. The group address 0/0/0 and the
        // single number 0 are refused even when it is set.
        bool Allow_Zero;
        int Code;
    };
    // 0 means valid and 1 wrong. A group address goes up to 31/2047 with two parts and up to
    // 31/7/255 with three, so 1/8/0 fails for its middle part. An individual address needs three
    // parts and goes up to 15.15.255.
    const Case cases[] = {
        // group addresses
        {u"31/2047", true, false, 0},
        {u"32/0", true, false, 1},
        {u"0/0", true, false, 1},
        {u"0/1", true, false, 0},
        {u"0/0/0", true, true, 1},
        {u"0/0/1", true, false, 0},
        {u"31/7/255", true, false, 0},
        {u"1/8/0", true, false, 1},
        {u"1/0/256", true, false, 1},
        {u"1/2/3/4", true, false, 1},
        {u"1.1.1", true, false, 1},
        {u" 1 / 2 ", true, false, 0},
        {u"1/", true, false, 1},
        {u"a/1", true, false, 1},
        {u"65535", true, false, 0},
        {u"65536", true, false, 1},
        {u"0", true, true, 1},
        // individual addresses
        {u"0.0.0", false, true, 0},
        {u"0.0.0", false, false, 1},
        {u"15.15.255", false, false, 0},
        {u"16.0.1", false, false, 1},
        {u"1.16.1", false, false, 1},
        {u"1.1.256", false, false, 1},
        {u"1/1/1", false, false, 1},
        {u"1.1", false, false, 1},
        {u"1.1.1.1", false, false, 1},
        {u"65535", false, false, 0},
        {u"0", false, true, 1},
        {u"", false, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_KNX_Address(c.Text, c.Group, c.Allow_Zero), c.Code)
            << S(c.Text) << " group " << c.Group << " zero " << c.Allow_Zero;
    EXPECT_TRUE(Is_Group_Address(u"1/2/3"));
    EXPECT_TRUE(Is_Group_Address(u"100"));
    EXPECT_FALSE(Is_Group_Address(u"1.1.1"));
}

TEST(Value_Parsers, CodeTables)
{
    struct Case {
        // The routine under test, so that one table can serve several routines with the same
        // signature.
        int (*Routine)(QStringView);
        const char16_t* Text;
        int Code;
    };
    // An unknown word is not reported as an error: junk gives 0 as READ does, and an empty
    // priority gives 2 as URGENT does. SNMPv3_Level_Flags marks a blank text with -1. Its flags
    // are not the level codes: AUTH PRIV is level 2 but flags 3. Case does not matter, but blanks
    // inside a text do: FLOAT16 TO INT*10 lacks those around the star and gives 0.
    const Case cases[] = {
        {KNX_APCI_Code, u"write", 128},
        {KNX_APCI_Code, u"READ", 0},
        {KNX_APCI_Code, u"64", 64},
        {KNX_APCI_Code, u"junk", 0},
        {KNX_Priority_Code, u"system", 0},
        {KNX_Priority_Code, u"Normal", 1},
        {KNX_Priority_Code, u"URGENT", 2},
        {KNX_Priority_Code, u"low", 3},
        {KNX_Priority_Code, u"", 2},
        {KNX_Priority_Code, u" LOW", 2},  // no trimming here
        {Data_Conversion_Code, u"None", 0},
        {Data_Conversion_Code, u"swap16", 0x1000},
        {Data_Conversion_Code, u"SWAP32", 0x2000},
        {Data_Conversion_Code, u"Swap All", 0x3000},
        {Data_Conversion_Code, u"INT TO FLOAT", 0x4000},
        {Data_Conversion_Code, u"FLOAT TO INT", 0x5000},
        {Data_Conversion_Code, u"FLOAT16 TO FLOAT32", 0x6000},
        {Data_Conversion_Code, u"FLOAT16 TO INT", 0x7000},
        {Data_Conversion_Code, u"float16 to int * 10", 0x8000},
        {Data_Conversion_Code, u"FLOAT16 TO INT * 100", 0x9000},
        {Data_Conversion_Code, u"FLOAT16 TO INT*10", 0},
        {SNMPv3_Level_Code, u" auth nopriv ", 1},
        {SNMPv3_Level_Code, u"AUTH PRIV", 2},
        {SNMPv3_Level_Code, u"NOAUTH NOPRIV", 0},
        {SNMPv3_Level_Flags, u"AUTH NOPRIV", 1},
        {SNMPv3_Level_Flags, u"auth priv", 3},
        {SNMPv3_Level_Flags, u"   ", -1},
        {SNMPv3_Level_Flags, u"", -1},
        {SNMPv3_Level_Flags, u"NOAUTH NOPRIV", 0},
        {SNMPv3_Auth_Code, u"md5", 1},
        {SNMPv3_Auth_Code, u" SHA", 2},
        {SNMPv3_Auth_Code, u"SHA256", 0},
        {SNMPv3_Priv_Code, u"des", 1},
        {SNMPv3_Priv_Code, u"AES ", 2},
        {SNMPv3_Priv_Code, u"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Routine(c.Text), c.Code) << S(c.Text);
    EXPECT_TRUE(SNMPv3_Is_SHA(u" sha "));
    EXPECT_FALSE(SNMPv3_Is_SHA(u"MD5"));
    EXPECT_TRUE(SNMPv3_Is_AES(u"Aes"));
    EXPECT_FALSE(SNMPv3_Is_AES(u"DES"));
}

TEST(Value_Parsers, Text_To_Float_Sep)
{
    struct Case {
        const char16_t* Text;
        char16_t Separator;
        // The decimal mark of the system. Where Separator equals it, comma and dot are both read
        // as the decimal mark.
        char16_t System;
        bool Ok;
        float Value;
    };
    // A failure sets the value to 1. Thousands separators are not accepted, so 1.000,5 fails.
    // 1e400 is beyond the range of float and even of double, and it fails just as the word inf
    // does.
    const Case cases[] = {
        {u"0,5", u'.', u'.', true, 0.5f},
        {u"0.5", u'.', u'.', true, 0.5f},
        {u"0.5", u',', u',', true, 0.5f},
        {u"0,5", u',', u',', true, 0.5f},
        {u"-12.25", u'.', u'.', true, -12.25f},
        {u" 3 ", u'.', u'.', true, 3.0f},
        {u"1e3", u'.', u'.', true, 1000.0f},
        {u"0,5", u'.', u',', false, 1.0f},  // a separator other than the system's mark
        {u"abc", u'.', u'.', false, 1.0f},
        {u"", u'.', u'.', false, 1.0f},
        {u"1.000,5", u'.', u'.', false, 1.0f},
        {u"1e400", u'.', u'.', false, 1.0f},
        {u"inf", u'.', u'.', false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.Text));
        // No row expects -7, so the 1 after a failure must have been written by the routine.
        float v = -7.0f;
        EXPECT_EQ(Text_To_Float_Sep(c.Text, QChar(c.Separator), v, QChar(c.System)), c.Ok);
        EXPECT_FLOAT_EQ(v, c.Value);
    }
    float v = 0;
    EXPECT_TRUE(Text_To_Float(u"2,5", v));
    EXPECT_FLOAT_EQ(v, 2.5f);
}

TEST(Value_Parsers, Scale_To_Factor)
{
    // The factor is a text with a decimal comma, and a division becomes its reciprocal: dividing
    // by 0.08 gives 12,5 because 1 / 0.08 = 12.5. Case and blanks must match exactly, so a capital
    // X or a second blank makes the text unknown, which gives 1.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"None", "1"},    {u": 10", "0,1"},    {u": 100", "0,01"},  {u": 1000", "0,001"},  {u": 10000", "0,0001"},
        {u"x 10", "10"},   {u"x 100", "100"},   {u"x 1000", "1000"}, {u"x 10000", "10000"}, {u": 256", "0,00390625"},
        {u"x 256", "256"}, {u": 0.08", "12,5"}, {u"x 0.08", "0,08"}, {u": 0.008", "125"},   {u"x 0.008", "0,008"},
        {u": 0.02", "50"}, {u"x 0.02", "0,02"}, {u"X 0.08", "1"},    {u"x  10", "1"},       {u"NONE", "1"},
        {u"", "1"},
    };
    for (const auto& [text, factor] : cases)
        EXPECT_EQ(Scale_To_Factor(text), QString(factor)) << S(text);
}

TEST(Value_Parsers, TrimBlanksStopsAtU0020)
{
    // Tabs and line ends go along with blanks, while blanks inside the text stay. The no-break
    // space U+00A0 stays too, although QString::trimmed would remove it.
    EXPECT_EQ(Trim_Blanks(u" \t a b \r\n"), u"a b");
    EXPECT_EQ(Trim_Blanks(u"\u00a0x\u00a0"), u"\u00a0x\u00a0");
    EXPECT_EQ(Trim_Blanks(u"   "), u"");
}
