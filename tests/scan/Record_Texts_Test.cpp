#include "scan/MBus_Records.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

// A volume with a storage number and a VIFE, then a text value: every kind
// of text a record holds (table texts, texts made for the telegram).
const std::vector<uint8_t> Telegram = Bytes("8410933B39300000 0D1603434241");
// Another telegram, decoded into the same list to write over its memory.
const std::vector<uint8_t> Other = Bytes("0D1603585858 0D1603595959 0D16035A5A5A 0D1603575757");

void Decode_Into(TVariable_MBus_List& list, const std::vector<uint8_t>& data)
{
    Decode_Data_Records(list, int(data.size()) - 1, true, data, mtWired, u'.');
}

}  // namespace

// What a user keeps of a record (a QString read from a text, a copy of the
// record, a record moved out) holds its texts after the list was decoded
// again and destroyed.
TEST(Record_Texts, Kept_Texts_Outlive_Their_List)
{
    std::optional<TVariable_MBus_List> list(std::in_place);
    Decode_Into(*list, Telegram);
    ASSERT_EQ(list->size(), 2u);

    const QString value = (*list)[0]->ValueStr();
    const QString description = (*list)[0]->Desc_Type_Data();
    const QString text = (*list)[1]->ValueStr();
    TVariable_MBus copied = *(*list)[0];
    TVariable_MBus moved = std::move(*(*list)[1]);
    TVariable_MBus assigned;
    assigned = *(*list)[0];

    Decode_Into(*list, Other);
    EXPECT_EQ((*list)[0]->ValueStr(), u"XXX");
    list.reset();

    EXPECT_EQ(value, u"12.345");
    EXPECT_EQ(description, u"Volume m3 - Accumulation Only if Positive Contributions (Forward Flow Contribution)");
    EXPECT_EQ(text, u"ABC");
    EXPECT_EQ(copied.ValueStr(), u"12.345");
    EXPECT_EQ(copied.Desc_Type_Data(), description);
    EXPECT_EQ(copied.DIFE(), u"$10 ");
    EXPECT_EQ(copied.VIFE(), u"$3B ");
    EXPECT_EQ(copied.DIF(), u"$84");
    EXPECT_EQ(moved.ValueStr(), u"ABC");
    EXPECT_EQ(moved.totdati(), u"434241");
    EXPECT_EQ(moved.DataFieldStr(), u"Variable Length - ASCII String with 3characters");
    EXPECT_EQ(assigned.totdati(), u"39300000");
    EXPECT_FALSE(copied.datagiorno().isEmpty());
    EXPECT_EQ(copied.tarif, 1u);
}

// A record made by hand, as a reader of a saved scan would: its texts are
// the ones given, and a copy keeps them. Nothing given reads as empty.
TEST(Record_Texts, Texts_Given_By_Hand)
{
    auto record = std::make_unique<TVariable_MBus>();
    record->Set_Text(Record_Text_Name::ValueStr, QStringLiteral("21.5"));
    record->Set_Text(Record_Text_Name::VIF_ASCII, QStringLiteral("%RH"));
    TVariable_MBus copy = *record;
    record->Set_Text(Record_Text_Name::ValueStr, QString());
    EXPECT_TRUE(record->ValueStr().isEmpty());
    record.reset();

    EXPECT_EQ(copy.ValueStr(), u"21.5");
    EXPECT_EQ(copy.VIF_ASCII() + u'!', u"%RH!");
    EXPECT_TRUE(copy.sterror().isNull());
    EXPECT_TRUE(copy.DIF().isNull());

    // A decoded record's text can be given too; the others stay its own.
    TVariable_MBus_List list;
    Decode_Into(list, Telegram);
    list[0]->Set_Text(Record_Text_Name::Desc_Type_Data, QStringLiteral("Cold water"));
    EXPECT_EQ(list[0]->Desc_Type_Data(), u"Cold water");
    EXPECT_EQ(list[0]->ValueStr(), u"12.345");
}

// Texts are written when read, into the caller's buffer or as a QString; a
// text of the code tables is handed out without a copy of its characters.
TEST(Record_Texts, Read_Into_A_Buffer)
{
    TVariable_MBus_List list;
    Decode_Into(list, Telegram);
    Record_Text_Buffer buffer;
    EXPECT_EQ(list[0]->Text(Record_Text_Name::ValueStr, buffer), u"12.345");
    EXPECT_EQ(list[1]->Text(Record_Text_Name::totdati, buffer), u"434241");
    const QStringView function = list[0]->Text(Record_Text_Name::FunctionFieldStr, buffer);
    EXPECT_EQ(function, u"Istantaneous value");
    EXPECT_EQ(list[0]->FunctionFieldStr().constData(), function.data());
    for (int k = 0; k < Record_Text_Names; ++k)
        EXPECT_EQ(list[1]->Text(Record_Text_Name(k), buffer), list[1]->Text(Record_Text_Name(k))) << k;
}

// Records that own memory (a text given by hand in the list, a copy out of
// it) free it when the list is cleared or the copy dies; records decoded
// into a list own none.
TEST(Record_Texts, Owned_Memory_Freed_With_The_Record)
{
    const long before = Record_Memory::Owning();
    TVariable_MBus_List list;
    Decode_Into(list, Telegram);
    EXPECT_EQ(Record_Memory::Owning(), before);

    list[1]->Set_Text(Record_Text_Name::Desc_Type_Data, QStringLiteral("Label"));
    EXPECT_EQ(Record_Memory::Owning(), before + 1);
    {
        const TVariable_MBus copy = *list[0];
        EXPECT_EQ(Record_Memory::Owning(), before + 2);
    }
    EXPECT_EQ(Record_Memory::Owning(), before + 1);
    Decode_Into(list, Other);
    EXPECT_EQ(Record_Memory::Owning(), before);
    EXPECT_EQ(list[0]->ValueStr(), u"XXX");

    list.Append().Set_Text(Record_Text_Name::ValueStr, QStringLiteral("1"));
    list.clear();
    EXPECT_EQ(Record_Memory::Owning(), before);
}
