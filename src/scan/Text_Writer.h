#pragma once

#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cstring>

// Writes a text into memory set aside for it; what would pass its end is
// dropped, never written past it.
class Text_Writer {
public:
    Text_Writer(char16_t* start, qsizetype capacity) noexcept : Start(start), At(start), End(start + capacity) { }
    Text_Writer& operator<<(QStringView text) noexcept
    {
        const qsizetype n = std::min<qsizetype>(text.size(), End - At);
        if (n > 0) {
            std::memcpy(At, text.utf16(), size_t(n) * sizeof(char16_t));
            At += n;
        }
        return *this;
    }
    Text_Writer& operator<<(char16_t c) noexcept
    {
        if (At < End)
            *At++ = c;
        return *this;
    }
    Text_Writer& Latin1(const char* text, qsizetype n) noexcept
    {
        n = std::min<qsizetype>(n, End - At);
        for (qsizetype k = 0; k < n; ++k)
            At[k] = char16_t(uchar(text[k]));
        At += n;
        return *this;
    }
    Text_Writer& Number(long long n) noexcept
    {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        return Latin1(digits, end - digits);
    }
    Text_Writer& Hex(uint8_t b) noexcept
    {
        static constexpr char16_t digits[] = u"0123456789ABCDEF";
        if (End - At >= 2) {
            At[0] = digits[b >> 4];
            At[1] = digits[b & 0x0F];
            At += 2;
        }
        return *this;
    }
    QStringView View() const noexcept { return QStringView(Start, At - Start); }
    qsizetype Size_Used() const noexcept { return At - Start; }
    void Clear() noexcept { At = Start; }

private:
    char16_t* Start;
    char16_t* At;
    char16_t* End;
};

// A Text_Writer over Size characters of its own.
template <qsizetype Size>
class Text_Builder : public Text_Writer {
public:
    Text_Builder() noexcept : Text_Writer(Chars, Size) { }
    // A copy would go on writing into the original's characters.
    Text_Builder(const Text_Builder&) = delete;
    Text_Builder& operator=(const Text_Builder&) = delete;

private:
    char16_t Chars[Size];
};
