#pragma once

#include "scan/Text_Writer.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// The texts of a decoded record, by the names the scan dialog and the
// writers read them by.
enum class Record_Text_Name : uint8_t {
    sterror,  // why the record could not be interpreted, when errata
    descdim,  // data-type text (second set)
    VIFE,  // "$hh " per VIFE
    DIF,  // "$hh"
    DIFE,  // "$hh " per DIFE
    totdati,  // data bytes as hexadecimal text, frame order
    VIF_ASCII,  // plain-text unit, in reading order
    datagiorno,  // date of decoding
    tempo,  // time of decoding
    Desc_Type_Data,  // what the VIF and its VIFEs say the value is
    ValueStr,  // the value
    FunctionFieldStr,
    DataFieldStr,  // data-type text (first set)
};
inline constexpr int Record_Text_Names = int(Record_Text_Name::DataFieldStr) + 1;

// Room for the longest text of a record: a description grown by ten VIFEs.
using Record_Text_Buffer = Text_Builder<128 + 128 * 10>;

// A record's bytes, from its DIF to its last data byte: in the memory of the
// list that decoded it, or its own once the record is copied or moved out;
// and the texts given to it by hand. What it owns lies in one allocation,
// made only when there is something to own: a decoded record in its list
// costs a null pointer to make and to destroy.
class Record_Memory {
public:
    Record_Memory() noexcept : Data(nullptr), Size(0) { }
    // For the decoder, which sets the bytes at once.
    struct Unset { };
    explicit Record_Memory(Unset) noexcept { }
    Record_Memory(const Record_Memory& other) : Data(nullptr), Size(0) { Copy_From(other); }
    Record_Memory(Record_Memory&& other) : Data(nullptr), Size(0) { Move_From(other); }
    Record_Memory& operator=(const Record_Memory& other)
    {
        if (this != &other) {
            Own.reset();
            Copy_From(other);
        }
        return *this;
    }
    Record_Memory& operator=(Record_Memory&& other)
    {
        if (this != &other) {
            Own.reset();
            Move_From(other);
        }
        return *this;
    }
    ~Record_Memory() = default;

    // Bytes that the list holds, for a record just made.
    void Set_In_List(const uint8_t* in_list, uint16_t size) noexcept
    {
        Data = in_list;
        Size = size;
    }
    const uint8_t* data() const noexcept { return Data; }
    uint16_t size() const noexcept { return Size; }
    // How many records' memories, in any list or outside one, own
    // something now: while none does, no record has a destructor to run.
    static long Owning() noexcept { return Owned::Alive.load(std::memory_order_relaxed); }

    // The text given by hand for the name at which, or nullptr.
    const QString* Hand_Text(int which) const noexcept
    {
        return Own && !Own->Texts.isEmpty() && !Own->Texts[which].isNull() ? &Own->Texts[which] : nullptr;
    }
    void Set_Hand_Text(int which, const QString& text, int names);

private:
    struct Owned {
        Owned() noexcept { Alive.fetch_add(1, std::memory_order_relaxed); }
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        ~Owned() { Alive.fetch_sub(1, std::memory_order_relaxed); }
        std::unique_ptr<uint8_t[]> Bytes;
        QStringList Texts;  // empty, or one per name
        // Made on any thread. Relaxed is enough: a thread that was handed a
        // record with memory of its own sees at least that one counted.
        static inline std::atomic<long> Alive{0};
    };
    void Copy_From(const Record_Memory& other);
    void Move_From(Record_Memory& other);

    const uint8_t* Data;
    std::unique_ptr<Owned> Own;
    uint16_t Size;
};

// One decoded data record of a meter's telegram: its structure (DIF, DIFE,
// VIF, VIFE, data) and its interpretation (type codes, value). Made by
// Decode_Data_Records.
//
// The decoder keeps the record's bytes and what they mean as numbers; its
// texts are written when they are read, each time alike (the decimal
// separator and the time of decoding are kept with the record). A record
// keeps its bytes in the memory of its list; a copy of it, or a record moved
// out, has its own and outlives the list.
//
// The fields lie in the order the decoder learns them, and it writes runs of
// neighbours as one word (MBus_Records.cpp checks the runs when compiled).
struct TVariable_MBus {
    TVariable_MBus() noexcept
        : storage_number(0), Node(nullptr), dato_A(0), dato_B(0), tarif(0), numdife(0), PrinVIFE(0), nbyte(0),
          vifvalue(-1), Type_Data_Vife(0), function_fild(0), device(0), dimension(0), Is_BCD(false), Enable(true),
          Real_Wireless_Var(true), type_data(0), casovif(0), VIF(0), errata(false), Decoded_At(0), Separator(u'.'),
          Vif_At(0), Vife_At(0), Data_At(0), Data_Length(0), Vife_Count(0), Lvar(0), Kind(Made_By_Hand), Error(No_Error)
    { }

