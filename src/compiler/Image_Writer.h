#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

// Little-endian writer over one section of an image. The section is fixed when
// the writer is made: no write can pass its end. A write that would is left
// out and marks the writer as overflowed, so the compile can refuse the image
// instead of saving a damaged one.
class Image_Writer {
public:
    Image_Writer() = default;
    // Section [start, start + size) of image; it must lie inside the image.
    Image_Writer(QByteArray& image, qsizetype start, qsizetype size);

    // Sequential writes from the current position.
    void U8(uint32_t v);
    void U16(uint32_t v);
    void U32(uint32_t v);
    void F32(float v);
    void Bytes(QByteArrayView bytes);
    void Zeros(qsizetype count);

    // Writes at an offset from the section's start; the position is unchanged.
    void Put_U8(qsizetype offset, uint32_t v);
    void Put_U16(qsizetype offset, uint32_t v);
    void Put_U32(qsizetype offset, uint32_t v);
    void Put_Bytes(qsizetype offset, QByteArrayView bytes);

    qsizetype Offset() const { return Pos; }  // from the section's start
    qsizetype Size() const { return Length; }
    qsizetype Left() const { return Length - Pos; }
    bool Overflowed() const { return Overflow; }

private:
    bool Fits(qsizetype offset, qsizetype count);

    char* Data = nullptr;
    qsizetype Length = 0;
    qsizetype Pos = 0;
    bool Overflow = false;
};

// Reads back little-endian numbers (parameter blocks, tests).
uint32_t Get_U32(QByteArrayView bytes, qsizetype offset);
uint16_t Get_U16(QByteArrayView bytes, qsizetype offset);
