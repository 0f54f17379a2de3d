#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Cuts the bytes of a serial M-Bus line into answers by their structure: a
// single E5, a short frame 10 C A CS 16 (5 bytes), a long frame 68 L L 68 ...
// 16 (L + 6 bytes). Bytes that begin no such frame, or a long frame whose
// header is broken, wait for Flush(), which the transport calls once the line
// has been idle: they are then one answer as they stand, which the frame
// checks refuse. The buffer never holds more than max_bytes; bytes past it are
// dropped and counted.
class Serial_Framer {
public:
    explicit Serial_Framer(qsizetype max_bytes);
    void Add(QByteArrayView bytes);
    // The next complete answer, if one is there.
    std::optional<QByteArray> Next();
    // What is left, as one answer (empty when nothing is).
    QByteArray Flush();
    bool Empty() const { return Buffer.isEmpty(); }
    qsizetype Dropped() const { return Dropped_Bytes; }

private:
    qsizetype Max_Bytes;
    QByteArray Buffer;
    qsizetype Dropped_Bytes = 0;
};
