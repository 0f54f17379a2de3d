/*
 * Checks the low-level pieces that bank images are made of, on buffers small enough to compare
 * byte by byte. The shared rule is that a write which does not fit is dropped whole and never
 * spills into neighbouring bytes; the writer and the bank image also remember that it happened.
 */
#include "compiler/Bank_Images.h"
#include "compiler/Image_Block.h"
#include "compiler/Image_Text.h"
#include "compiler/Image_Writer.h"

#include <gtest/gtest.h>

TEST(Image_Writer, LittleEndianFieldsAndNoWritePastTheSection)
{
    // The 0x55 filling makes any stray write visible. U16 takes bytes 2 and 3 and U32 bytes 4 to
    // 7, which leaves 8 and 9 for a float that needs four.
    QByteArray image(12, '\x55');
    Image_Writer w(image, 2, 8);  // bytes 2..9
    w.U16(0x1234);
    w.U32(0xA1B2C3D4);
    w.F32(1.0f);  // 4 bytes: only 2 are left, so nothing of it is written
    EXPECT_TRUE(w.Overflowed());
    // Offsets count from the start of the section: 6 is image byte 8.
    w.Put_U32(6, 0xFFFFFFFF);  // would reach byte 10
    EXPECT_EQ(image, QByteArray::fromHex("5555"
                                         "3412"
                                         "D4C3B2A1"
                                         "5555"
                                         "5555"));
}

TEST(Image_Writer, SectionsNeverGrowAnImagePastItsCapacity)
{
    Bank_Image image("Test_Image", 10);
    Image_Writer a = image.Append_Section(6);
    a.U32(7);
    // Check passes an overflow of the section's writer on to the image; here there is none.
    image.Check(a);
    EXPECT_FALSE(image.Overflowed());
    image.Append_Section(5);  // one byte too many
    EXPECT_TRUE(image.Overflowed());
    // 6 + 5 is 11, past the capacity of 10, so the refused section adds no length. The two bytes
    // after the number 7 were never written and read as zero.
    EXPECT_EQ(image.Length(), 6);
    EXPECT_EQ(image.Bytes(), QByteArray::fromHex("070000000000"));
}

TEST(Image_Text, LowByteOfEachCodeUnitAndCut)
{
    // U+0141 keeps only 0x41 and so turns into the letter A. A limit of -1 means no cut.
    EXPECT_EQ(Image_Text(u"Ab\u00e9\u0141", -1), QByteArray("Ab\xe9\x41"));
    EXPECT_EQ(Image_Text(u"abcdef", 4), QByteArray("abcd"));
}

TEST(Image_Block, TextFieldsArePaddedAndNeverLeaveTheirWidth)
{
    Image_Block b;
    // Byte 96 directly follows the 16-byte field at 80, so a terminating zero or a seventeenth
    // character would overwrite it.
    b.Put_U8(96, 0x24);
    b.Put_Text(80, 16, u"A device name of forty characters long..");
    b.Put_Text(200, 16, u"short");
    EXPECT_EQ(b.Bytes().mid(80, 17), QByteArray("A device name of\x24"));
    EXPECT_EQ(b.Bytes().mid(200, 16), QByteArray("short").leftJustified(16, '\0'));
    // The sum field is outside what Put_* may reach.
    b.Put_U32(2044, 0xFFFFFFFF);
    EXPECT_EQ(b.U32(2044), 0u);
}