    int64_t storage_number;
    void* Node;  // the scan dialog's tree node of this record, not owned
    int32_t dato_A;  // data bytes 0..3, little-endian
    int32_t dato_B;  // data bytes 4..7, little-endian
    uint32_t tarif;  // up to 2 bits per DIFE: 22 bits with 11 DIFEs
    int32_t numdife;
    int32_t PrinVIFE;  // first VIFE
    int32_t nbyte;  // number of data bytes
    int32_t vifvalue;  // the VIF, or the extension code after 0xFB/0xFD
    int32_t Type_Data_Vife;  // extension code, 0 none
    uint16_t function_fild;  // 0 instantaneous, 1 maximum, 2 minimum, 3 during error
    uint16_t device;  // subunit
    uint8_t dimension;  // data field of the DIF, 0..15
    bool Is_BCD;
    bool Enable;  // selected for saving
    bool Real_Wireless_Var;  // false for the idle fillers kept in a wireless scan
    uint16_t type_data;  // type code of the primary VIF; none (-1) is 65535
    uint8_t casovif;  // 0 primary, 1 0xFD table, 2 0xFB table, 100 maker's, 101 plain text
    uint8_t VIF;
    bool errata;  // the record could not be interpreted (see sterror)

    QString sterror() const { return Text(Record_Text_Name::sterror); }
    QString descdim() const { return Text(Record_Text_Name::descdim); }
    QString VIFE() const { return Text(Record_Text_Name::VIFE); }
    QString DIF() const { return Text(Record_Text_Name::DIF); }
    QString DIFE() const { return Text(Record_Text_Name::DIFE); }
    QString totdati() const { return Text(Record_Text_Name::totdati); }
    QString VIF_ASCII() const { return Text(Record_Text_Name::VIF_ASCII); }
    QString datagiorno() const { return Text(Record_Text_Name::datagiorno); }
    QString tempo() const { return Text(Record_Text_Name::tempo); }
    QString Desc_Type_Data() const { return Text(Record_Text_Name::Desc_Type_Data); }
    QString ValueStr() const { return Text(Record_Text_Name::ValueStr); }
    QString FunctionFieldStr() const { return Text(Record_Text_Name::FunctionFieldStr); }
    QString DataFieldStr() const { return Text(Record_Text_Name::DataFieldStr); }

    QString Text(Record_Text_Name which) const;
    // The text written into Buffer, a text of the code tables, or one set by
    // hand: valid while Buffer and the record are unchanged. Costs no
    // allocation.
    QStringView Text(Record_Text_Name which, Record_Text_Buffer& Buffer) const;
    // A text given by hand (a record read back or made up rather than
    // decoded), read in place of what its bytes would give; a null string
    // takes it back.
    void Set_Text(Record_Text_Name which, const QString& text);

private:
    friend struct Record_Decoding;
    // A record the decoder is making: it writes every field itself.
    struct Unset { };
    explicit TVariable_MBus(Unset) noexcept : Bytes(Record_Memory::Unset{}) { }
    enum Kind_Of : uint8_t { Made_By_Hand, Decoded, Idle_Filler };
    enum Error_Of : uint8_t { No_Error, Not_Analysable, Invalid_Date };

    std::span<const uint8_t> Data() const;
    std::span<const uint8_t> Vifes() const;  // those the interpretation reads

    Record_Memory Bytes;  // with the texts given by hand
    int64_t Decoded_At;  // seconds since the epoch
    char16_t Separator;  // of the value text
    uint16_t Vif_At;  // the VIF; a plain-text unit's length follows it
    uint16_t Vife_At;
    uint16_t Data_At;
    uint16_t Data_Length;
    uint8_t Vife_Count;
    uint8_t Lvar;
    Kind_Of Kind;
    Error_Of Error;
};

// A meter's records, owned by the list, in telegram order. The records live
// in blocks; the decoder makes a telegram's records in room it asks for once
// per telegram (twice for a telegram of many short records), so decoding
// costs no allocation per record. A record keeps its address until the list
// is cleared or destroyed. The records' bytes lie in the list's memory too.
// clear() keeps the largest block for the next telegram.
class TVariable_MBus_List {
public:
    TVariable_MBus_List() = default;
    TVariable_MBus_List(const TVariable_MBus_List&) = delete;
    TVariable_MBus_List& operator=(const TVariable_MBus_List&) = delete;
    // The list moved from is left empty, and fit to be filled again.
    TVariable_MBus_List(TVariable_MBus_List&& other) noexcept
        : Items(std::move(other.Items)), Blocks(std::move(other.Blocks)), Current(std::exchange(other.Current, 0)),
          Byte_Chunks(std::move(other.Byte_Chunks)), Bytes_Used(std::exchange(other.Bytes_Used, 0))
    {
        other.Blocks.clear();
        other.Byte_Chunks.clear();
    }
    TVariable_MBus_List& operator=(TVariable_MBus_List&&) noexcept = delete;
    ~TVariable_MBus_List();

