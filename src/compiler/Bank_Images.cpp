/*
 * Hands out consecutive sections of an image up to its capacity and records a refused request in a
 * flag that nothing here clears, so one check after the last section is enough.
 */
#include "compiler/Bank_Images.h"

Image_Writer Bank_Image::Append_Section(qsizetype size)
{
    // Comparing with the room left avoids a sum that could overflow; a section ending exactly at
    // the capacity still fits.
    if (size < 0 || size > Capacity - Data.size()) {
        Overflow = true;
        QByteArray none;
        return Image_Writer(none, 1, 0);  // overflowed: writes nothing
    }
    if (Data.capacity() < Capacity)
        Data.reserve(Capacity);  // writers keep pointing into place while sections follow
    const qsizetype start = Data.size();
    Data.resize(start + size, '\0');
    return Image_Writer(Data, start, size);
}

bool Bank_Image::Assign(const QByteArray& bytes)
{
    if (bytes.size() > Capacity) {
        Overflow = true;
        return false;
    }
    Data = bytes;
    return true;
}

QString Bank_Images::Overflowed_Image() const
{
    for (const Bank_Image* i : {&Bank1, &Bank2, &Bank3, &ESP32_1, &ESP32_2, &Template_Bank3, &Template_Bank4})
        if (i->Overflowed())
            return i->Name;
    return {};
}
