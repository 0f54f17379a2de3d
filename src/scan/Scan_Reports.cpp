#include "scan/Scan_Reports.h"

#include "scan/MBus_Records.h"

#include <span>

QString Secondary_Address_Text(uint32_t identification)
{
    return QStringLiteral("%1").arg(identification, 2, 16, QLatin1Char('0')).toUpper();
}

namespace {

// The record bytes of a telegram: from byte 19 up to the byte before the
// checksum; empty when the frame has none.
std::span<const uint8_t> Record_Bytes(const Wired_Telegram& telegram)
{
    const qsizetype count = telegram.Frame.size() - 21;
    if (count <= 0)
        return {};
    return {reinterpret_cast<const uint8_t*>(telegram.Frame.constData()) + 19, static_cast<size_t>(count)};
}

}  // namespace

int Decode_Telegram_Records(const Wired_Telegram& telegram, TVariable_MBus_List& list, QChar decimal_separator)
{
    const std::span<const uint8_t> data = Record_Bytes(telegram);
    if (data.empty())
        return 1;
    return Decode_Data_Records(list, static_cast<int>(data.size()) - 1, false, data, mtWired, decimal_separator);
}

bool Telegram_Announces_More(const Wired_Telegram& telegram)
{
    const std::span<const uint8_t> data = Record_Bytes(telegram);
    return !data.empty() && Data_Records_Result(static_cast<int>(data.size()) - 1, data) == 0;
}
