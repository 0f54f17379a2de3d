#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// The way frames reach the converter and its answers come back. A transport
// lives in the scan thread: it is made, opened, used and closed there, and
// hands every complete answer to its handler in that thread. An answer is
// never longer than Max_Answer_Bytes; what would be longer is dropped.
class Scan_Transport {
public:
    static constexpr int Max_Answer_Bytes = 2051;
    using Answer_Handler = std::function<void(const QByteArray&)>;

    virtual ~Scan_Transport() = default;

    // Done when open, else the reason, naming the address or port.
    virtual Outcome Open() = 0;
    virtual void Close() = 0;
    // Sends one datagram, or writes the bytes to the line; false when nothing went.
    virtual bool Send(const QByteArray& bytes) = 0;
    // The serial line carries M-Bus frames only: no converter text commands.
    virtual bool Is_Serial() const = 0;
    // Datagrams thrown away: from another address or port than the
    // converter's, or longer than an answer can be.
    virtual uint64_t Dropped() const { return 0; }
    // Called just before a request is sent: hands what has already been
    // received to the handler now, before the event loop would, so that what
    // arrived before the request is told apart from what answers it. Over a
    // serial line no byte received so far becomes part of an answer, not
    // even the start of a frame still arriving.
    virtual void Read_Waiting() { }

    void Set_Answer_Handler(Answer_Handler handler) { Handler = std::move(handler); }

protected:
    void Deliver(const QByteArray& answer)
    {
        if (Handler)
            Handler(answer);
    }

private:
    Answer_Handler Handler;
};
