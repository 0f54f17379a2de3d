#pragma once

#include "scan/Scan_Machine.h"
#include "scan/Scan_Params.h"
#include "scan/Scan_Timing.h"

#include <array>

// The wired scan, one state per value of Step_Scan: the converter's analyzer
// mode and line parameters (0, 1, 300, 301), the primary scan (2 to 10), the
// secondary search (100 to 125) and the closing sequence (200 to 203).
//
// Every step first looks at Abort_Scan and then goes to the closing sequence.
// A waiting state that handled an answer does not look at the time-out in the
// same step: the answer wins. The primary scan takes a long frame only when
// its A field is the address asked; another is no answer at all. The pauses
// before the requests are waited out step by step, never slept.
class Wired_Scan final : public Scan_Machine {
public:
    Wired_Scan(const Wired_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link, Scan_Flags& flags,
               Scan_Report_Sink& sink);

    void Step() override;
    bool Done() const override { return Finished; }
    int Step_Scan() const override { return State; }
    Scan_Outcome Outcome() const override { return Result_Kept; }

private:
    void Run_State();
    void Send(const QByteArray& bytes, int timeout_ms, int next);
    void Pause_Then_Send(int pause_ms, const QByteArray& bytes, int timeout_ms, int next);
    void Go(int next);
    void Fail();
    void Report(int kind, uint32_t address, int found);
    // The header and records of a valid long frame to the sink; whether the
    // meter has no more telegrams to give.
    bool Add_Wired_Answer(const QByteArray& frame);
    // Waits for a single E5 (ack_only) or any answer, or the time-out, then goes on to next.
    void Wait_Answer(bool ack_only, int next);
    void Gateway_Wait(const QByteArray& expected, int next);
    void Secondary_Level(int level);
    void Secondary_Answer(int level);
    int Scan_Kind() const { return P.Scan_Type == saSecondaryAddress ? 2 : 1; }
    int After_Setup() const { return P.Scan_Type == saSecondaryAddress ? 100 : 2; }
    int Short_Timeout() const;
    int Req_UD2_Timeout() const;
    int Gateway_Timeout() const;

    Wired_Scan_Params P;
    Scan_Timing T;
    Scan_Link& Link;
    Scan_Flags& Flags;
    Scan_Report_Sink& Sink;

    int State = 0;
    bool Finished = false;
    Scan_Outcome Result_Kept;

    // The request waiting for its pause to end.
    bool Pausing = false;
    uint32_t Pause_Start = 0;
    int Pause_Ms = 0;
    QByteArray Pending;
    int Pending_Timeout = 0;
    int Pending_Next = 0;

    int ID_Dev_Primary = -1;
    bool ID_Dev_Found = false;
    int Num_Frame_Read = 0;
    int Index_Device = -1;
    int Meters = 0;
    uint32_t Meter_Identification = 0;  // of the meter at Index_Device
    std::array<int, 8> Index{-1, -1, -1, -1, -1, -1, -1, -1};  // Index_A ... Index_H
    int Sec_Add_Next_Step = 108;
    int Count_Disable_Analyzer = 0;
    bool Enable_Send_In_Last_Step = false;
    int Type_To_Send_In_Last_Step = 0;
};
