#pragma once

#include <cstdint>

// Every pause, time-out and loop period of the scan, in milliseconds, in one
// value. Production() holds the converter's figures; Compressed() keeps the
// same sequence but shrinks every wait so that a test of a full scan runs in
// seconds against a simulator on the loopback interface.
struct Scan_Timing {
    int Loop_Period_Ms = 40;  // one step of the state machine per period while a scan runs
    int Pause_Primary_Ms = 500;  // before each request of the primary scan
    int Pause_Secondary_Ms = 800;  // before each request of the secondary scan
    int Gateway_Ms = 1000;  // answer to a converter text command
    int Remote_Extra_Ms = 10000;  // added to every time-out when remote scanning is chosen
    // Short frames (SND_NKE, application reset, select): Short_Frame_Numerator / baud + Frame_Margin_Ms;
    // REQ_UD2: Req_UD2_Numerator / baud + Frame_Margin_Ms (integer division).
    int Short_Frame_Numerator = 330000;
    int Req_UD2_Numerator = 3245000;
    int Frame_Margin_Ms = 400 + 50;
    // Radio-module exchanges of the wireless converter.
    int Radio_Config_List_Ms = 500;
    int Radio_Position_Ms = 100;
    // Serial answers: an answer whose structure does not tell its end is
    // complete once the line has been idle for this many characters, and never
    // less than Serial_Idle_Min_Ms.
    int Serial_Idle_Chars = 3;
    int Serial_Idle_Min_Ms = 50;

    static Scan_Timing Production();
    static Scan_Timing Compressed();

    // A non-positive baud rate counts as 2400, the dialog's default.
    int Gateway_Timeout(bool remote) const;
    int Short_Timeout(int baud, bool remote) const;
    int Req_UD2_Timeout(int baud, bool remote) const;
    int Serial_Idle_Gap(int baud) const;
    // The longest the closing sequence can take once an abort is seen: three
    // unanswered disable commands and the passes between them.
    int Closing_Bound_Ms(bool remote) const;
};
