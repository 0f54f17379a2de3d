#pragma once

#include "Bus_Model.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <termios.h>
#include <vector>

class QSocketNotifier;

// The M-Bus line at the far end of a pseudo-terminal pair: the scan opens
// Slave_Path as its serial port, the peer reads the master side, hands each
// request to the bus model and writes the meters' answers back. It lives in
// the test's thread.
class Serial_Peer : public QObject {
    Q_OBJECT

public:
    Serial_Peer();
    ~Serial_Peer() override;
    bool Open() const { return Master >= 0; }
    // Bytes onto the line, as a meter would send them.
    bool Put(const QByteArray& bytes) const;
    QString Slave_Path() const { return Slave; }
    // The line settings the far end has set: the master side reads them
    // while the port is held open exclusively.
    bool Line_Settings(termios& settings) const;

    Bus_Model Bus;
    std::vector<QByteArray> Requests;
    // Answers go out in pieces this many bytes long, a pause between them.
    int Chunk_Bytes = 0;
    // What the line carries besides the meters, given each request: before
    // their answer and after it, written with it at once.
    std::function<QByteArray(const QByteArray& request)> Before_Answer;
    std::function<QByteArray(const QByteArray& request)> After_Answer;

private:
    void Read();

    int Master = -1;
    QString Slave;
    QByteArray Pending;
    std::unique_ptr<QSocketNotifier> Notifier;
};
