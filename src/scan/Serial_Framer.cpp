#include "scan/Serial_Framer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

Serial_Framer::Serial_Framer(qsizetype max_bytes) : Max_Bytes(max_bytes) { }

void Serial_Framer::Add(QByteArrayView bytes)
{
    // Complete frames leave the buffer as they are cut, so a long run of
    // answers in one read makes room for the next.
    while (!bytes.isEmpty()) {
        const qsizetype taken = std::min(bytes.size(), Max_Bytes - Buffer.size());
        if (taken <= 0) {
            Dropped_Bytes += bytes.size();
            return;
        }
        Buffer.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        Cut();
    }
}

qsizetype Serial_Framer::Frame_Length() const
{
    const auto at = [&](qsizetype i) { return static_cast<uint8_t>(Buffer[i]); };
    switch (at(0)) {
    case 0xE5:
        return 1;
    case 0x10:
        return 5;
    case 0x68:
        if (Buffer.size() < 4)
            return 0;
        if (at(3) != 0x68 || at(1) != at(2))
            return -1;  // broken header: the idle gap ends it
        return at(1) + 6;
    default:
        return -1;
    }
}

void Serial_Framer::Cut()
{
    while (!Buffer.isEmpty()) {
        const qsizetype need = Frame_Length();
        if (need < 0) {
            if (Before_Request == 0)
                return;
            // What came before the request and begins no frame: what follows it starts afresh.
            Buffer.remove(0, Before_Request);
            Before_Request = 0;
            continue;
        }
        if (need == 0 || Buffer.size() < need)
            return;
        QByteArray answer = Buffer.first(need);
        Buffer.remove(0, need);
        if (Before_Request > 0) {
            Before_Request = std::max<qsizetype>(0, Before_Request - need);  // begun before the request
            continue;
        }
        Ready.push_back(std::move(answer));
    }
    Before_Request = 0;
}

std::optional<QByteArray> Serial_Framer::Next()
{
    if (Ready.empty())
        return std::nullopt;
    QByteArray answer = std::move(Ready.front());
    Ready.pop_front();
    return answer;
}

void Serial_Framer::Line_Idle()
{
    if (Before_Request > 0) {
        // The frame begun before the request never ended: what came after it is cut afresh.
        Buffer.remove(0, Before_Request);
        Before_Request = 0;
        Cut();
    }
    if (!Buffer.isEmpty())
        Ready.push_back(std::exchange(Buffer, {}));
}

void Serial_Framer::Mark_Before_Request()
{
    Before_Request = Buffer.size();
    Cut();
}

void Serial_Framer::Clear()
{
    Buffer.clear();
    Before_Request = 0;
    Ready.clear();
}
