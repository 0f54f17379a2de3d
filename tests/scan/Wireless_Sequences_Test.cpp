/*
 * Pins down, byte for byte, the command lists that set up a converter and its Telit or RadioCrafts
 * radio module, and the rules that judge what comes back. The step builders only produce data, so
 * a test flattens their Send fields with Sent or Hex and compares the whole list, order included.
 * Separate tests cover the Answer and Wait attached to steps, the allotting of key positions, and
 * the telling apart of answers and telegrams. Meter and Key are shared constants; no test depends
 * on another having run.
 */
#include "scan/Wireless_Sequences.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Sent(const TWireless_Steps& steps)
{
    std::vector<std::string> out;
    for (const TWireless_Step& s : steps)
        out.push_back(s.Send.toStdString());
    return out;
}

// Shows each command as spaced upper-case hex, since RadioCrafts commands are raw bytes, zeros
// among them, which would be unreadable as text. Sent serves the Telit commands, which are plain
// ASCII.
std::vector<std::string> Hex(const TWireless_Steps& steps)
{
    std::vector<std::string> out;
    for (const TWireless_Step& s : steps)
        out.push_back(s.Send.toHex(' ').toUpper().toStdString());
    return out;
}

// The two modules take these fields in different byte orders, so the values are chosen with
// distinct bytes: a swapped field or a wrong byte order changes the expected lists below.
const TWireless_Address Meter{0x2C2D, 0x12345678, 0x1B, 0x07};
const TAES_Key Key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};

TEST(Wireless_Sequences, Converter_Texts)
{
    EXPECT_EQ(Converter_Enable_Configuration_Mode(), "Varnel_Enable_Configuration_Mode");
    EXPECT_EQ(Converter_Type_Radio_Module(), "Varnel_Type_Radio_Module");
    EXPECT_EQ(Converter_Disable_Configuration_Mode(), "Varnel_Disable_Configuration_Mode");
    EXPECT_EQ(Converter_Enabled_Answer(), "\n\rConfiguration_Mode Enabled!\n\r");
    EXPECT_EQ(Converter_Disabled_Answer(), "\n\rConfiguration_Mode Disabled!\n\r");
    EXPECT_EQ(Converter_Module_Answer(rmTelit), "\n\rTELIT\n\r");
    EXPECT_EQ(Converter_Module_Answer(rmRadioCrafts), "\n\rRADIOCRAFTS\n\r");
}

TEST(Wireless_Sequences, Modes_By_Item_And_Their_RadioCrafts_Bytes)
{
    const int codes[] = {1, 5, 15, 17, 11};
    const uint8_t bytes[] = {0x03, 0x01, 0x11, 0x10, 0x0A};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(wMBus_Mode_Of_Item(item), codes[item]);
        EXPECT_EQ(RadioCrafts_Mode_Byte(codes[item]), bytes[item]);
    }
    // An item outside 0 to 4, on either side, falls back to mode 1, and an unknown mode falls back
    // to 0x03, the byte of that same mode 1.
    EXPECT_EQ(wMBus_Mode_Of_Item(5), 1);
    EXPECT_EQ(wMBus_Mode_Of_Item(-1), 1);
    EXPECT_EQ(RadioCrafts_Mode_Byte(99), 0x03);
}

TEST(Wireless_Sequences, Telit_Setup_For_T_And_The_N_Modes)
{
    const std::vector<std::string> t = {"+++",        "ATR\r",      "ATS400=5\r", "ATS401=0\r", "ATS402=191\r",
                                        "ATS420=3\r", "ATS421=0\r", "ATS422=3\r", "ATS430=5\r", "ATS431=5\r",
                                        "ATS440=0\r", "ATS441=0\r", "ATS442=0\r", "ATS452=0\r", "ATS453=0\r",
                                        "ATS454=0\r", "ATO\r"};
    EXPECT_EQ(Sent(Telit_Setup_Steps(5, 3)), t);
    // The N modes send the T list without registers 421, 442 and 454 and with their own number in
    // register 400. Deriving the list from t keeps the order of the remaining commands under test
    // as well.
    for (const int n_mode : {15, 17}) {
        std::vector<std::string> n;
        for (const std::string& c : t)
            if (c != "ATS421=0\r" && c != "ATS442=0\r" && c != "ATS454=0\r")
                n.push_back(c == "ATS400=5\r" ? "ATS400=" + std::to_string(n_mode) + "\r" : c);
        EXPECT_EQ(Sent(Telit_Setup_Steps(n_mode, 3)), n);
    }
    // Each step, the opening +++ and the closing ATO included, must be confirmed with OK and uses
    // the same kind of wait.
    for (const TWireless_Step& s : Telit_Setup_Steps(11, 0)) {
        EXPECT_EQ(s.Answer, TWireless_Answer::Telit_OK);
        EXPECT_EQ(s.Wait, TWireless_Wait::Command);
    }
}

