#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <deque>
#include <optional>

// Cuts the bytes of a serial M-Bus line into answers by their structure: a
// single E5, a short frame 10 C A CS 16 (5 bytes), a long frame 68 L L 68 ...
// 16 (L + 6 bytes). Bytes that begin no such frame, or a long frame whose
// header is broken, wait for Line_Idle(), which the transport calls once the
// line has been idle: they are then one answer as they stand, which the frame
// checks refuse. Answers wait for Next() in the order they arrived. The buffer
// never holds more than max_bytes of an unfinished answer; bytes past it are
// dropped and counted.
class Serial_Framer {
public:
    explicit Serial_Framer(qsizetype max_bytes);
    void Add(QByteArrayView bytes);
    // The oldest complete answer, if one is there.
    std::optional<QByteArray> Next();
    // The line has been idle: what waits for a frame's end is one answer.
    void Line_Idle();
    // A request goes out now: no byte held so far becomes part of an answer.
    // A frame begun is dropped whole once it ends, its bytes that arrive
    // after the request with it; bytes that begin no frame are dropped now.
    void Mark_Before_Request();
    void Clear();
    // No byte waits for the end of an answer.
    bool Empty() const { return Buffer.isEmpty(); }
    qsizetype Dropped() const { return Dropped_Bytes; }

private:
    // The length of the frame the buffer begins with: 0 while its header is
    // incomplete, -1 when it begins none.
    qsizetype Frame_Length() const;
    // Moves every complete frame at the front of the buffer to Ready.
    void Cut();

    qsizetype Max_Bytes;
    QByteArray Buffer;
    qsizetype Before_Request = 0;  // leading bytes of Buffer that came before the request
    std::deque<QByteArray> Ready;
    qsizetype Dropped_Bytes = 0;
};
