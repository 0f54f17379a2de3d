#include "scan/Variable_MBus.h"

#include <algorithm>
#include <cstring>
#include <memory>

void Record_Memory::Copy_From(const Record_Memory& other)
{
    Size = other.Size;
    if (Size == 0) {
        Data = nullptr;
        return;
    }
    Own = std::make_unique_for_overwrite<uint8_t[]>(Size);
    std::memcpy(Own.get(), other.Data, Size);
    Data = Own.get();
}

void Record_Memory::Move_From(Record_Memory& other)
{
    if (!other.Own) {
        Copy_From(other);  // bytes in a list stay with the list
        return;
    }
    Own = std::move(other.Own);
    Data = std::exchange(other.Data, nullptr);
    Size = std::exchange(other.Size, 0);
}

void TVariable_MBus::Set_Text(Record_Text_Name which, const QString& text)
{
    if (Hand_Texts.isEmpty()) {
        if (text.isNull())
            return;
        Hand_Texts.resize(Record_Text_Names);
    }
    Hand_Texts[int(which)] = text;
}

QString TVariable_MBus::Text(Record_Text_Name which) const
{
    if (!Hand_Texts.isEmpty() && !Hand_Texts[int(which)].isNull())
        return Hand_Texts[int(which)];
    Record_Text_Buffer buffer;
    const QStringView text = Text(which, buffer);
    if (text.isEmpty())
        return QString();
    const QStringView written = buffer.View();
    const bool in_buffer = text.data() >= written.data() && text.data() < written.data() + written.size();
    // A text of the code tables lives as long as the program: no copy.
    return in_buffer ? text.toString() : QString::fromRawData(text.data(), text.size());
}

TVariable_MBus_List::Block::Block(size_t capacity)
    : Records(std::allocator<TVariable_MBus>().allocate(capacity)), Capacity(capacity)
{ }

TVariable_MBus_List::Block::Block(Block&& other) noexcept
    : Records(std::exchange(other.Records, nullptr)), Capacity(std::exchange(other.Capacity, 0)),
      Used(std::exchange(other.Used, 0))
{ }

TVariable_MBus_List::Block::~Block()
{
    Clear();
    if (Records)
        std::allocator<TVariable_MBus>().deallocate(Records, Capacity);
}

void TVariable_MBus_List::Block::Clear()
{
    std::destroy_n(Records, Used);
    Used = 0;
}

TVariable_MBus_List::~TVariable_MBus_List() = default;

void TVariable_MBus_List::clear()
{
    for (Block& b : Blocks)
        b.Clear();
    Items.clear();
    Current = 0;
    if (Byte_Chunks.size() > 1) {
        auto largest = std::max_element(Byte_Chunks.begin(), Byte_Chunks.end(),
                                        [](const Byte_Chunk& a, const Byte_Chunk& b) { return a.Capacity < b.Capacity; });
        Byte_Chunk kept = std::move(*largest);
        Byte_Chunks.clear();
        Byte_Chunks.push_back(std::move(kept));
    }
    Bytes_Used = 0;
}

void TVariable_MBus_List::Reserve(size_t n)
{
    size_t free = 0;
    for (size_t k = Current; k < Blocks.size(); ++k)
        free += Blocks[k].Capacity - Blocks[k].Used;
    if (free < n)
        Blocks.emplace_back(std::max<size_t>(n - free, 8));
    Items.reserve(Items.size() + n);
}

void TVariable_MBus_List::Next_Block()
{
    while (Current < Blocks.size() && Blocks[Current].Used == Blocks[Current].Capacity)
        ++Current;
    if (Current == Blocks.size())
        Reserve(1);
}

const uint8_t* TVariable_MBus_List::Keep(std::span<const uint8_t> Bytes)
{
    const size_t need = Bytes.size() + Kept_Padding;
    if (Byte_Chunks.empty() || Byte_Chunks.back().Capacity - Bytes_Used < need) {
        const size_t capacity = std::max<size_t>(need, 512);
        Byte_Chunks.push_back({std::make_unique_for_overwrite<uint8_t[]>(capacity), capacity});
        Bytes_Used = 0;
    }
    uint8_t* kept = Byte_Chunks.back().Bytes.get() + Bytes_Used;
    if (!Bytes.empty())
        std::memcpy(kept, Bytes.data(), Bytes.size());
    std::memset(kept + Bytes.size(), 0, Kept_Padding);
    Bytes_Used += need;
    return kept;
}
