#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// One ICMP echo exchange with a host, and the clock the caller measures its
// runs on. The update dialog takes the client through this interface, so a
// test can stand in for the network and the clock.
struct Echo_Result {
    enum Status {
        Reply,  // an echo reply came back; Bytes_Received counts its data
        Timed_Out,  // nothing came back within the time-out
        Error,  // the host text names no address, or no ICMP socket could be opened
    };
    Status Result = Timed_Out;
    int Bytes_Received = 0;
    QString Message;  // for Error
};

class Echo_Client {
public:
    virtual ~Echo_Client() = default;
    // Sends one echo request carrying data and waits up to timeout_ms for its reply.
    virtual Echo_Result Echo(const QString& host, const QByteArray& data, int timeout_ms) = 0;
    // Milliseconds of a monotonic clock.
    virtual int64_t Now_Ms() = 0;
};

// A host name's IPv4 address in network byte order, or nothing with *why
// saying what went wrong.
using Host_Lookup = std::function<std::optional<uint32_t>(const QString& name, QString* why)>;

// The system's name lookup (getaddrinfo).
std::optional<uint32_t> System_Host_Lookup(const QString& name, QString* why);

// The system's ICMP: an unprivileged ICMP datagram socket where the system
// allows one (net.ipv4.ping_group_range), a raw socket otherwise. Host texts
// are dotted IPv4 addresses or host names; a text made of digits and dots
// that is no valid address, or one that cannot be a host name, is refused
// without asking lookup.
class Icmp_Echo_Client final : public Echo_Client {
public:
    explicit Icmp_Echo_Client(Host_Lookup lookup = System_Host_Lookup);

    Echo_Result Echo(const QString& host, const QByteArray& data, int timeout_ms) override;
    int64_t Now_Ms() override;

private:
    Host_Lookup Lookup;
    uint16_t Sequence = 0;
};

// What a received datagram is to the echo request of identifier id and
// sequence number seq: its reply, with the bytes of data the reply carries,
// or nothing (another packet, or one too short to be a reply). raw: the
// datagram starts with its IP header, and the identifier is checked too (on a
// datagram socket the system sets and matches it). Reads nothing past size.
std::optional<int> Echo_Reply_Data(const uint8_t* packet, size_t size, bool raw, uint16_t id, uint16_t seq);
