#pragma once

#include <QString>
#include <QStringView>

// The texts of one telegram's records in one block of memory. Each text is a
// QString over its own slice of the block that holds a reference to it, so
// the block lives as long as any text taken from it (or a copy of one) does,
// and a telegram's texts cost one allocation whatever the number of records.
// A text that no longer fits gets a string of its own.
class Text_Arena {
public:
    Text_Arena() = default;
    // Room for about that many characters, terminators included.
    explicit Text_Arena(qsizetype capacity);
    Text_Arena(const Text_Arena&) = delete;
    Text_Arena& operator=(const Text_Arena&) = delete;

    // A string holding the text; the null string for an empty one.
    QString Store(QStringView text);

private:
    QString::DataPointer Block;
    qsizetype Used = 0;
};

// Builds a text of at most Size characters in place; what would pass the end
// is dropped, never written past it.
template <qsizetype Size>
class Text_Builder {
public:
    Text_Builder& operator<<(QStringView text)
    {
        for (QChar c : text)
            *this << c.unicode();
        return *this;
    }
    Text_Builder& operator<<(char16_t c)
    {
        if (Length < Size)
            Chars[Length++] = c;
        return *this;
    }
    Text_Builder& Latin1(const char* text, qsizetype n)
    {
        for (qsizetype k = 0; k < n; ++k)
            *this << char16_t(uchar(text[k]));
        return *this;
    }
    Text_Builder& Number(long long n);
    Text_Builder& Hex(uint8_t b)
    {
        static constexpr char16_t digits[] = u"0123456789ABCDEF";
        return *this << digits[b >> 4] << digits[b & 0x0F];
    }
    QStringView View() const { return QStringView(Chars, Length); }
    qsizetype Size_Used() const { return Length; }
    void Clear() { Length = 0; }

private:
    char16_t Chars[Size];
    qsizetype Length = 0;
};

template <qsizetype Size>
Text_Builder<Size>& Text_Builder<Size>::Number(long long n)
{
    char digits[24];
    int k = 0;
    unsigned long long v = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        digits[k++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (n < 0)
        *this << u'-';
    while (k)
        *this << char16_t(digits[--k]);
    return *this;
}