TEST(Wireless_Sequences, Telit_Key_Download)
{
    // Registers 461 to 468 take one decimal byte each, lowest byte first within a field:
    // manufacturer 0x2C2D gives 45 then 44, number 0x12345678 gives 120, 86, 52, 18, then come
    // version 27 and type 7.
    std::vector<std::string> expected = {"+++",         "ATS461=45\r", "ATS462=44\r", "ATS463=120\r", "ATS464=86\r",
                                         "ATS465=52\r", "ATS466=18\r", "ATS467=27\r", "ATS468=7\r"};
    // The sixteen key bytes fill registers 470 to 485 in key order, so the last one is ATS485=15.
    for (int i = 0; i < 16; ++i)
        expected.push_back("ATS" + std::to_string(470 + i) + "=" + std::to_string(i) + "\r");
    // Register 460 is written only after the address and the whole key, and ATO closes the list.
    expected.push_back("ATS460=5\r");
    expected.push_back("ATO\r");
    EXPECT_EQ(Sent(Telit_Key_Steps(Meter, Key)), expected);
}

TEST(Wireless_Sequences, RadioCrafts_Setup_Erases_Positions_1_To_63)
{
    // Only the second byte follows the mode: 0A for mode 11 and 01 for mode 5, the values
    // RadioCrafts_Mode_Byte returns.
    EXPECT_EQ(RadioCrafts_Configuration(11).toHex(' ').toUpper(), "03 0A 04 00 05 01 12 01 16 17 3A 01 3D 02 37 01");
    EXPECT_EQ(RadioCrafts_Configuration(5).toHex(' ').toUpper(), "03 01 04 00 05 01 12 01 16 17 3A 01 3D 02 37 01");

    const TWireless_Steps steps = RadioCrafts_Setup_Steps(11);
    std::vector<std::string> expected = {"00", "30", "4D", "03 0A 04 00 05 01 12 01 16 17 3A 01 3D 02 37 01", "FF"};
    // Each position takes three sends: 42, the position as one byte, and eight zero bytes in place
    // of a meter address. With five steps before the loop and one after it, the list has 5 + 63 *
    // 3 + 1 = 195 steps.
    for (int p = 1; p <= 63; ++p) {
        expected.push_back("42");
        expected.push_back(QByteArray(1, char(p)).toHex().toUpper().toStdString());
        expected.push_back("00 00 00 00 00 00 00 00");
    }
    expected.push_back("58");
    EXPECT_EQ(Hex(steps), expected);
    // The indices follow the list above: 1 is the 30 that is answered with the memory, 3 the
    // configuration list, 6 the first position byte and 7 its eight zeros. Inserting a step near
    // the front shifts them all.
    EXPECT_EQ(steps[1].Answer, TWireless_Answer::Prompt_After_Memory);
    EXPECT_EQ(steps[3].Answer, TWireless_Answer::Anything);
    EXPECT_EQ(steps[3].Wait, TWireless_Wait::Configuration_List);
    EXPECT_EQ(steps[6].Answer, TWireless_Answer::Anything);
    EXPECT_EQ(steps[6].Wait, TWireless_Wait::Position);
    EXPECT_EQ(steps[7].Answer, TWireless_Answer::Prompt_First);
    EXPECT_EQ(steps.back().Wait, TWireless_Wait::None);
}

TEST(Wireless_Sequences, RadioCrafts_Key_Download)
{
    // Here the number comes first and the manufacturer second, each lowest byte first; the Telit
    // registers take the manufacturer first.
    EXPECT_EQ(RadioCrafts_Meter_Address(Meter).toHex(' ').toUpper(), "78 56 34 12 2D 2C 1B 07");
    const std::vector<std::string> expected = {"00",
                                               "42",
                                               "01",
                                               "78 56 34 12 2D 2C 1B 07",
                                               "4B",
                                               "01",
                                               "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
                                               "41",
                                               "01",
                                               "00 40",
                                               "58"};
    EXPECT_EQ(Hex(RadioCrafts_Key_Steps(1, Meter, Key)), expected);
}

TEST(Wireless_Sequences, RadioCrafts_Positions_1_To_64_Then_None)
{
    // The counter is shared by all meters and passed by reference: each successful placing of a
    // meter without a position hands out the next one, from 1 up to 64.
    int next = 1;
    for (int k = 1; k <= 64; ++k) {
        int32_t position = -1;
        ASSERT_TRUE(Place_RadioCrafts_Key(position, next));
        EXPECT_EQ(position, k);
    }
    // Once 64 positions are given, a further meter is refused and its position stays untouched.
    // Both -1, used above, and 0 count as having none.
    int32_t position = 0;
    EXPECT_FALSE(Place_RadioCrafts_Key(position, next));
    EXPECT_EQ(position, 0);
    // A meter that has its position keeps it.
    position = 7;
    EXPECT_TRUE(Place_RadioCrafts_Key(position, next));
    EXPECT_EQ(position, 7);
    EXPECT_EQ(RadioCrafts_Positions, 64);
    EXPECT_EQ(RadioCrafts_Erased_Positions, 63);
}

