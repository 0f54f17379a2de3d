#pragma once

#include <QList>
#include <memory>
#include <mutex>

struct TSlave_MBus;  // wired meter found by a scan (scan/)
struct TSlave_wMBus;  // wireless meter found by a scan (scan/)

// The meters a scan finds, in the order found: the wired ones in
// Slave_MBus_List, the wireless ones in Slave_wMBus_List. The scan worker and
// the wireless listener add to them and change their meters while the dialog
// shows, ticks and saves them, so both lists and every meter in them are
// reached only through Lock(), under one lock, held for as long as the caller
// works on them. Nothing that holds it waits for another thread.
class TScan_Lists {
public:
    class Locked {
    public:
        explicit Locked(TScan_Lists& lists)
            : Guard(lists.Mutex), Slave_MBus_List(lists.Wired), Slave_wMBus_List(lists.Wireless)
        { }

    private:
        std::unique_lock<std::mutex> Guard;

    public:
        QList<std::shared_ptr<TSlave_MBus>>& Slave_MBus_List;
        QList<std::shared_ptr<TSlave_wMBus>>& Slave_wMBus_List;
    };

    TScan_Lists() = default;
    TScan_Lists(const TScan_Lists&) = delete;
    TScan_Lists& operator=(const TScan_Lists&) = delete;

    Locked Lock() { return Locked(*this); }
    // Empties both lists; the meters go with the last reference to them.
    void Clear()
    {
        Locked l = Lock();
        l.Slave_MBus_List.clear();
        l.Slave_wMBus_List.clear();
    }

private:
    std::mutex Mutex;
    QList<std::shared_ptr<TSlave_MBus>> Wired;
    QList<std::shared_ptr<TSlave_wMBus>> Wireless;
};
