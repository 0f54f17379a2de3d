#pragma once

#include "compiler/Image_Writer.h"

#include <QByteArray>
#include <QStringView>
#include <cstdint>

// A 2048-byte parameter block: fields at fixed offsets, little-endian, and in
// the last four bytes the 32-bit sum of the other 2044 bytes taken unsigned.
class Image_Block {
public:
    static constexpr qsizetype Size = 2048;
    static constexpr qsizetype Sum_Offset = Size - 4;

    Image_Block() : Data(Size, '\0') { }

    void Clear() { Data.fill('\0'); }
    void Put_U8(qsizetype offset, uint32_t v) { Writer().Put_U8(offset, v); }
    void Put_U16(qsizetype offset, uint32_t v) { Writer().Put_U16(offset, v); }
    void Put_U32(qsizetype offset, uint32_t v) { Writer().Put_U32(offset, v); }
    // Four octets in order (addresses, masks).
    void Put_Octets(qsizetype offset, const uint8_t (&octets)[4]);
    // Fixed-width 8-bit text field: at most `width` characters, 0-padded.
    void Put_Text(qsizetype offset, qsizetype width, QStringView text);
    void Zero(qsizetype offset, qsizetype count) { Writer().Put_Bytes(offset, QByteArray(count, '\0')); }

    uint8_t U8(qsizetype offset) const { return uint8_t(Data.at(offset)); }
    uint32_t U32(qsizetype offset) const { return Get_U32(Data, offset); }

    // Stores the byte sum of offsets 0..2043 at 2044 and returns the block.
    const QByteArray& Seal();
    const QByteArray& Bytes() const { return Data; }

private:
    Image_Writer Writer() { return Image_Writer(Data, 0, Sum_Offset); }
    QByteArray Data;
};

uint32_t Byte_Sum(QByteArrayView bytes);
