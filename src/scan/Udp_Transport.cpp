/*
 * Exchanges datagrams with one IPv4 converter over a single UDP socket. Open turns the stored
 * address texts into addresses, binds, and ties readyRead to Read_Datagrams, which filters what
 * came in and hands the rest to Deliver. Whether Socket is set is the open state that Send,
 * Bound_Port and the read loop test.
 */
#include "scan/Udp_Transport.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace {

// The socket takes datagrams up to this size; longer ones arrive cut and are dropped.
constexpr qint64 Receive_Bytes = 8192;

bool Same_Host(const QHostAddress& a, const QHostAddress& b) { return a.isEqual(b, QHostAddress::TolerantConversion); }

}  // namespace

Udp_Transport::Udp_Transport(QString converter_address, uint16_t converter_port, QString local_address,
                             uint16_t local_port)
    : Converter_Text(std::move(converter_address)), Local_Text(std::move(local_address)),
      Converter_Port(converter_port), Local_Port(local_port)
{ }

Udp_Transport::~Udp_Transport() { Close(); }

Outcome Udp_Transport::Open()
{
    Close();
    Dropped_Count = 0;
    // setAddress parses numeric addresses only, with no name lookup; an IPv6 one parses but fails
    // the protocol test.
    if (!Converter.setAddress(Converter_Text.trimmed()) || Converter.protocol() != QAbstractSocket::IPv4Protocol)
        return Outcome::Error(QStringLiteral("The converter address \"%1\" is no IPv4 address.").arg(Converter_Text));
    QHostAddress local(QHostAddress::AnyIPv4);
    if (!Local_Text.isEmpty() && !local.setAddress(Local_Text.trimmed()))
        return Outcome::Error(QStringLiteral("The local address \"%1\" is no IP address.").arg(Local_Text));
    Socket = std::make_unique<QUdpSocket>();
    Socket->setProxy(QNetworkProxy::NoProxy);  // the converter is on the local network
    if (!Socket->bind(local, Local_Port)) {
        // Read before the reset, which destroys the socket holding the text.
        const QString why = Socket->errorString();
        Socket.reset();
        return Outcome::Error(
            QStringLiteral("Cannot open UDP port %1 on %2: %3").arg(Local_Port).arg(local.toString(), why));
    }
    Socket->setReadBufferSize(Receive_Bytes);
    QObject::connect(Socket.get(), &QUdpSocket::readyRead, Socket.get(), [this] { Read_Datagrams(); });
    return Outcome::Done();
}

void Udp_Transport::Close()
{
    if (Socket) {
        Socket->disconnect();
        Socket->close();
        Socket.reset();
    }
}

bool Udp_Transport::Send(const QByteArray& bytes)
{
    // True means the system took the whole datagram, not that it arrived.
    return Socket && Socket->writeDatagram(bytes, Converter, Converter_Port) == bytes.size();
}

uint16_t Udp_Transport::Bound_Port() const { return Socket ? Socket->localPort() : 0; }

void Udp_Transport::Read_Datagrams()
{
    // Qt holds back further readyRead signals until waiting datagrams are read, hence the loop.
    // Socket is tested again each time in case Deliver led to Close.
    while (Socket && Socket->hasPendingDatagrams()) {
        // Asked before reading, since the read cuts: a 9000-byte datagram yields 8192 bytes, yet
        // size still says 9000.
        const qint64 size = Socket->pendingDatagramSize();
        const QNetworkDatagram d = Socket->receiveDatagram(Receive_Bytes);
        const bool from_converter = Same_Host(d.senderAddress(), Converter) && d.senderPort() == Converter_Port;
        if (!from_converter || size > Max_Answer_Bytes || d.data().size() > Max_Answer_Bytes) {
            ++Dropped_Count;
            continue;
        }
        Deliver(d.data());
    }
}