    size_t size() const { return Items.size(); }
    bool empty() const { return Items.empty(); }
    TVariable_MBus* operator[](size_t i) const { return Items[i]; }
    TVariable_MBus* front() const { return Items[0]; }
    TVariable_MBus* back() const { return Items[Items.size() - 1]; }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    // Every record goes, and the bytes they were read from.
    void clear()
    {
        if (Blocks.size() == 1 && Byte_Chunks.size() == 1) [[likely]] {
            Blocks[0].Clear();  // a list that holds one telegram at a time
            Items.clear();
            Current = 0;
            Bytes_Used = 0;
            return;
        }
        Clear_Blocks();
    }
    // A new record with every field at its default, appended at the end.
    TVariable_MBus& Append()
    {
        TVariable_MBus* r = ::new (static_cast<void*>(Room_For(1))) TVariable_MBus;
        Take_Made(1);
        return *r;
    }
    // Room for n records one after another, with at most one allocation,
    // for a caller that makes records there in order and then hands them to
    // Take_Made (or, writing their addresses itself, to Take_Ordered).
    // Making a record must not throw.
    TVariable_MBus* Room_For(size_t n)
    {
        // Mostly the current block and the order have room: a list reused
        // for one telegram after another.
        if (Current < Blocks.size()) [[likely]] {
            Block& b = Blocks[Current];
            if (b.Capacity - b.Used >= n && Items.capacity() - Items.size() >= n) [[likely]]
                return b.Records + b.Used;
        }
        return Make_Room_For(n);
    }
    // The first n records of the room last given, made there, become the
    // list's last.
    void Take_Made(size_t n)
    {
        TVariable_MBus* made = Blocks[Current].Records + Blocks[Current].Used;
        TVariable_MBus** order = Order_Room();
        for (size_t k = 0; k < n; ++k)
            order[k] = made + k;
        Take_Ordered(order + n);
    }
    // Where the addresses of the records made in the room last given go,
    // for a caller that writes each as it makes the record.
    TVariable_MBus** Order_Room() { return Items.data() + Items.size(); }
    // The records whose addresses were written at Order_Room, up to end,
    // become the list's last.
    void Take_Ordered(TVariable_MBus* const* end)
    {
        const size_t size = size_t(end - Items.data());
        Blocks[Current].Used += size - Items.size();
        Items.Set_Size(size);
    }
    // A copy of Bytes in the list's memory, where it stays until the list
    // is cleared or destroyed, followed by Kept_Padding zero bytes.
    const uint8_t* Keep(std::span<const uint8_t> Bytes)
    {
        const size_t need = Bytes.size() + Kept_Padding;
        if (Byte_Chunks.empty() || Byte_Chunks.back().Capacity - Bytes_Used < need) [[unlikely]]
            New_Byte_Chunk(need);
        uint8_t* kept = Byte_Chunks.back().Bytes.get() + Bytes_Used;
        if (!Bytes.empty())
            std::memcpy(kept, Bytes.data(), Bytes.size());
        std::memset(kept + Bytes.size(), 0, Kept_Padding);
        Bytes_Used += need;
        return kept;
    }
    static constexpr size_t Kept_Padding = 8;

private:
    // Room for Capacity records, of which the first Used are made.
    struct Block {
        explicit Block(size_t capacity);
        Block(Block&& other) noexcept;
        Block& operator=(Block&&) = delete;
        ~Block();
        void Clear()
        {
            // Only a record's memory has anything to free (every other
            // member stays trivially destructible), and a decoded record's
            // owns nothing: while no record anywhere owns memory, none has a
            // destructor to run.
            if (Record_Memory::Owning() != 0) [[unlikely]]
                Destroy();
            Used = 0;
        }
        void Destroy();
        TVariable_MBus* Records;
        size_t Capacity;
        size_t Used = 0;
    };

    struct Byte_Chunk {
        std::unique_ptr<uint8_t[]> Bytes;
        size_t Capacity = 0;
    };

    void Clear_Blocks();
    TVariable_MBus* Make_Room_For(size_t n);
    void New_Byte_Chunk(size_t need);

    // The records' addresses in telegram order. Its places past the size
    // are there to be written (by Take_Made, or by a caller of Order_Room)
    // before the size takes them in.
    class Record_Order {
    public:
        Record_Order() = default;
        Record_Order(Record_Order&& other) noexcept
            : Places(std::move(other.Places)), Size(std::exchange(other.Size, 0)),
              Capacity(std::exchange(other.Capacity, 0))
        { }
        Record_Order& operator=(Record_Order&&) = delete;

        size_t size() const { return Size; }
        size_t capacity() const { return Capacity; }
        bool empty() const { return Size == 0; }
        TVariable_MBus* operator[](size_t i) const { return Places[i]; }
        TVariable_MBus* const* begin() const { return Places.get(); }
        TVariable_MBus* const* end() const { return Places.get() + Size; }
        TVariable_MBus** data() { return Places.get(); }
        void clear() { Size = 0; }
        void Set_Size(size_t size) { Size = size; }
        void reserve(size_t capacity);

    private:
        std::unique_ptr<TVariable_MBus*[]> Places;
        size_t Size = 0;
        size_t Capacity = 0;
    };
    Record_Order Items;
    std::vector<Block> Blocks;
    size_t Current = 0;  // the block records are made in
    std::vector<Byte_Chunk> Byte_Chunks;  // the last one is written
    size_t Bytes_Used = 0;  // of the last chunk
};
