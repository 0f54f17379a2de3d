#pragma once

#include "platform/Decimal_Separator.h"
#include "scan/Scan_Types.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <cstdint>

class TVariable_MBus_List;

// What the scan thread tells the dialog. Every report is a value: it is
// copied into the queued signal and refers to nothing the scan thread keeps.

// One progress report, the numbers of the converter's own protocol.
// Kind 1: scan started (Address 0, Found 0). Kind 2: one address done: in a
// primary scan Address is the primary address with Found 1 or 0; in a
// secondary scan Address is the found meter's identification number (its
// 8 BCD digits read as a hexadecimal number, 12345678 is 0x12345678), Found 1.
// Kind 3: scan finished, every address asked or stopped (Address 0, Found 0).
// Scan_Kind: 1 primary, 2 secondary.
struct Scan_Progress {
    int Kind = 0;
    uint32_t Address = 0;
    int Found = 0;
    int Scan_Kind = 0;
};

// One answer telegram (RSP_UD long frame) of a meter, with its header.
// Meter_Index numbers the meters of this scan from 0 in the order they first
// answered; New_Meter is set on a meter's first telegram: the receiver then
// appends a meter made from the header, else it adds the records to the meter
// of that index and leaves its header as it is. The records are decoded by
// Decode_Telegram_Records.
struct Wired_Telegram {
    int Meter_Index = -1;
    bool New_Meter = false;
    int Telegram_Number = 0;  // 0 for a meter's first telegram
    uint8_t C_Field = 0;
    uint8_t Primary_Address = 0;  // A field
    uint8_t CI_Field = 0;
    uint32_t Identification = 0;  // the BCD identification number as sent, little-endian
    uint16_t Manufacturer = 0;
    uint8_t Version = 0;
    uint8_t Medium = 0;
    uint8_t Access_Number = 0;
    uint8_t Status = 0;
    bool More_Records = false;  // the telegram announced that more records follow
    QByteArray Frame;  // the whole long frame, 68 L L 68 ... CS 16
};

// The running state of the scan thread, for a status line.
enum class Scan_Phase {
    Idle,  // no scan
    Opening,  // switching the converter to its analyzer mode and line parameters
    Scanning,  // asking meters
    Closing,  // switching the converter back
};

// The converter's code of a scan, kept after it ends.
enum Scan_Result : int {
    Result_None = -1,  // never started
    Result_Normal = 1,  // running, or ended normally (every address asked, stopped or aborted)
    Result_Failed = 2,  // the converter did not answer as expected, or the scan could not start
};

// How a scan ended. Error says why a scan failed; Start_Failed is set when it
// never ran (the transport could not be opened, or the scan not made), and
// Error is then the reason to show. Finished_Report is set when the
// scan-finished progress report (Kind 3) was sent. Dropped counts the
// datagrams that came from another address or port, were longer than an
// answer, or found the mailbox full.
struct Scan_Outcome {
    Scan_Result Result = Result_None;
    bool Start_Failed = false;
    bool Finished_Report = false;
    bool Aborted = false;
    QString Error;
    int Meters = 0;
    int Telegrams = 0;
    uint64_t Dropped = 0;
};

// The meter's identification number as the result lists and M_Bus.xml hold it:
// hexadecimal digits (its BCD digits), at least 2, leading zeros dropped.
QString Secondary_Address_Text(uint32_t identification);

// Decodes the records of a telegram (bytes 19 up to the checksum) and appends
// them to list; returns 0 when the telegram announced more records, else 1.
int Decode_Telegram_Records(const Wired_Telegram& telegram, TVariable_MBus_List& list,
                            QChar decimal_separator = Get_Decimal_Separator());

// True when the telegram announced more records (DIF 0x1F), found without
// decoding them.
bool Telegram_Announces_More(const Wired_Telegram& telegram);

Q_DECLARE_METATYPE(Scan_Progress)
Q_DECLARE_METATYPE(Wired_Telegram)
Q_DECLARE_METATYPE(Scan_Phase)
Q_DECLARE_METATYPE(Scan_Outcome)
