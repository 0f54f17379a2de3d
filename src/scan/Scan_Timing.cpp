/*
 * Works out the scan's waits in milliseconds from a Scan_Timing value and the line's baud rate.
 * Production and Compressed supply the figures, and the other methods only read them.
 */
#include "scan/Scan_Timing.h"

#include <algorithm>

namespace {

// Also keeps the divisions below from dividing by zero.
int Baud_Or_Default(int baud) { return baud > 0 ? baud : 2400; }

}  // namespace

Scan_Timing Scan_Timing::Production() { return {}; }

Scan_Timing Scan_Timing::Compressed()
{
    Scan_Timing t;
    t.Loop_Period_Ms = 1;
    t.Pause_Primary_Ms = 1;
    t.Pause_Secondary_Ms = 1;
    t.Gateway_Ms = 300;
    t.Remote_Extra_Ms = 100;
    // Zero numerators take the baud rate out of the time-outs, leaving the margin: 60 ms, or 160
    // ms remote.
    t.Short_Frame_Numerator = 0;
    t.Req_UD2_Numerator = 0;
    t.Frame_Margin_Ms = 60;
    t.Radio_Config_List_Ms = 30;
    t.Radio_Position_Ms = 10;
    t.Serial_Idle_Min_Ms = 20;
    return t;
}

int Scan_Timing::Gateway_Timeout(bool remote) const { return Gateway_Ms + (remote ? Remote_Extra_Ms : 0); }

int Scan_Timing::Short_Timeout(int baud, bool remote) const
{
    return Short_Frame_Numerator / Baud_Or_Default(baud) + Frame_Margin_Ms + (remote ? Remote_Extra_Ms : 0);
}

int Scan_Timing::Req_UD2_Timeout(int baud, bool remote) const
{
    return Req_UD2_Numerator / Baud_Or_Default(baud) + Frame_Margin_Ms + (remote ? Remote_Extra_Ms : 0);
}

int Scan_Timing::Serial_Idle_Gap(int baud) const
{
    // 11 bits per character: start, 8 data, parity, stop.
    const int chars_ms = (11000 * Serial_Idle_Chars + Baud_Or_Default(baud) - 1) / Baud_Or_Default(baud);
    // Rounded up: 33000 / 2400 gives 14 ms, which the production minimum then raises to 50.
    return std::max(chars_ms, Serial_Idle_Min_Ms);
}

int Scan_Timing::Closing_Bound_Ms(bool remote) const
{
    return 3 * (Gateway_Timeout(remote) + 3 * Loop_Period_Ms) + 4 * Loop_Period_Ms + 1000;
}
