#pragma once

#include "scan/AES.h"
#include "scan/Scan_Types.h"
#include "scan/Wireless_Telegram.h"

#include <QByteArray>
#include <vector>

// What the scan says to the wireless converter and its radio module, as data
// the worker's state machine walks: the converter's text commands, the Telit
// module's AT commands (S-register writes) and the RadioCrafts module's
// binary commands, for setting the module up for reception and for
// downloading a meter's key into it.

// The converter's text commands on its wireless port, and its answers.
QByteArray Converter_Enable_Configuration_Mode();
QByteArray Converter_Type_Radio_Module();
QByteArray Converter_Disable_Configuration_Mode();
QByteArray Converter_Enabled_Answer();
QByteArray Converter_Disabled_Answer();
QByteArray Converter_Module_Answer(TRadioModule Module);  // "TELIT" or "RADIOCRAFTS" between CR LF pairs

// The dialog's modes "S", "T", "N1", "N2", "C" by item index, as the mode
// codes 1, 5, 15, 17, 11; any other index is S.
int wMBus_Mode_Of_Item(int Item);
// N1 and N2 leave out three of the Telit set-up commands.
bool Is_N_Mode(int wMBusMode);
// The RadioCrafts module's byte for a mode code (S, or anything unknown, 0x03).
uint8_t RadioCrafts_Mode_Byte(int wMBusMode);

// How a step's answer is judged.
enum class TWireless_Answer {
    Telit_OK,  // exactly "OK" CR
    Prompt,  // exactly ">"
    Prompt_After_Memory,  // 257 bytes, the last ">"
    Prompt_First,  // its first byte ">"
    Anything,  // any answer, or none in the time
};

// How long a step waits for its answer: a command's time-out (1000 ms), the
// RadioCrafts configuration list's (500 ms) or key-table position's (100 ms),
// each with the remote scan's extra time; or not at all.
enum class TWireless_Wait { Command, Configuration_List, Position, None };

// One command datagram, the answer it needs and how long to wait for it.
struct TWireless_Step {
    QByteArray Send;
    TWireless_Answer Answer = TWireless_Answer::Prompt;
    TWireless_Wait Wait = TWireless_Wait::Command;
};
using TWireless_Steps = std::vector<TWireless_Step>;

bool Wireless_Answer_Accepted(TWireless_Answer Rule, const QByteArray& Answer);
bool Wireless_Timeout_Accepted(TWireless_Answer Rule);

// Telit: command mode, the S registers of the mode and channel, back to
// reception. Channel is the dialog's item index, sent as it is.
TWireless_Steps Telit_Setup_Steps(int wMBusMode, int Channel);
// Telit: the meter's application-layer address and its key into the key
// table, then back to reception.
TWireless_Steps Telit_Key_Steps(const TWireless_Address& Meter, const TAES_Key& Key);

// Key-table positions of the RadioCrafts module: handed out from 1 to 64 in
// one reception; positions 1 to 63 are erased when reception opens.
constexpr int RadioCrafts_Positions = 64;
constexpr int RadioCrafts_Erased_Positions = 63;

// A key for a meter whose key-table position is Meter_Position (0 or less:
// none yet): a meter without one takes Next_Position, which moves on, while
// it is at most RadioCrafts_Positions. False when no position is free.
bool Place_RadioCrafts_Key(int32_t& Meter_Position, int& Next_Position);

// RadioCrafts: the configuration memory for the mode (its 16 bytes of
// address and value pairs), the key table erased, back to reception.
QByteArray RadioCrafts_Configuration(int wMBusMode);
TWireless_Steps RadioCrafts_Setup_Steps(int wMBusMode);
// RadioCrafts: the meter's 8-byte address (identification, least
// significant first, manufacturer low byte first, version, device type).
QByteArray RadioCrafts_Meter_Address(const TWireless_Address& Meter);
// RadioCrafts: address and key at Position of the key table, then back to
// reception.
TWireless_Steps RadioCrafts_Key_Steps(int Position, const TWireless_Address& Meter, const TAES_Key& Key);

// Telit "ATO" and RadioCrafts "X": the module leaves its command mode and
// listens. Both key downloads end with it.
TWireless_Step Wireless_Reception_Step(TRadioModule Module);
