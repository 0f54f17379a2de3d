#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Characters a Text_Arena holds: what a record's text points at while its
// list lives. Only the arena makes them.
class Arena_Text {
public:
    Arena_Text() noexcept = default;  // empty
    QStringView View() const noexcept { return QStringView(Chars, Size); }

private:
    friend class Text_Arena;
    friend class Decoded_Text;
    Arena_Text(const char16_t* chars, qsizetype size) noexcept : Chars(chars), Size(size) { }
    const char16_t* Chars = nullptr;
    qsizetype Size = 0;
};

// A text of a decoded record, read as a QString. It is one of three kinds:
// - a text of a code table, which lives as long as the program;
// - a text made for one telegram, whose characters stay in the memory of the
//   record list that decoded it (see Text_Arena), valid while the list lives;
// - a string of its own, for a text assigned from a QString.
// None of them costs a reference count or an allocation while decoding.
// Every way out copies what it must: the QString it converts to, a copy of
// the text or of its record own their characters (a code table's text is
// shared, never copied), so only View() stays bound to the record.
class Decoded_Text {
public:
    Decoded_Text() noexcept = default;
    Decoded_Text(const QString& text);  // NOLINT: a record's texts are assigned from strings
    Decoded_Text(const Decoded_Text& other) { Copy_From(other); }
    Decoded_Text(Decoded_Text&& other) { Move_From(other); }
    Decoded_Text& operator=(const Decoded_Text& other)
    {
        if (this != &other)
            *this = Decoded_Text(other);
        return *this;
    }
    Decoded_Text& operator=(Decoded_Text&& other)
    {
        if (this != &other) {
            Decoded_Text taken(std::move(other));  // owns a copy of a list's text
            std::swap(Where, taken.Where);
            std::swap(Size, taken.Size);
            std::swap(Kind, taken.Kind);
        }
        return *this;
    }
    Decoded_Text& operator=(const QString& text) { return *this = Decoded_Text(text); }
    // Points at the arena's characters, as the records of the arena's list do.
    Decoded_Text& operator=(Arena_Text text) noexcept
    {
        Set(text.Chars, text.Size, Of_List);
        return *this;
    }
    ~Decoded_Text()
    {
        if (Kind == Own)
            Release();
    }

    // A text that lives as long as the program (a literal of a code table).
    static Decoded_Text Static(QStringView text) noexcept
    {
        Decoded_Text t;
        t.Set(text.utf16(), text.size(), Of_Program);
        return t;
    }
    // The same, set in place.
    void Set_Static(QStringView text) noexcept { Set(text.utf16(), text.size(), Of_Program); }

    QString toString() const;
    operator QString() const { return toString(); }  // NOLINT: read as a QString
    // The characters, valid while this text is unchanged.
    QStringView View() const noexcept
    {
        return Kind == Own ? QStringView(*static_cast<const QString*>(Where))
                           : QStringView(static_cast<const char16_t*>(Where), Size);
    }
    std::string toStdString() const { return View().toString().toStdString(); }
    qsizetype size() const noexcept { return Size; }
    bool isEmpty() const noexcept { return Size == 0; }

    friend bool operator==(const Decoded_Text& a, const Decoded_Text& b) noexcept { return a.View() == b.View(); }
    friend bool operator==(const Decoded_Text& a, const QString& b) noexcept { return a.View() == QStringView(b); }
    friend bool operator==(const Decoded_Text& a, QStringView b) noexcept { return a.View() == b; }
    friend bool operator==(const Decoded_Text& a, QLatin1StringView b) noexcept { return a.View() == b; }
    friend bool operator==(const Decoded_Text& a, const char16_t* b) noexcept { return a.View() == QStringView(b); }

private:
    enum Kind_Of : uint32_t { Of_Program, Of_List, Own };
    void Set(const char16_t* chars, qsizetype size, Kind_Of kind) noexcept
    {
        if (Kind == Own)
            Release();
        Where = chars;
        Size = int32_t(size);
        Kind = kind;
    }
    void Copy_From(const Decoded_Text& other);
    void Move_From(Decoded_Text& other);
    void Release() noexcept;

    const void* Where = nullptr;  // the characters, or the QString of its own
    int32_t Size = 0;
    Kind_Of Kind = Of_Program;  // a full word: a new text is 16 zero bytes
};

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

private:
    char16_t Chars[Size];
};

// The characters of the texts a record list's telegrams make, in blocks that
// never move: a text stored here stays where it is until the arena is
// cleared or destroyed. A telegram's texts are reserved at once, so decoding
// costs at most one allocation whatever the number of records.
class Text_Arena {
public:
    Text_Arena() = default;
    Text_Arena(const Text_Arena&) = delete;
    Text_Arena& operator=(const Text_Arena&) = delete;
    Text_Arena(Text_Arena&&) noexcept = default;
    Text_Arena& operator=(Text_Arena&&) noexcept = default;

    // Room for at least that many more characters without a new block.
    void Reserve(qsizetype chars)
    {
        if (Chunks.empty() || Chunks.back().Capacity - Used < chars)
            Add_Chunk(chars);
    }
    // A text over a copy of these characters; empty text for an empty one.
    Arena_Text Store(QStringView text)
    {
        if (text.isEmpty())
            return Arena_Text();
        Reserve(text.size());
        char16_t* start = Chunks.back().Chars.get() + Used;
        std::memcpy(start, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        Used += text.size();
        return Arena_Text(start, text.size());
    }
    // Room for at most Most characters to write a text into, then Commit.
    Text_Writer Claim(qsizetype most)
    {
        Reserve(most);
        return Text_Writer(Chunks.back().Chars.get() + Used, most);
    }
    // The text written, which must be the last claimed.
    Arena_Text Commit(const Text_Writer& text) noexcept
    {
        Used += text.Size_Used();
        return Arena_Text(text.View().utf16(), text.Size_Used());
    }
    // Every text goes; the largest block stays for the next telegrams.
    void Clear() noexcept;

private:
    void Add_Chunk(qsizetype chars);
    struct Chunk {
        std::unique_ptr<char16_t[]> Chars;
        qsizetype Capacity = 0;
    };
    std::vector<Chunk> Chunks;  // the last one is written
    qsizetype Used = 0;  // characters of the last chunk taken
};
