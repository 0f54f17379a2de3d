#pragma once

#include "compiler/Image_Writer.h"

#include <QByteArray>
#include <QString>

// One image buffer of a compile run. It starts empty, grows by whole sections
// appended at its end (zero-filled) and never beyond its capacity; its length
// is the number of bytes the bank file gets.
class Bank_Image {
public:
    Bank_Image(const char* name, qsizetype capacity) : Name(QString::fromLatin1(name)), Capacity(capacity) { }

    // A writer over the next `size` bytes. Past the capacity the writer is
    // overflowed from the start and the image does not grow.
    Image_Writer Append_Section(qsizetype size);
    // Takes note of a section writer that was refused a write.
    void Check(const Image_Writer& section) { Overflow = Overflow || section.Overflowed(); }
    // The same, and the section must have been filled to its end: a section
    // whose writer stopped short was sized wrongly.
    void Finish(const Image_Writer& section) { Overflow = Overflow || section.Overflowed() || section.Left() != 0; }
    // Replaces the whole content (images composed elsewhere).
    bool Assign(const QByteArray& bytes);

    // A section was refused or a write left its section: the image is unusable.
    bool Overflowed() const { return Overflow; }

    qsizetype Length() const { return Data.size(); }
    const QByteArray& Bytes() const { return Data; }
    const QString Name;
    const qsizetype Capacity;

private:
    QByteArray Data;
    bool Overflow = false;
};

// The five buffers. They belong to one compile run, so every compile starts
// from empty images and never sees bytes of an earlier project.
struct Bank_Images {
    Bank_Image Bank1{"Bank1_Image", 0x30001};
    Bank_Image Bank2{"Bank2_Image", 0x30001};
    Bank_Image Bank3{"Bank3_Image", 0x300001};
    Bank_Image ESP32_1{"ESP32_Image1", 0x20001};
    Bank_Image ESP32_2{"ESP32_Image2", 0x20001};
    // The template-based M-Bus masters' own two images.
    Bank_Image Template_Bank3{"Template_Bank3_Image", 0x200000};
    Bank_Image Template_Bank4{"Template_Bank4_Image", 0x400000};

    // The name of the first image that overflowed, empty when none did.
    QString Overflowed_Image() const;
};
