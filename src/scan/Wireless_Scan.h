#pragma once

#include "scan/AES.h"
#include "scan/Scan_Machine.h"
#include "scan/Scan_Params.h"
#include "scan/Scan_Timing.h"
#include "scan/Wireless_Sequences.h"
#include "scan/Wireless_Telegram.h"
#include "shell/Scan_Lists.h"

#include <memory>
#include <mutex>
#include <optional>

// A meter's key on its way from the key dialog into the radio module: the
// only way a key crosses from the GUI thread to the scan thread.
struct TWireless_Key_Request {
    int Index = -1;  // in Slave_wMBus_List
    TWireless_Address Meter;  // its application-layer identity
    TAES_Key Key{};
    int Position = 0;  // RadioCrafts key-table position
};

// Where Insert_Wireless_Key hands a key to the wireless machine. The machine
// opens it while the module listens and no download runs; it takes one
// request, and is closed again until that download is over.
class Wireless_Key_Gate {
public:
    Wireless_Key_Gate() = default;
    Wireless_Key_Gate(const Wireless_Key_Gate&) = delete;
    Wireless_Key_Gate& operator=(const Wireless_Key_Gate&) = delete;
    ~Wireless_Key_Gate();

    // GUI thread. False, changing nothing, outside reception, while a key is
    // on its way or being downloaded, for a row that is no meter, and on a
    // RadioCrafts module whose key table has no free position. Otherwise the
    // meter takes the key (Enable_Key, Key; on a RadioCrafts module its
    // position if it had none) and the machine downloads it next.
    bool Insert(TScan_Lists& lists, int index, const TAES_Key& key);

    // Scan thread.
    void Open(TRadioModule module);
    void Close();
    std::optional<TWireless_Key_Request> Take();
    // A new reception: RadioCrafts positions are handed out from 1 again.
    void Restart_Positions();

private:
    std::mutex Mutex;
    bool Accepting = false;
    TRadioModule Module = rmTelit;
    std::optional<TWireless_Key_Request> Pending;
    int Next_Position = 1;  // Index_RadioCrafts_Position_Used
};

// The wireless converter's configuration and reception, one state per value
// of Step_Scan: configuration mode and the module's type (0 to 3), the Telit
// set-up (100) and reception (134) and key download (200), the RadioCrafts
// set-up (300), reception (320) and key download (400), and the closing
// sequence (500 to 503). The set-ups and downloads walk the steps of
// Wireless_Sequences one datagram at a time.
//
// In reception every datagram of the right length for the module is a
// telegram: it goes to the result lists and the meter's row to the sink;
// one of another length is dropped. Stop and abort both end reception.
// With the serial transport the machine sends nothing and waits to be
// stopped.
class Wireless_Scan final : public Scan_Machine {
public:
    Wireless_Scan(const Wireless_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link, Scan_Flags& flags,
                  Scan_Report_Sink& sink, Wireless_Key_Gate& gate, std::shared_ptr<TScan_Lists> lists);
    ~Wireless_Scan() override;

    void Step() override;
    bool Done() const override { return Finished; }
    int Step_Scan() const override { return State; }
    Scan_Outcome Outcome() const override { return Result_Kept; }

private:
    void Run_State();
    void Go(int next) { State = next; }
    void Fail(const QString& error);
    void Gateway_Wait(const QByteArray& expected, int next, const QString& what);
    void Module_Type();
    void Begin_Steps(TWireless_Steps steps, int state, int reception);
    void Run_Steps();
    void Enter_Reception();
    void Leave_Reception();
    void Drop_Request();
    int Timeout_Of(TWireless_Wait wait) const;
    bool Telegram(const QByteArray& datagram);
    void Wipe_Steps();

    Wireless_Scan_Params P;
    Scan_Timing T;
    Scan_Link& Link;
    Scan_Flags& Flags;
    Scan_Report_Sink& Sink;
    Wireless_Key_Gate& Gate;
    std::shared_ptr<TScan_Lists> Lists;

    int State = 0;
    bool Finished = false;
    Scan_Outcome Result_Kept;
    TRadioModule RadioModule = rmTelit;
    bool Wireless_Receive_Message = false;

    TWireless_Steps Steps;
    size_t Index = 0;
    bool Sent = false;
    int Reception_State = 134;
    int Count_Disable_Analyzer = 0;
};
