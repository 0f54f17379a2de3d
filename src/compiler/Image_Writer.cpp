/*
 * Bounds-checked little-endian writes into one section of a byte array, and two functions that
 * read such numbers back. Writes pass through Fits, which records a refusal in Overflow; no method
 * here clears it again. The writer keeps a raw pointer into the array, so the array must not be
 * resized while a writer is in use.
 */
#include "compiler/Image_Writer.h"

#include <cstring>

Image_Writer::Image_Writer(QByteArray& image, qsizetype start, qsizetype size)
{
    // A section that does not fit leaves Length at 0, so later writes of one byte or more are
    // refused too.
    if (start < 0 || size < 0 || start + size > image.size()) {
        Overflow = true;
        return;
    }
    Data = image.data() + start;
    Length = size;
}

bool Image_Writer::Fits(qsizetype offset, qsizetype count)
{
    // Subtracting from Length avoids the overflow that offset + count could have.
    if (offset < 0 || count < 0 || offset > Length || count > Length - offset) {
        Overflow = true;
        return false;
    }
    return true;
}

void Image_Writer::Put_U8(qsizetype offset, uint32_t v)
{
    if (Fits(offset, 1))
        Data[offset] = char(v & 0xFF);
}

void Image_Writer::Put_U16(qsizetype offset, uint32_t v)
{
    if (!Fits(offset, 2))
        return;
    Data[offset] = char(v & 0xFF);
    Data[offset + 1] = char((v >> 8) & 0xFF);
}

void Image_Writer::Put_U32(qsizetype offset, uint32_t v)
{
    if (!Fits(offset, 4))
        return;
    for (int i = 0; i < 4; ++i)
        Data[offset + i] = char((v >> (8 * i)) & 0xFF);
}

void Image_Writer::Put_Bytes(qsizetype offset, QByteArrayView bytes)
{
    if (Fits(offset, bytes.size()) && !bytes.isEmpty())
        std::memcpy(Data + offset, bytes.data(), size_t(bytes.size()));
}

void Image_Writer::U8(uint32_t v)
{
    Put_U8(Pos, v);
    Pos = std::min(Pos + 1, Length);
}

void Image_Writer::U16(uint32_t v)
{
    Put_U16(Pos, v);
    Pos = std::min(Pos + 2, Length);
}

void Image_Writer::U32(uint32_t v)
{
    // With 3 bytes left nothing is written, yet Pos still moves to the section's end.
    Put_U32(Pos, v);
    Pos = std::min(Pos + 4, Length);
}

void Image_Writer::F32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

void Image_Writer::Bytes(QByteArrayView bytes)
{
    Put_Bytes(Pos, bytes);
    Pos = std::min(Pos + bytes.size(), Length);
}

void Image_Writer::Zeros(qsizetype count)
{
    if (Fits(Pos, count) && count > 0)
        std::memset(Data + Pos, 0, size_t(count));
    Pos = std::min(Pos + std::max<qsizetype>(count, 0), Length);
}

uint32_t Get_U32(QByteArrayView bytes, qsizetype offset)
{
    // An offset out of range reads as 0, which looks the same as a stored 0.
    if (offset < 0 || offset + 4 > bytes.size())
        return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(bytes[offset + i]);
    return v;
}

uint16_t Get_U16(QByteArrayView bytes, qsizetype offset)
{
    if (offset < 0 || offset + 2 > bytes.size())
        return 0;
    return uint16_t(uint8_t(bytes[offset]) | (uint8_t(bytes[offset + 1]) << 8));
}
