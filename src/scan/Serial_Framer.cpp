#include "scan/Serial_Framer.h"

#include <cstdint>

Serial_Framer::Serial_Framer(qsizetype max_bytes) : Max_Bytes(max_bytes) { }

void Serial_Framer::Add(QByteArrayView bytes)
{
    const qsizetype room = Max_Bytes - Buffer.size();
    const qsizetype taken = bytes.size() < room ? bytes.size() : room;
    Buffer.append(bytes.first(taken));
    Dropped_Bytes += bytes.size() - taken;
}

std::optional<QByteArray> Serial_Framer::Next()
{
    if (Buffer.isEmpty())
        return std::nullopt;
    const auto at = [&](qsizetype i) { return static_cast<uint8_t>(Buffer[i]); };
    qsizetype need = 0;
    switch (at(0)) {
    case 0xE5:
        need = 1;
        break;
    case 0x10:
        need = 5;
        break;
    case 0x68:
        if (Buffer.size() < 4)
            return std::nullopt;
        if (at(3) != 0x68 || at(1) != at(2))
            return std::nullopt;  // broken header: the idle gap ends it
        need = at(1) + 6;
        break;
    default:
        return std::nullopt;
    }
    if (Buffer.size() < need)
        return std::nullopt;
    QByteArray answer = Buffer.first(need);
    Buffer.remove(0, need);
    return answer;
}

QByteArray Serial_Framer::Flush()
{
    QByteArray rest;
    rest.swap(Buffer);
    return rest;
}
