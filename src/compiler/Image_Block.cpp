/*
 * Writes octets and padded text into the parameter block and closes it with its checksum.
 */
#include "compiler/Image_Block.h"

#include "compiler/Image_Text.h"

void Image_Block::Put_Octets(qsizetype offset, const uint8_t (&octets)[4])
{
    Image_Writer w = Writer();
    for (int i = 0; i < 4; ++i)
        w.Put_U8(offset + i, octets[i]);
}

void Image_Block::Put_Text(qsizetype offset, qsizetype width, QStringView text)
{
    QByteArray field = Image_Text(text, width);
    field.resize(width, '\0');
    Writer().Put_Bytes(offset, field);
}

const QByteArray& Image_Block::Seal()
{
    const uint32_t sum = Byte_Sum(QByteArrayView(Data).first(Sum_Offset));
    // Writer() ends at Sum_Offset and would refuse these four bytes, so a writer over the whole
    // block stores the sum.
    Image_Writer(Data, 0, Size).Put_U32(Sum_Offset, sum);
    return Data;
}

uint32_t Byte_Sum(QByteArrayView bytes)
{
    uint32_t sum = 0;
    for (char c : bytes)
        sum += uint8_t(c);
    return sum;
}
