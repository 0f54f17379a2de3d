#include "scan/Variable_MBus.h"

#include <algorithm>
#include <memory>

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
    Record_Texts.Clear();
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

TVariable_MBus& TVariable_MBus_List::Append_To_New_Block()
{
    while (Current < Blocks.size() && Blocks[Current].Used == Blocks[Current].Capacity)
        ++Current;
    if (Current == Blocks.size())
        Reserve(1);
    return Append_To(Blocks[Current]);
}