TEST(Wireless_Sequences, Answers)
{
    struct Case {
        TWireless_Answer Rule;
        QByteArray Answer;
        bool Accepted;
    };
    // OK and the plain prompt must match exactly, so a missing or an extra byte fails.
    // Prompt_First looks only at the first byte. Prompt_After_Memory wants the prompt as byte 257:
    // the last of its cases holds 256 prompt characters and then an x, and is refused because
    // prompts within the memory do not count.
    const Case cases[] = {
        {TWireless_Answer::Telit_OK, "OK\r", true},
        {TWireless_Answer::Telit_OK, "OK", false},
        {TWireless_Answer::Telit_OK, "OK\r\n", false},
        {TWireless_Answer::Prompt, ">", true},
        {TWireless_Answer::Prompt, ">>", false},
        {TWireless_Answer::Prompt_First, ">x", true},
        {TWireless_Answer::Prompt_First, "", false},
        {TWireless_Answer::Prompt_After_Memory, QByteArray(256, 0x11) + '>', true},
        {TWireless_Answer::Prompt_After_Memory, QByteArray(255, 0x11) + '>', false},
        {TWireless_Answer::Prompt_After_Memory, QByteArray(257, '>').replace(256, 1, "x"), false},
        {TWireless_Answer::Anything, "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wireless_Answer_Accepted(c.Rule, c.Answer), c.Accepted) << c.Answer.toHex().toStdString();
    // Silence is a valid outcome only for a step that accepts anything; a step waiting for a
    // prompt has failed when none comes.
    EXPECT_TRUE(Wireless_Timeout_Accepted(TWireless_Answer::Anything));
    EXPECT_FALSE(Wireless_Timeout_Accepted(TWireless_Answer::Prompt));
}

// No answer of the converter or of either module has the shape of a
// telegram, so that a telegram heard while a command waits is told apart.
TEST(Wireless_Sequences, No_Answer_Is_Shaped_As_A_Telegram)
{
    // The converter's texts begin with a line feed, 0x0A, which read as a length byte would call
    // for 13 bytes from Telit or 11 from RadioCrafts; the module names give 9 and 15. A memory
    // full of 0xFF is close too: 257 bytes, where a length of 255 would mean 258 or 256.
    const QByteArray answers[] = {Converter_Enabled_Answer(),
                                  Converter_Disabled_Answer(),
                                  Converter_Module_Answer(rmTelit),
                                  Converter_Module_Answer(rmRadioCrafts),
                                  "OK\r",
                                  ">",
                                  QByteArray(256, char(0x11)) + '>',
                                  QByteArray(256, char(0xFF)) + '>'};
    // The span only views the array's bytes. A temporary passed to it lives until the end of the
    // full expression, so the result may be used inside that expression but must not be stored.
    const auto span = [](const QByteArray& b) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
    };
    for (const QByteArray& a : answers)
        for (const TRadioModule m : {rmTelit, rmRadioCrafts})
            EXPECT_FALSE(Is_Wireless_Telegram(span(a), m)) << a.toHex(' ').left(40).toStdString() << " " << m;
    // The shortest telegrams of each module: the link layer and the CI, and the module's bytes.
    const QByteArray telit = QByteArray::fromHex("0A 44 2D2C 78563412 1B 07 78 00 50");
    // Telit's length byte leaves out the two trailing bytes, so 0x0A stands for 13 bytes in total.
    // RadioCrafts counts its single trailing byte, so 0x0B stands for 12.
    const QByteArray radiocrafts = QByteArray::fromHex("0B 44 2D2C 78563412 1B 07 78 B0");
    EXPECT_TRUE(Is_Wireless_Telegram(span(telit), rmTelit));
    EXPECT_FALSE(Is_Wireless_Telegram(span(telit), rmRadioCrafts));
    EXPECT_TRUE(Is_Wireless_Telegram(span(radiocrafts), rmRadioCrafts));
    EXPECT_FALSE(Is_Wireless_Telegram(span(QByteArray::fromHex("09 44 2D2C 78563412 1B 07 00 50")), rmTelit))
        << "too short to name a meter";
    // As in the Telit case above, the length byte agrees with the size, 0x0A for 11 bytes, but the
    // CI is absent.
    EXPECT_FALSE(Is_Wireless_Telegram(span(QByteArray::fromHex("0A 44 2D2C 78563412 1B 07 B0")), rmRadioCrafts));
}

}  // namespace
