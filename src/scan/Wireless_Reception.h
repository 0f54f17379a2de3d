#pragma once

#include "platform/Decimal_Separator.h"
#include "scan/Scan_Params.h"
#include "scan/Scan_Types.h"
#include "scan/Slave_MBus.h"
#include "scan/Wireless_Telegram.h"
#include "shell/Scan_Lists.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <memory>
#include <span>
#include <unordered_map>

// A meter's application-layer identity, as the reception tells meters apart.
TWireless_Address Identity_Of(const TSlave_wMBus& m);

// Index of the first meter of the list with this application-layer identity,
// else -1. Walks the list.
int Find_Wireless_Slave(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity);

// Slave_wMBus_List's rows by their meters' identity, for a reception that
// looks a meter up for every telegram while it holds the lists' lock. The
// reception appends to the list through it; a list changed by anyone else
// (emptied, or a meter appended) is indexed again at the next look-up.
class Wireless_Meter_Index {
public:
    int Find(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity);
    // The meter just appended to List as its last row.
    void Appended(const QList<std::shared_ptr<TSlave_wMBus>>& List, const TWireless_Address& Identity);

private:
    void Rebuild(const QList<std::shared_ptr<TSlave_wMBus>>& List);
    std::unordered_map<uint64_t, int> Rows;
    qsizetype Indexed = 0;  // the size of the list the index is of
};

// A wireless meter as one telegram left it, reported to the dialog: its row
// in Slave_wMBus_List and a copy of what the grid shows of it.
struct Wireless_Meter_Report {
    int Row = -1;
    Wireless_Meter_Info Meter;
};

// What one telegram did to the list.
struct TWireless_Heard {
    // The meter's row, -1 for a telegram that is not read (not SND_NR, too
    // short to name its meter, or of a new meter the full list did not take).
    int Row = -1;
    bool List_Full = false;  // a new meter was not added: the list holds Max_Meters
    Wireless_Meter_Report Report;  // when Row is not -1
};

// One telegram heard in reception: a meter heard for the first time joins
// Slave_wMBus_List while it holds fewer than Max_Meters; a known meter with a
// key is decrypted with it; then its time (Now), signal strength, encryption
// flag and, when the telegram reads, its records are the telegram's. A mode 7
// telegram its key does not open leaves the meter as it was. Holds the lists'
// lock while it works on them, and finds the meter through Index.
TWireless_Heard Decode_Wireless_Telegram(TScan_Lists& Lists, Wireless_Meter_Index& Index,
                                         std::span<const uint8_t> Datagram, TRadioModule Module, const QDateTime& Now,
                                         int Max_Meters = Max_Wireless_Meters,
                                         QChar Decimal_Separator = Get_Decimal_Separator());

Q_DECLARE_METATYPE(Wireless_Meter_Report)
