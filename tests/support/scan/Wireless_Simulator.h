#pragma once

// A wireless converter on 127.0.0.x for the tests: its configuration mode
// (the text commands on its wireless port) and the radio module behind it,
// a Telit module (AT commands, "OK" CR) or a RadioCrafts module (binary
// commands, ">"), over UDP. Every datagram it receives is logged in order; a
// test asserts on the log, and pushes telegrams to the address the last
// command came from, as the module would deliver them in reception.
//
// The simulator binds its own address, so the program's socket and the
// simulator's can both hold the same port (10001) on two loopback addresses.

#include "scan/Scan_Types.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class Wireless_Simulator {
public:
    struct Options {
        TRadioModule Module = rmTelit;
        QString Address = QStringLiteral("127.0.0.2");
        uint16_t Port = 10001;
        bool Confirm_Disable = true;  // answers the disable command
        // When not empty, sent before every answer of the module to a
        // command: a meter's telegram the module hears while it is in its
        // command mode.
        QByteArray Telegram_Before_Answer;
    };

    // What the RadioCrafts module holds at one key-table position.
    struct Key_Entry {
        QByteArray Address;  // 8 bytes
        QByteArray Key;  // 16 bytes
    };

    explicit Wireless_Simulator(const Options& options);
    ~Wireless_Simulator();
    Wireless_Simulator(const Wireless_Simulator&) = delete;
    Wireless_Simulator& operator=(const Wireless_Simulator&) = delete;

    // Binds and starts answering; an empty text, else the reason.
    QString Start();

    // A started simulator on 127.a.b.2 and a free address for the program's
    // end, 127.a.b.1 (Local), both on the options' port, with a and b picked
    // at random until both are free: tests running at the same time on one
    // machine do not meet. Null when none was found.
    static std::unique_ptr<Wireless_Simulator> On_Free_Addresses(Options options, QString& Local);

    std::vector<QByteArray> Log() const;
    size_t Log_Size() const;
    // Waits until the log holds a datagram equal to `datagram` (at or after
    // index `from`), at most timeout_ms; its index, or -1.
    int Wait_For(const QByteArray& datagram, int timeout_ms, size_t from = 0) const;
    // Waits until the predicate holds over the log, at most timeout_ms.
    bool Wait_Until(const std::function<bool(const std::vector<QByteArray>&)>& done, int timeout_ms) const;

    // The module listens for telegrams: after "ATO" (Telit) or "X"
    // (RadioCrafts), until a command mode or the end of configuration mode.
    bool In_Reception() const { return Reception.load(); }
    bool In_Configuration_Mode() const { return Configuration.load(); }
    // Sends a telegram to the program; false when no command came yet.
    bool Push(const QByteArray& datagram);
    // Stops answering (and starts again), as a converter that went away.
    void Set_Silent(bool silent) { Silent.store(silent); }

    std::map<int, Key_Entry> RadioCrafts_Table() const;

private:
    void Run();
    void Handle(const QByteArray& datagram);
    void Answer(const QByteArray& bytes);
    void Send_To_Peer(const QByteArray& bytes);  // from any thread
    void Telit(const QByteArray& datagram);
    void RadioCrafts(const QByteArray& datagram);

    Options Opt;
    int Socket = -1;
    std::thread Thread;
    std::atomic<bool> Stop{false};
    std::atomic<bool> Silent{false};
    std::atomic<bool> Reception{false};
    std::atomic<bool> Configuration{false};
    bool Module_Command = false;  // the simulator's thread only: answering the module's command

    mutable std::mutex Mutex;
    std::vector<QByteArray> Received;
    bool Has_Peer = false;
    uint32_t Peer_Address = 0;  // network order
    uint16_t Peer_Port = 0;  // network order

    // RadioCrafts command state (the simulator's thread only).
    enum class Expect { Command, Memory, Position, Data };
    Expect Next = Expect::Command;
    char Table_Command = 0;
    int Table_Position = 0;
    std::map<int, Key_Entry> Table;  // under Mutex
};
