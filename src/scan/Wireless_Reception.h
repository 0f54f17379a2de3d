#pragma once

#include "platform/Decimal_Separator.h"
#include "scan/Scan_Types.h"
#include "scan/Slave_MBus.h"
#include "scan/Wireless_Telegram.h"
#include "shell/Scan_Lists.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <memory>
#include <span>

// Index of the first meter of the list with this application-layer identity,
// else -1.
int Find_Wireless_Slave(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity);

// One telegram heard in reception: a meter heard for the first time joins
// Slave_wMBus_List; a known meter with a key is decrypted with it; then its
// time (Now), signal strength, encryption flag and, when the telegram reads,
// its records are the telegram's. A mode 7 telegram its key does not open
// leaves the meter as it was. Returns the meter's row to report, or -1 for a
// telegram that is not read (not SND_NR, or too short to name its meter).
// Holds the lists' lock while it works on them.
int Decode_Wireless_Telegram(TScan_Lists& Lists, std::span<const uint8_t> Datagram, TRadioModule Module,
                             const QDateTime& Now, QChar Decimal_Separator = Get_Decimal_Separator());
