/*
 * Sends one ICMP echo request and waits for the reply that belongs to it. The host text first
 * becomes an IPv4 address, through inet_pton or the client's lookup; then a socket is opened, the
 * request is built and sent, and packets are read until one fits the address, the sequence number
 * and, on a raw socket, the identifier, or the time is up. Failures before the wait come back as
 * Error with a text, a wait without a reply as Timed_Out. The sequence counter lives in the client
 * from one call to the next.
 */
#include "platform/Icmp_Echo.h"

#include <QStringList>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr uint8_t Echo_Request = 8;
constexpr uint8_t Echo_Reply = 0;
constexpr int Icmp_Header = 8;

Echo_Result Failure(const QString& message)
{
    Echo_Result r;
    r.Result = Echo_Result::Error;
    r.Message = message;
    return r;
}

// True for an empty text too, which Resolve therefore hands to inet_pton and refuses as an invalid
// address.
bool Only_Digits_And_Dots(const QString& s)
{
    for (QChar c : s)
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
    return true;
}

// A host name in the letters, digits and hyphens of the name system, no label empty.
bool Plausible_Host_Name(const QString& s)
{
    if (s.isEmpty() || s.size() > 253)
        return false;
    for (const QString& label : s.split(QLatin1Char('.'))) {
        // A leading, doubled or trailing dot gives an empty label, so "host." is refused here.
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (c.unicode() > 0x7F || !(c.isLetterOrNumber() || c == QLatin1Char('-')))
                return false;
    }
    return true;
}

bool Resolve(const QString& host, const Host_Lookup& lookup, in_addr* out, QString* why)
{
    const QByteArray text = host.toLatin1();
    if (Only_Digits_And_Dots(host)) {
        if (inet_pton(AF_INET, text.constData(), out) == 1)
            return true;
        *why = QStringLiteral("\"%1\" is not a valid IPv4 address").arg(host);
        return false;
    }
    if (!Plausible_Host_Name(host)) {
        *why = QStringLiteral("\"%1\" is neither an IPv4 address nor a host name").arg(host);
        return false;
    }
    // The lookup fills *why itself when it finds nothing; its address is already in network byte
    // order and goes into s_addr unchanged.
    const std::optional<uint32_t> found = lookup(host, why);
    if (!found)
        return false;
    out->s_addr = *found;
    return true;
}

// The Internet checksum: the one's complement of the sum of big-endian 16-bit words. A request
// without data, with identifier 0x1234 and sequence 1, sums 0x0800 + 0x1234 + 0x0001 = 0x1A35 and
// gives 0xE5CA.
uint16_t Checksum(const uint8_t* p, size_t n)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < n; i += 2)
        sum += uint32_t(p[i]) << 8 | p[i + 1];
    // An odd last byte counts as the high half of a word whose low half is zero.
    if (n & 1)
        sum += uint32_t(p[n - 1]) << 8;
    // Carries above 16 bits are added back in until none is left: 0x1FFFE becomes 0xFFFE + 1 =
    // 0xFFFF.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return uint16_t(~sum);
}

