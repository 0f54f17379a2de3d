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
// same step: the answer wins. Answers are looked at in the order they
// arrived; what arrived before a request was sent is no answer to it. The
// primary scan takes a long frame only when its A field is the address
// asked; another, and what no meter sends in answer (Is_Stray_Datagram), is
// passed over for the next one within the wait. The pauses before the
// requests are waited out step by step, never slept. Stop ends a meter's
// chain of telegrams at the next one, as Cut_After does.
class Wired_Scan final : public Scan_Machine {
public:
    // The values of Step_Scan.
    enum State_Id : int {
        Start = 0,
        Wait_Analyzer_Enabled = 1,
        Line_Parameters = 300,
        Wait_Line_Parameters = 301,

        Primary_Start = 2,
        Primary_Wait_Broadcast = 3,
        Primary_Next_Address = 4,
        Primary_App_Reset = 5,
        Primary_Wait_App_Reset = 6,
        Primary_SND_NKE = 7,
        Primary_Wait_SND_NKE = 8,
        Primary_REQ_UD2 = 9,
        Primary_Wait_Telegram = 10,

        Secondary_Start = 100,
        Secondary_SND_NKE = 101,
        Secondary_Wait_SND_NKE = 102,
        Secondary_App_Reset = 103,
        Secondary_Wait_App_Reset = 104,
        Secondary_Broadcast = 105,
        Secondary_Wait_Broadcast = 106,
        Secondary_Search = 107,
        // Two states per digit: the select of digit 1 (108), its answer (109),
        // ... digit 8 (122, 123).
        First_Digit = 108,
        Last_Digit = 122,
        Secondary_REQ_UD2 = 124,
        Secondary_Wait_Telegram = 125,

        Closing = 200,
        Disable_Analyzer = 201,
        Wait_Analyzer_Disabled = 202,
        Closed = 203,
    };

    Wired_Scan(const Wired_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link, Scan_Flags& flags,
               Scan_Report_Sink& sink);

    void Step() override;
    bool Done() const override { return Finished; }
    int Step_Scan() const override { return State; }
    Scan_Outcome Outcome() const override { return Result_Kept; }

private:
    void Run_State();
    // One phase of the scan each: the converter's set-up, the primary scan,
    // the secondary search and the closing sequence.
    void Run_Setup();
    void Run_Primary();
    void Run_Secondary();
    void Run_Closing();
    void Primary_Telegram();
    void Secondary_Telegram();
    // What the waiting answers to a REQ_UD2 gave, taken in arrival order:
    // the meter's telegram (its last, or more to ask for), a damaged answer,
    // nothing within the time-out, or nothing yet. address -1 takes a
    // telegram of any A field.
    enum class Telegram_Answer { Last, More, Damaged, Timed_Out, Waiting };
    Telegram_Answer Read_Telegram(int address);

    void Send(const QByteArray& bytes, int timeout_ms, State_Id next);
    void Pause_Then_Send(int pause_ms, const QByteArray& bytes, int timeout_ms, State_Id next);
    void Go(State_Id next);
    void Go(int next) { Go(static_cast<State_Id>(next)); }
    void Fail();
    void Report(int kind, uint32_t address, int found);
    // The header and records of a valid long frame to the sink; whether the
    // meter has no more telegrams to give (or Stop asks for no more).
    bool Add_Wired_Answer(const QByteArray& frame);
    // Waits for a single E5 (ack_only) or any answer, or the time-out, then goes on to next.
    void Wait_Answer(bool ack_only, State_Id next);
    void Gateway_Wait(const QByteArray& expected, State_Id next);
    void Secondary_Level(int level);
    void Secondary_Answer(int level);
    int Scan_Kind() const { return P.Scan_Type == saSecondaryAddress ? 2 : 1; }
    State_Id After_Setup() const { return P.Scan_Type == saSecondaryAddress ? Secondary_Start : Primary_Start; }
    int Short_Timeout() const;
    int Req_UD2_Timeout() const;
    int Gateway_Timeout() const;

    Wired_Scan_Params P;
    Scan_Timing T;
    Scan_Link& Link;
    Scan_Flags& Flags;
    Scan_Report_Sink& Sink;

    State_Id State = Start;
    bool Finished = false;
    Scan_Outcome Result_Kept;

    // The request waiting for its pause to end.
    bool Pausing = false;
    uint32_t Pause_Start = 0;
    int Pause_Ms = 0;
    QByteArray Pending;
    int Pending_Timeout = 0;
    State_Id Pending_Next = Start;

    int ID_Dev_Primary = -1;
    bool ID_Dev_Found = false;
    int Num_Frame_Read = 0;
    int Index_Device = -1;
    int Meters = 0;
    uint32_t Meter_Identification = 0;  // of the meter at Index_Device
    std::array<int, 8> Index{-1, -1, -1, -1, -1, -1, -1, -1};  // Index_A ... Index_H
    State_Id Sec_Add_Next_Step = First_Digit;
    int Count_Disable_Analyzer = 0;
    bool Enable_Send_In_Last_Step = false;
    int Type_To_Send_In_Last_Step = 0;
};
