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

// What a user keeps of a record (a QString read from a text, a copy of a text
// or of the whole record, a record moved out) holds its characters after the
// list was decoded again and destroyed.
TEST(Decoded_Text, Kept_Texts_Outlive_Their_List)
{
    std::optional<TVariable_MBus_List> list(std::in_place);
    Decode_Into(*list, Telegram);
    ASSERT_EQ(list->size(), 2u);

    const QString value = (*list)[0]->ValueStr;
    const QString description = (*list)[0]->Desc_Type_Data;
    const Decoded_Text text = (*list)[1]->ValueStr;
    TVariable_MBus copied = *(*list)[0];
    TVariable_MBus moved = std::move(*(*list)[1]);
    Decoded_Text assigned;
    assigned = (*list)[0]->totdati;

    Decode_Into(*list, Other);
    list.reset();

    EXPECT_EQ(value, u"12.345");
    EXPECT_EQ(description, u"Volume m3 - Accumulation Only if Positive Contributions (Forward Flow Contribution)");
    EXPECT_EQ(text, u"ABC");
    EXPECT_EQ(copied.ValueStr, u"12.345");
    EXPECT_EQ(copied.DIFE, u"$10 ");
    EXPECT_EQ(copied.VIFE, u"$3B ");
    EXPECT_EQ(copied.DIF, u"$84");
    EXPECT_EQ(moved.ValueStr, u"ABC");
    EXPECT_EQ(moved.totdati, u"434241");
    EXPECT_EQ(assigned, u"39300000");
    EXPECT_FALSE(copied.datagiorno.isEmpty());
}

// A record filled by hand, as a reader of a saved scan does: its texts are
// strings of their own, shared by copies and compared like strings.
TEST(Decoded_Text, Reads_As_A_String)
{
    auto record = std::make_unique<TVariable_MBus>();
    record->ValueStr = QStringLiteral("21.5");
    record->VIF_ASCII = QStringView(u"%RH").toString();
    TVariable_MBus copy = *record;
    record->ValueStr = QString();
    record.reset();

    EXPECT_EQ(copy.ValueStr, QStringLiteral("21.5"));
    EXPECT_EQ(copy.ValueStr, u"21.5");
    EXPECT_EQ(copy.ValueStr, QLatin1StringView("21.5"));
    EXPECT_NE(copy.ValueStr, u"21.50");
    EXPECT_EQ(QString(copy.VIF_ASCII) + u'!', u"%RH!");
    EXPECT_EQ(copy.VIF_ASCII.size(), 3);
    EXPECT_TRUE(copy.sterror.isEmpty());
    EXPECT_TRUE(copy.sterror.toString().isNull());

    // A text of the code tables converts without a copy of its characters.
    TVariable_MBus_List list;
    Decode_Into(list, Telegram);
    const QString function = list[0]->FunctionFieldStr;
    EXPECT_EQ(function, u"Istantaneous value");
    EXPECT_EQ(function.constData(), list[0]->FunctionFieldStr.View().data());
}