// Closes the descriptor on whichever return Echo leaves by.
struct Socket {
    int Fd = -1;
    bool Raw = false;
    ~Socket()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

int64_t Steady_Ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::optional<int> Echo_Reply_Data(const uint8_t* packet, size_t size, bool raw, uint16_t id, uint16_t seq)
{
    size_t offset = 0;
    if (raw) {
        // The IP header's length in 32-bit words, at least its 20 fixed bytes.
        if (size < 20)
            return std::nullopt;
        // The low four bits count 32-bit words: a first byte of 0x45 gives 5 * 4 = 20 bytes, and
        // options make it more.
        offset = size_t(packet[0] & 0x0F) * 4;
        if (offset < 20)
            return std::nullopt;
    }
    // Must come before the header bytes are read; a reply without data just passes and yields 0,
    // which differs from nullopt.
    if (size < offset + Icmp_Header)
        return std::nullopt;
    const uint8_t* icmp = packet + offset;
    if (icmp[0] != Echo_Reply || uint16_t(icmp[6] << 8 | icmp[7]) != seq)
        return std::nullopt;
    if (raw && uint16_t(icmp[4] << 8 | icmp[5]) != id)
        return std::nullopt;
    // A raw datagram of 60 bytes with a 20-byte IP header leaves 60 - 20 - 8 = 32 bytes of data.
    return int(size - offset - Icmp_Header);
}

std::optional<uint32_t> System_Host_Lookup(const QString& name, QString* why)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(name.toLatin1().constData(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        *why = QStringLiteral("The host \"%1\" could not be resolved: %2")
                   .arg(name, QString::fromLocal8Bit(gai_strerror(rc)));
        return std::nullopt;
    }
    // Takes the first address of the list, and copies it out before the list is freed.
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

Icmp_Echo_Client::Icmp_Echo_Client(Host_Lookup lookup) : Lookup(std::move(lookup))
{
    if (!Lookup)
        Lookup = System_Host_Lookup;
}

int64_t Icmp_Echo_Client::Now_Ms() { return Steady_Ms(); }

Echo_Result Icmp_Echo_Client::Echo(const QString& host, const QByteArray& data, int timeout_ms)
{
    in_addr address{};
    QString why;
    if (!Resolve(host, Lookup, &address, &why))
        return Failure(why);

    Socket s;
    s.Fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.Fd < 0) {
        // Raw is set along with this second attempt because it decides how received packets are
        // parsed; if this fails as well, errno holds the reason of this attempt.
        s.Fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        s.Raw = true;
    }
    if (s.Fd < 0)
        return Failure(
            QStringLiteral("No ICMP socket could be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));

    // On a datagram socket the system sets the identifier and matches replies to it.
    const uint16_t id = uint16_t(::getpid());
    // A new number for each request lets a late reply to an earlier one be told apart; after 65535
    // it goes on at 0.
    const uint16_t seq = ++Sequence;
    QByteArray packet(Icmp_Header, '\0');
    packet += data;
    auto* b = reinterpret_cast<uint8_t*>(packet.data());
    b[0] = Echo_Request;
    b[4] = uint8_t(id >> 8);
    b[5] = uint8_t(id);
    b[6] = uint8_t(seq >> 8);
    b[7] = uint8_t(seq);
    // Computed last, over the finished packet, while the checksum bytes 2 and 3 are still zero as
    // the rule for this sum requires.
    const uint16_t sum = Checksum(b, size_t(packet.size()));
    b[2] = uint8_t(sum >> 8);
    b[3] = uint8_t(sum);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = address;
    if (::sendto(s.Fd, packet.constData(), size_t(packet.size()), 0, reinterpret_cast<const sockaddr*>(&to),
                 sizeof to) < 0)
        return Failure(QStringLiteral("The echo request to %1 could not be sent: %2")
                           .arg(host, QString::fromLocal8Bit(std::strerror(errno))));

    // Fixed once, so that foreign packets and interrupted polls use up the time-out instead of
    // starting it anew.
    const int64_t deadline = Steady_Ms() + timeout_ms;
    uint8_t in[2048];
    for (;;) {
        const int64_t left = deadline - Steady_Ms();
        if (left <= 0)
            return {};
        pollfd p{s.Fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        sockaddr_in from{};
        socklen_t from_len = sizeof from;
        const ssize_t n = ::recvfrom(s.Fd, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &from_len);
        if (n < 0)
            continue;  // an error queued by an ICMP error message: keep waiting for a reply
        if (from.sin_addr.s_addr != address.s_addr)
            continue;
        // A raw socket hands over the IP header too.
        const std::optional<int> data_bytes = Echo_Reply_Data(in, size_t(n), s.Raw, id, seq);
        // On a raw socket a ping to the own machine also brings in the request itself; its type is
        // not a reply, so the wait goes on.
        if (!data_bytes)
            continue;
        Echo_Result r;
        r.Result = Echo_Result::Reply;
        r.Bytes_Received = *data_bytes;
        return r;
    }
}
