#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// Whether this machine lets the tests open an ICMP socket, told from the
// system's own rules rather than from the echo client under test: a raw
// socket needs CAP_NET_RAW in the effective set (/proc/self/status, CapEff),
// a datagram socket one of our groups inside net.ipv4.ping_group_range.
// Nothing when one of the two is allowed; otherwise why neither is, for the
// skip message. Root normally holds CAP_NET_RAW, so a test never skips there.
inline std::optional<std::string> Icmp_Forbidden()
{
    constexpr int Cap_Net_Raw = 13;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("CapEff:"))
                continue;
            bool ok = false;
            const qulonglong caps = line.mid(7).trimmed().toULongLong(&ok, 16);
            if (ok && (caps >> Cap_Net_Raw & 1))
                return std::nullopt;
        }
    }

    QFile range_file(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    const QStringList range = range_file.open(QIODevice::ReadOnly)
                                  ? QString::fromLatin1(range_file.readAll()).simplified().split(QLatin1Char(' '))
                                  : QStringList();
    if (range.size() == 2) {
        const qlonglong low = range[0].toLongLong(), high = range[1].toLongLong();
        std::vector<gid_t> groups(size_t(qMax(0, ::getgroups(0, nullptr))));
        groups.resize(size_t(qMax(0, ::getgroups(int(groups.size()), groups.data()))));
        groups.push_back(::getegid());
        for (const gid_t g : groups)
            if (qlonglong(g) >= low && qlonglong(g) <= high)
                return std::nullopt;
    }
    return "no CAP_NET_RAW, and none of our groups lies in net.ipv4.ping_group_range (" +
           range.join(QLatin1Char(' ')).toStdString() + ")";
}
