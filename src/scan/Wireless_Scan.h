#pragma once

#include "scan/AES.h"
#include "scan/Scan_Machine.h"
#include "scan/Scan_Params.h"
#include "scan/Scan_Timing.h"
#include "scan/Wireless_Reception.h"
#include "scan/Wireless_Sequences.h"
#include "scan/Wireless_Telegram.h"
#include "shell/Scan_Lists.h"

#include <QString>
#include <array>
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

// What became of a key typed for a wireless meter; true when the meter took it.
struct TWireless_Key_Insert {
    enum Kind_Of {
        Taken,  // the module gets it next
        Queued,  // the module gets it after the keys typed before it
        Not_Receiving,  // no reception runs (not yet, or no more)
        No_Meter,  // the row holds no meter
        No_Position,  // the RadioCrafts key table has no free position left
    };
    Kind_Of Kind = Not_Receiving;
    explicit operator bool() const { return Kind == Taken || Kind == Queued; }
    // Why a key was not taken, for the user; empty when it was.
    QString Reason() const;
};

// Where Insert_Wireless_Key hands keys to the wireless machine. The machine
// opens it once the module listens and closes it when reception ends; while
// it is open, keys typed during a download wait in turn, one per meter (a
// newer key for a meter already waiting takes its place).
class Wireless_Key_Gate {
public:
    Wireless_Key_Gate() = default;
    Wireless_Key_Gate(const Wireless_Key_Gate&) = delete;
    Wireless_Key_Gate& operator=(const Wireless_Key_Gate&) = delete;
    ~Wireless_Key_Gate();

    // GUI thread. Refused, changing nothing, outside reception, for a row
    // that is no meter, and on a RadioCrafts module whose key table has no
    // free position. Otherwise the meter takes the key (Enable_Key, Key; on a
    // RadioCrafts module its position if it had none) and the machine
    // downloads it once the keys before it are through.
    TWireless_Key_Insert Insert(TScan_Lists& lists, int index, const TAES_Key& key);

    // Scan thread.
    void Open(TRadioModule module);
    // Ends reception: the keys still waiting are dropped (their meters keep them).
    void Close();
    // The next key to download; keys typed from now on until Downloaded()
    // wait behind it.
    std::optional<TWireless_Key_Request> Take();
    void Downloaded();
    // A new reception: RadioCrafts positions are handed out from 1 again.
    void Restart_Positions();

private:
    void Wipe_Waiting();
    TWireless_Key_Request& Waiting_At(size_t i) { return Waiting[(First + i) % Waiting.size()]; }

    std::mutex Mutex;
    bool Accepting = false;
    bool Downloading = false;
    TRadioModule Module = rmTelit;
    // The keys waiting, in the order typed, at most one per meter: kept in
    // the gate itself, so that a key handed on leaves no copy elsewhere.
    std::array<TWireless_Key_Request, Max_Wireless_Meters> Waiting{};
    size_t First = 0;
    size_t Count = 0;
    int Next_Position = 1;  // Index_RadioCrafts_Position_Used
};

// The steps of the wireless configuration and reception, by their Step_Scan
// numbers.
enum class Wireless_State {
    Enable_Configuration = 0,
    Wait_Configuration = 1,
    Ask_Module = 2,
    Wait_Module = 3,
    Telit_Setup = 100,
    Telit_Reception = 134,
    Telit_Key_Download = 200,
    RadioCrafts_Setup = 300,
    RadioCrafts_Reception = 320,
    RadioCrafts_Key_Download = 400,
    Closing = 500,
    Disable_Configuration = 501,
    Wait_Disabled = 502,
    Closed = 503,
};

// The wireless converter's configuration and reception: configuration mode
// and the module's type, the module's set-up, reception and key downloads
// (Telit or RadioCrafts), and the closing sequence. The set-ups and
// downloads walk the steps of Wireless_Sequences one datagram at a time.
//
// Before the module is known a datagram shaped as a telegram of either
// module is dropped. Once it is known every datagram shaped as its telegram
// (Is_Wireless_Telegram) is a telegram, never a command's answer: in
// reception, during a set-up and during a download it goes to the result
// lists (Decode_Wireless_Telegram, at most Max_Wireless_Meters meters) and
// the meter's copy to the sink; while closing it is dropped. In reception a
// datagram of another shape is dropped too. Stop and abort both end
// reception. With the serial transport the machine sends nothing and waits
// to be stopped.
class Wireless_Scan final : public Scan_Machine {
public:
    Wireless_Scan(const Wireless_Scan_Params& params, const Scan_Timing& timing, Scan_Link& link, Scan_Flags& flags,
                  Scan_Report_Sink& sink, Wireless_Key_Gate& gate, std::shared_ptr<TScan_Lists> lists);
    ~Wireless_Scan() override;

    void Step() override;
    bool Done() const override { return Finished; }
    int Step_Scan() const override { return int(State); }
    Scan_Outcome Outcome() const override { return Result_Kept; }

private:
    void Run_State();
    void Go(Wireless_State next) { State = next; }
    void Fail(const QString& error);

    // One function per phase.
    void Enable_Configuration();
    void Wait_Configuration();
    void Ask_Module();
    void Wait_Module();
    void Run_Steps();
    void Listen();
    void Begin_Closing();
    void Disable_Configuration();
    void Wait_Disabled();
    void Close();

    void Begin_Steps(TWireless_Steps steps, Wireless_State state, Wireless_State reception);
    void Enter_Reception();
    int Timeout_Of(TWireless_Wait wait) const;
    bool Datagram(const QByteArray& datagram);
    void Hear(std::span<const uint8_t> telegram);
    void Wipe_Steps();

    Wireless_Scan_Params P;
    Scan_Timing T;
    Scan_Link& Link;
    Scan_Flags& Flags;
    Scan_Report_Sink& Sink;
    Wireless_Key_Gate& Gate;
    std::shared_ptr<TScan_Lists> Lists;
    Wireless_Meter_Index Meter_Index;

    Wireless_State State = Wireless_State::Enable_Configuration;
    bool Finished = false;
    Scan_Outcome Result_Kept;
    TRadioModule RadioModule = rmTelit;
    bool Module_Known = false;
    bool Wireless_Receive_Message = false;
    bool List_Full_Told = false;

    TWireless_Steps Steps;
    size_t Index = 0;
    bool Sent = false;
    Wireless_State Reception_State = Wireless_State::Telit_Reception;
    int Count_Disable_Analyzer = 0;
};
