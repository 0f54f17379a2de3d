/*
 * Splits a dotted address into octet texts and joins them again; numbers serve only for the range
 * check.
 */
#include "update/Boot_Address.h"

#include "shell/Parse_Int.h"

std::optional<std::array<QString, 4>> Valid_IP(const QString& ip)
{
    std::array<QString, 4> parts;
    QStringView rest = Trim_Blanks(ip);
    for (int i = 0; i < 3; ++i) {
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return std::nullopt;
        parts[size_t(i)] = Trim_Blanks(rest.left(dot)).toString();
        rest = Trim_Blanks(rest.mid(dot + 1));
    }
    // A fourth dot stays in this part: "1.2.3.4.5" leaves "4.5".
    parts[3] = rest.toString();
    for (const QString& p : parts) {
        // 1000 is out of range, so text that is no number fails the same test.
        const int v = Parse_Int_Or(p, 1000);
        if (v < 0 || v > 255)
            return std::nullopt;
    }
    return parts;
}

QString Join_Octets(const std::array<QString, 4>& octets)
{
    return octets[0] + QLatin1Char('.') + octets[1] + QLatin1Char('.') + octets[2] + QLatin1Char('.') + octets[3];
}
