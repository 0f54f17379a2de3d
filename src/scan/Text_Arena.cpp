/*
 * Manages who owns a decoded text's characters and the blocks in which an arena keeps them.
 * Program texts are shared by pointer, while a list's characters become an own string on any copy
 * or move, because they last only as long as the list.
 */
#include "scan/Text_Arena.h"

#include <algorithm>
#include <cstring>
#include <utility>

Decoded_Text::Decoded_Text(const QString& text)
{
    // An empty string allocates nothing and stays the default program text with a null pointer.
    if (text.isEmpty())
        return;
    Where = new QString(text);
    Size = int32_t(text.size());
    Kind = Own;
}

void Decoded_Text::Copy_From(const Decoded_Text& other)
{
    if (other.Kind == Of_Program) {
        Where = other.Where;
        Size = other.Size;
        Kind = Of_Program;
        return;
    }
    // A list's characters or a string of its own: a string of this text's own.
    if (other.Size > 0) {
        Where = new QString(other.Kind == Own ? *static_cast<const QString*>(other.Where) : other.View().toString());
        Size = other.Size;
        Kind = Own;
    }
}

void Decoded_Text::Move_From(Decoded_Text& other)
{
    // Even a move copies here, and the source keeps its text.
    if (other.Kind == Of_List) {
        Copy_From(other);
        return;
    }
    Where = std::exchange(other.Where, nullptr);
    Size = std::exchange(other.Size, 0);
    Kind = std::exchange(other.Kind, Of_Program);
}

void Decoded_Text::Release() noexcept
{
    // Valid only for kind Own; Size is left for the caller to set.
    delete static_cast<const QString*>(Where);
    Where = nullptr;
    Kind = Of_Program;
}

QString Decoded_Text::toString() const
{
    switch (Kind) {
    case Of_Program:
        // Wraps the characters without copying them.
        return Where ? QString::fromRawData(static_cast<const QChar*>(Where), Size) : QString();
    case Of_List:
        return View().toString();
    case Own:
        break;
    }
    return *static_cast<const QString*>(Where);
}

void Text_Arena::Add_Chunk(qsizetype chars)
{
    // A request for 40 characters gets a block of 512, one for 900 gets 900.
    const qsizetype capacity = std::max<qsizetype>(chars, 512);
    Chunks.push_back({std::make_unique_for_overwrite<char16_t[]>(size_t(capacity)), capacity});
    Used = 0;
}

void Text_Arena::Clear() noexcept
{
    if (Chunks.size() > 1) {
        auto largest = std::max_element(Chunks.begin(), Chunks.end(),
                                        [](const Chunk& a, const Chunk& b) { return a.Capacity < b.Capacity; });
        // Taken out before the vector is cleared, which would free it.
        Chunk kept = std::move(*largest);
        Chunks.clear();
        Chunks.push_back(std::move(kept));
    }
    Used = 0;
}
