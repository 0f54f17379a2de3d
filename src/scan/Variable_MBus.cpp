/*
 * Keeps the memory behind decoded records. A record borrows its bytes from its list until it is
 * copied or moved out, when it gets an allocation of its own. The list builds records in blocks
 * and keeps their addresses in Items; its functions here take over where the inline paths find no
 * room or more than one block to clear.
 */
#include "scan/Variable_MBus.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

// Expects Own to be null, as the constructors and assignments leave it: the early return does not
// reset it.
void Record_Memory::Copy_From(const Record_Memory& other)
{
    Size = other.Size;
    Data = nullptr;
    const bool texts = other.Own && !other.Own->Texts.isEmpty();
    if (Size == 0 && !texts)
        return;
    Own = std::make_unique<Owned>();
    if (Size > 0) {
        Own->Bytes = std::make_unique_for_overwrite<uint8_t[]>(Size);
        std::memcpy(Own->Bytes.get(), other.Data, Size);
        Data = Own->Bytes.get();
    }
    if (texts)
        Own->Texts = other.Own->Texts;
}

void Record_Memory::Move_From(Record_Memory& other)
{
    if (other.Data && !(other.Own && other.Own->Bytes)) {
        Copy_From(other);  // bytes in a list stay with the list
        return;
    }
    Own = std::move(other.Own);
    // The pointer stays valid: it leads into the heap block that Own now holds, or is null when
    // there were no bytes.
    Data = std::exchange(other.Data, nullptr);
    Size = std::exchange(other.Size, 0);
}

void Record_Memory::Set_Hand_Text(int which, const QString& text, int names)
{
    if (!Own || Own->Texts.isEmpty()) {
        if (text.isNull())
            return;
        if (!Own)
            Own = std::make_unique<Owned>();
        // The new places are null strings, which Hand_Text reads as not given: setting the first
        // of 13 names leaves 12 null.
        Own->Texts.resize(names);
    }
    Own->Texts[which] = text;
}

void TVariable_MBus::Set_Text(Record_Text_Name which, const QString& text)
{
    Bytes.Set_Hand_Text(int(which), text, Record_Text_Names);
}

QString TVariable_MBus::Text(Record_Text_Name which) const
{
    if (const QString* hand = Bytes.Hand_Text(int(which)))
        return *hand;
    Record_Text_Buffer buffer;
    const QStringView text = Text(which, buffer);
    if (text.isEmpty())
        return QString();
    const QStringView written = buffer.View();
    // The buffer dies on return, so a text written in it must be copied out.
    const bool in_buffer = text.data() >= written.data() && text.data() < written.data() + written.size();
    // A text of the code tables lives as long as the program: no copy.
    return in_buffer ? text.toString() : QString::fromRawData(text.data(), text.size());
}

TVariable_MBus_List::Block::Block(size_t capacity)
    : Records(std::allocator<TVariable_MBus>().allocate(capacity)), Capacity(capacity)
{ }

// Leaves the source with no storage and no records, so its destructor frees nothing. The records
// themselves keep their addresses when Blocks grows.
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

void TVariable_MBus_List::Block::Destroy() { std::destroy_n(Records, Used); }

TVariable_MBus_List::~TVariable_MBus_List() = default;

void TVariable_MBus_List::Clear_Blocks()
{
    // Records are made in block order: none lies past the current block.
    for (size_t k = 0; k < Blocks.size() && k <= Current; ++k)
        Blocks[k].Clear();
    Items.clear();
    Current = 0;
    // The largest block and the largest byte chunk stay for the next
    // telegram; a list that held several telegrams at once gives the rest back.
    if (Blocks.size() > 1) {
        auto largest = std::max_element(Blocks.begin(), Blocks.end(),
                                        [](const Block& a, const Block& b) { return a.Capacity < b.Capacity; });
        Block kept(std::move(*largest));
        Blocks.clear();
        Blocks.push_back(std::move(kept));
    }
    if (Byte_Chunks.size() > 1) {
        auto largest = std::max_element(Byte_Chunks.begin(), Byte_Chunks.end(),
                                        [](const Byte_Chunk& a, const Byte_Chunk& b) { return a.Capacity < b.Capacity; });
        Byte_Chunk kept = std::move(*largest);
        Byte_Chunks.clear();
        Byte_Chunks.push_back(std::move(kept));
    }
    Bytes_Used = 0;
}

void TVariable_MBus_List::Record_Order::reserve(size_t capacity)
{
    if (capacity <= Capacity)
        return;
    auto places = std::make_unique_for_overwrite<TVariable_MBus*[]>(capacity);
    // Only the first Size addresses are carried over; any written at Order_Room but not yet taken
    // would be lost.
    std::copy_n(Places.get(), Size, places.get());
    Places = std::move(places);
    Capacity = capacity;
}

// Room left in a skipped block stays unused until the list is cleared: with 6 of 8 records used,
// asking for 3 moves on to a later block or a new one of 8.
TVariable_MBus* TVariable_MBus_List::Make_Room_For(size_t n)
{
    // Blocks are taken in order: what one cannot hold goes to a later one,
    // or to a new block when none can.
    while (Current < Blocks.size() && Blocks[Current].Capacity - Blocks[Current].Used < n)
        ++Current;
    if (Current == Blocks.size())
        Blocks.emplace_back(std::max<size_t>(n, 8));
    // At least doubling keeps repeated appends cheap: with 8 of 8 places used, 3 more give 16, not
    // 11.
    if (Items.capacity() - Items.size() < n)
        Items.reserve(std::max(Items.size() + n, 2 * Items.capacity()));
    Block& b = Blocks[Current];
    return b.Records + b.Used;
}

// Earlier chunks stay in place, so pointers Keep gave out remain valid; Bytes_Used restarts
// because it counts in the last chunk alone.
void TVariable_MBus_List::New_Byte_Chunk(size_t need)
{
    const size_t capacity = std::max<size_t>(need, 512);
    Byte_Chunks.push_back({std::make_unique_for_overwrite<uint8_t[]>(capacity), capacity});
    Bytes_Used = 0;
}
