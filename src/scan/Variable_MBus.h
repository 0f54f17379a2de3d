#pragma once

#include "scan/Text_Arena.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One decoded data record of a meter's telegram: its structure (DIF, DIFE,
// VIF, VIFE, data) and its interpretation (description, type codes, value
// text). Filled by Decode_Data_Records and Decode_Record_Value.
//
// The texts read as QStrings. Those the decoder makes lie in the memory of
// the list that holds the record; a QString taken from one, or a copy of the
// record, owns its characters and outlives the list.
struct TVariable_MBus {
    int32_t dato_A = 0;  // data bytes 0..3, little-endian
    int32_t dato_B = 0;  // data bytes 4..7, little-endian
    uint8_t dimension = 0;  // data field of the DIF, 0..15
    uint16_t function_fild = 0;  // 0 instantaneous, 1 maximum, 2 minimum, 3 during error
    int64_t storage_number = 0;
    uint32_t tarif = 0;  // up to 2 bits per DIFE: 22 bits with 11 DIFEs
    uint16_t device = 0;  // subunit
    uint16_t type_data = 0;  // type code of the primary VIF; none (-1) is 65535
    bool errata = false;  // the record could not be interpreted
    Decoded_Text sterror;  // why, when errata
    int32_t nbyte = 0;  // number of data bytes
    Decoded_Text descdim;  // data-type text (second set)
    int32_t numdife = 0;
    int32_t vifvalue = -1;  // the VIF, or the extension code after 0xFB/0xFD
    int32_t PrinVIFE = 0;  // first VIFE
    uint8_t casovif = 0;  // 0 primary, 1 0xFD table, 2 0xFB table, 100 maker's, 101 plain text
    uint8_t VIF = 0;
    Decoded_Text VIFE;  // "$hh " per VIFE
    Decoded_Text DIF;  // "$hh"
    Decoded_Text DIFE;  // "$hh " per DIFE
    Decoded_Text totdati;  // data bytes as hexadecimal text, frame order
    Decoded_Text VIF_ASCII;  // plain-text unit, in reading order
    Decoded_Text datagiorno;  // date of decoding
    Decoded_Text tempo;  // time of decoding
    int32_t Type_Data_Vife = 0;  // extension code, 0 none
    Decoded_Text Desc_Type_Data;
    Decoded_Text ValueStr;
    Decoded_Text FunctionFieldStr;
    Decoded_Text DataFieldStr;  // data-type text (first set)
    bool Enable = true;  // selected for saving
    bool Real_Wireless_Var = true;  // false for the idle fillers kept in a wireless scan
    bool Is_BCD = false;
    void* Node = nullptr;  // the scan dialog's tree node of this record, not owned
};

// A meter's records, owned by the list, in telegram order. The records live
// in blocks that the decoder reserves once per telegram, so decoding costs no
// allocation per record; a record keeps its address until the list is
// cleared or destroyed. The records' texts lie in the list's Text_Arena.
// clear() keeps the blocks for the next telegram.
class TVariable_MBus_List {
public:
    TVariable_MBus_List() = default;
    TVariable_MBus_List(const TVariable_MBus_List&) = delete;
    TVariable_MBus_List& operator=(const TVariable_MBus_List&) = delete;
    TVariable_MBus_List(TVariable_MBus_List&&) noexcept = default;
    TVariable_MBus_List& operator=(TVariable_MBus_List&&) noexcept = delete;
    ~TVariable_MBus_List();

    size_t size() const { return Items.size(); }
    bool empty() const { return Items.empty(); }
    TVariable_MBus* operator[](size_t i) const { return Items[i]; }
    TVariable_MBus* front() const { return Items.front(); }
    TVariable_MBus* back() const { return Items.back(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    // Every record goes; their texts are released at once.
    void clear();
    // Makes room for n more records with at most one allocation.
    void Reserve(size_t n);
    // A new record with every field at its default, appended at the end.
    TVariable_MBus& Append()
    {
        if (Current < Blocks.size() && Blocks[Current].Used < Blocks[Current].Capacity)
            return Append_To(Blocks[Current]);
        return Append_To_New_Block();
    }
    // Where the records' texts are kept.
    Text_Arena& Texts() { return Record_Texts; }

private:
    // Room for Capacity records, of which the first Used are made.
    struct Block {
        explicit Block(size_t capacity);
        Block(Block&& other) noexcept;
        Block& operator=(Block&&) = delete;
        ~Block();
        void Clear();
        TVariable_MBus* Records;
        size_t Capacity;
        size_t Used = 0;
    };
    TVariable_MBus& Append_To(Block& b)
    {
        // Default-initialised: every member has its own initialiser, so no
        // zero fill of the whole record comes first.
        TVariable_MBus* r = ::new (static_cast<void*>(b.Records + b.Used)) TVariable_MBus;
        ++b.Used;
        Items.push_back(r);
        return *r;
    }
    TVariable_MBus& Append_To_New_Block();

    std::vector<TVariable_MBus*> Items;
    std::vector<Block> Blocks;
    size_t Current = 0;  // the block Append takes from
    Text_Arena Record_Texts;
};
