/*
 * Opens a pseudo-terminal master and plays the bus behind it. The notifier calls Read when bytes
 * arrive; Read gathers them in Pending, cuts off whole requests and writes the answer to each
 * before it looks at the next. A request split over several arrivals waits in Pending.
 */
#include "Serial_Peer.h"

#include <QSocketNotifier>
#include <QThread>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

Serial_Peer::Serial_Peer()
{
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0)
        return;
    if (grantpt(Master) != 0 || unlockpt(Master) != 0 || ptsname(Master) == nullptr) {
        close(Master);
        // Open() goes by the sign of Master, and the destructor must not close the descriptor
        // again.
        Master = -1;
        return;
    }
    Slave = QString::fromLocal8Bit(ptsname(Master));
    // Read drains the master until nothing is left; on a blocking descriptor that last call would
    // hang the test's thread.
    fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
    Notifier = std::make_unique<QSocketNotifier>(Master, QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &Serial_Peer::Read);
}

Serial_Peer::~Serial_Peer()
{
    Notifier.reset();
    if (Master >= 0)
        close(Master);
}

bool Serial_Peer::Line_Settings(termios& settings) const { return tcgetattr(Master, &settings) == 0; }

bool Serial_Peer::Put(const QByteArray& bytes) const
{
    return write(Master, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
}

void Serial_Peer::Read()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = read(Master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        Pending.append(buffer, n);
    }
    // Requests are whole short frames (5 bytes) or long frames (L + 6).
    for (;;) {
        // For a long frame L is the second byte: L = 3 needs 9 bytes. A lone 68 leaves need at 0
        // and waits for its L.
        qsizetype need = 0;
        if (Pending.startsWith('\x10'))
            need = 5;
        else if (Pending.startsWith('\x68') && Pending.size() >= 2)
            need = static_cast<uint8_t>(Pending[1]) + 6;
        else if (!Pending.isEmpty() && !Pending.startsWith('\x68'))
            Pending.remove(0, 1);  // line noise
        if (need == 0 || Pending.size() < need)
            break;
        const QByteArray request = Pending.first(need);
        Pending.remove(0, need);
        Requests.push_back(request);
        QByteArray answer = Bus.Request(request).Bytes;
        if (Before_Answer)
            answer.prepend(Before_Answer(request));
        if (After_Answer)
            answer.append(After_Answer(request));
        // With a chunk size of 5, an answer of 12 bytes goes out as 5, 5 and 2; an empty answer
        // writes nothing.
        const qsizetype chunk = Chunk_Bytes > 0 ? Chunk_Bytes : answer.size();
        for (qsizetype at = 0; at < answer.size(); at += chunk) {
            if (at > 0)
                QThread::msleep(5);
            const QByteArray piece = answer.mid(at, chunk);
            if (write(Master, piece.constData(), static_cast<size_t>(piece.size())) != piece.size())
                break;
        }
    }
}
