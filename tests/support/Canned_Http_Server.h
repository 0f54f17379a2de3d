/*
 * Answers HTTP requests with one fixed reply, so a client can be tested without an outside
 * network. The server listens as soon as it is built, but its work is done in signal handlers, so
 * an event loop must run before anything is read or sent. Http and Ok build replies for it.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <utility>

// A web server of the test on 127.0.0.1. It reads each request's head, then
// writes Reply (nothing when it is empty) and closes unless Keep_Open.
class Canned_Server : public QObject {
public:
    explicit Canned_Server(QByteArray reply, bool keep_open = false) : Reply(std::move(reply)), Keep_Open(keep_open)
    {
        // No port is given, so the system picks a free one; Query_URL reads it back.
        Server.listen(QHostAddress::LocalHost);
        connect(&Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = Server.nextPendingConnection()) {
                // One buffer for each connection, since a head may arrive in several pieces. It is
                // freed on disconnect.
                auto* head = new QByteArray;
                connect(s, &QTcpSocket::disconnected, s, [s, head] {
                    delete head;
                    s->deleteLater();
                });
                connect(s, &QTcpSocket::readyRead, this, [this, s, head] {
                    *head += s->readAll();
                    if (!head->contains("\r\n\r\n"))
                        return;
                    Requests << *head;
                    head->clear();
                    if (Reply.isEmpty())
                        return;
                    s->write(Reply);
                    if (!Keep_Open)
                        s->disconnectFromHost();
                });
            }
        });
    }
    // The query address the check is pointed at.
    QString Query_URL() const
    {
        return QStringLiteral("http://127.0.0.1:%1/version.asp?nomesw=").arg(Server.serverPort());
    }

    QTcpServer Server;
    QByteArray Reply;
    bool Keep_Open;
    QList<QByteArray> Requests;
};

// Each line in extra must end with CR LF, because the blank line that closes the head follows
// directly.
inline QByteArray Http(const QByteArray& status, const QByteArray& body, const QByteArray& extra = {})
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n" + extra + "\r\n" + body;
}

inline QByteArray Ok(const QByteArray& body) { return Http("200 OK", body); }
