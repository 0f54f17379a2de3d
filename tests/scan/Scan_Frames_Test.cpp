/*
 * Compares the frame builders, the frame checks, the time-outs and the address text with fixed
 * tables. The functions get their input as arguments, the present time included, so no transport
 * or clock has to run. Expected frames are given as spaced hex text, which Hex turns into bytes.
 */
#include "scan/Scan_Clock.h"
#include "scan/Scan_Frames.h"
#include "scan/Scan_Reports.h"
#include "scan/Scan_Timing.h"
#include "support/scan/Scan_Fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(Scan_Frames, Requests_Byte_For_Byte)
{
    // Digits run from the first to the last of the address, and -1 stands for any digit, sent as
    // F. The pairs go out last pair first: 12345678 becomes 78 56 34 12, and a first digit 3 alone
    // becomes FF FF FF 3F.
    const std::array<int, 8> digit_1_is_3{3, -1, -1, -1, -1, -1, -1, -1};
    const std::array<int, 8> full{1, 2, 3, 4, 5, 6, 7, 8};
    // In the frames that end in 16, the byte before it is the sum from the control byte on, cut to
    // eight bits: 7B + 05 = 80. The control byte changes between 7B and 5B with the telegram's
    // number unless it is fixed; the fixed REQ_UD2 cases use the number that would give the other
    // value. A reset byte of -1 is left out, so the length falls from 4 to 3.
    struct Case {
        const char* what;
        QByteArray built;
        const char* expected;
    } cases[] = {
        {"SND_NKE broadcast", Build_SND_NKE(255), "10 40 FF 3F 16"},
        {"SND_NKE selected", Build_SND_NKE(253), "10 40 FD 3D 16"},
        {"REQ_UD2 first telegram", Build_REQ_UD2(5, 0, false, 0), "10 7B 05 80 16"},
        {"REQ_UD2 second telegram", Build_REQ_UD2(5, 1, false, 0), "10 5B 05 60 16"},
        {"REQ_UD2 third telegram", Build_REQ_UD2(5, 2, false, 0), "10 7B 05 80 16"},
        {"REQ_UD2 fixed 0x5X", Build_REQ_UD2(5, 0, true, 0), "10 5B 05 60 16"},
        {"REQ_UD2 fixed 0x7X", Build_REQ_UD2(5, 1, true, 1), "10 7B 05 80 16"},
        {"application reset with byte", Build_App_Reset(255, 0x10, false, 0), "68 04 04 68 73 FF 50 10 D2 16"},
        {"application reset without byte", Build_App_Reset(5, -1, false, 0), "68 03 03 68 73 05 50 C8 16"},
        {"application reset fixed 0x5X", Build_App_Reset(5, -1, true, 0), "68 03 03 68 53 05 50 A8 16"},
        {"select first digit 3", Build_Select_Secondary(digit_1_is_3, false, 0),
         "68 0B 0B 68 73 FD 52 FF FF FF 3F FF FF FF FF FA 16"},
        {"select 12345678", Build_Select_Secondary(full, false, 0),
         "68 0B 0B 68 73 FD 52 78 56 34 12 FF FF FF FF D2 16"},
        {"select 12345678 fixed 0x5X", Build_Select_Secondary(full, true, 0),
         "68 0B 0B 68 53 FD 52 78 56 34 12 FF FF FF FF B2 16"},
        {"line parameters 2400 even", Build_Gateway_Serial_Params(2400, 1),
         "56 61 72 6E 65 6C 5F 53 5F 4D 3A 00 00 09 60 2C 02"},
        {"line parameters 9600 odd", Build_Gateway_Serial_Params(9600, 2),
         "56 61 72 6E 65 6C 5F 53 5F 4D 3A 00 00 25 80 2C 01"},
        {"line parameters 300 none", Build_Gateway_Serial_Params(300, 0),
         "56 61 72 6E 65 6C 5F 53 5F 4D 3A 00 00 01 2C 2C 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built.toHex(' ').toUpper(), Hex(c.expected).toHex(' ').toUpper()) << c.what;
}

TEST(Scan_Frames, Long_Frame_Checks)
{
    // C 08, A 05, CI 72, identification 12345678, maker 4024, version 01,
    // medium 07, access 55, status 00, signature 0000, one record byte 0F.
    const char* valid = "68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16";
    // The two length fields must agree with each other, but 20 hex is accepted in a frame of 22
    // bytes, as it is not compared with what arrived. The 21-byte frame has a correct checksum, so
    // its size alone refuses it.
    struct Case {
        const char* what;
        const char* frame;
        bool accepted;
    } cases[] = {
        {"22 bytes", valid, true},
        {"L field not the length", "68 20 20 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16", true},
        {"21 bytes, no record", "68 0F 0F 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 54 16", false},
        {"checksum off by one", "68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 64 16", false},
        {"second start byte", "68 10 10 69 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16", false},
        {"L fields differ", "68 10 11 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 16", false},
        {"no stop byte", "68 10 10 68 08 05 72 78 56 34 12 24 40 01 07 55 00 00 00 0F 63 17", false},
        {"acknowledgement", "E5", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Valid_Long_Frame(Hex(c.frame)), c.accepted) << c.what;

    EXPECT_TRUE(Is_Single_Ack(Hex("E5")));
    EXPECT_FALSE(Is_Single_Ack(Hex("E5 E5")));
    EXPECT_FALSE(Is_Single_Ack(Hex("E6")));
    EXPECT_FALSE(Is_Single_Ack({}));
}

TEST(Scan_Timing, Production_Time_Outs)
{
    const Scan_Timing t = Scan_Timing::Production();
    // The waiting time shrinks as the baud rate grows: 1352 at 2400, a quarter of it, 338, at 9600
    // and eight times, 10816, at 300. The 450 comes on top, and true adds another 10000.
    EXPECT_EQ(t.Short_Timeout(2400, false), 137 + 450);
    EXPECT_EQ(t.Req_UD2_Timeout(2400, false), 1352 + 450);
    EXPECT_EQ(t.Req_UD2_Timeout(9600, false), 338 + 450);
    EXPECT_EQ(t.Short_Timeout(2400, true), 10587);
    EXPECT_EQ(t.Req_UD2_Timeout(300, true), 10816 + 450 + 10000);
    EXPECT_EQ(t.Gateway_Timeout(false), 1000);
    EXPECT_EQ(t.Gateway_Timeout(true), 11000);
    EXPECT_EQ(t.Req_UD2_Timeout(0, false), 1802);  // no baud rate counts as 2400
    EXPECT_EQ(t.Pause_Primary_Ms, 500);
    EXPECT_EQ(t.Pause_Secondary_Ms, 800);
    EXPECT_EQ(t.Loop_Period_Ms, 40);
}

TEST(Scan_Timing, Expiry_Across_The_Counter_Wrap)
{
    // The time-out has passed only when more than its length has gone by: 587 after 1000 is still
    // in time, 588 is not. Across the wrap, 0x10 lies 272 after 0xFFFFFF00, more than 100, while
    // 0x100 lies exactly 0x200 after it and is in time.
    struct Case {
        const char* what;
        uint32_t start;
        int timeout;
        uint32_t now;
        bool expired;
    } cases[] = {
        {"within", 1000, 587, 1587, false},
        {"just past", 1000, 587, 1588, true},
        {"counter wrapped below the start", 0xFFFFFF00u, 100, 0x10, true},
        {"deadline at the top, not wrapped", 0xFFFFFF00u, 0xFF, 0xFFFFFFFEu, false},
        {"deadline past the top, wrapped but early", 0xFFFFFF00u, 0x200, 0x100, false},
        {"deadline past the top, wrapped past the time-out", 0xFFFFFF00u, 0x200, 0x201, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeOut_Expired(c.start, c.timeout, c.now), c.expired) << c.what;
}


TEST(Scan_Reports, Secondary_Address_Text_Keeps_At_Least_Two_Digits)
{
    // The number's hex digits are the address digits. Leading zeros are dropped down to two
    // digits, so 5 gives 05.
    struct Case {
        uint32_t identification;
        const char* text;
    } cases[] = {{0x12345678, "12345678"}, {0x00001234, "1234"}, {0x5, "05"}, {0x0, "00"}, {0xFFFFFFFF, "FFFFFFFF"}};
    for (const Case& c : cases)
        EXPECT_EQ(Secondary_Address_Text(c.identification), QString::fromLatin1(c.text)) << c.text;
}

}  // namespace
