#include "scan/Scan_Reports.h"

#include "scan/MBus_Records.h"

#include <span>

QString Secondary_Address_Text(uint32_t identification)
{
    return QStringLiteral("%1").arg(identification, 2, 16, QLatin1Char('0')).toUpper();
}

int Decode_Telegram_Records(const Wired_Telegram& telegram, TVariable_MBus_List& list, QChar decimal_separator)
{
    // Records run from byte 19 up to the byte before the checksum.
    const qsizetype count = telegram.Frame.size() - 21;
    if (count <= 0)
        return 1;
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(telegram.Frame.constData()) + 19,
                                        static_cast<size_t>(count));
    return Decode_Data_Records(list, static_cast<int>(count) - 1, false, data, mtWired, decimal_separator);
}
