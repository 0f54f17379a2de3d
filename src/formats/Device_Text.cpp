/*
 * Checks texts against what the device stores: characters that fit one non-zero byte, and object
 * names that still differ once cut to max_chars. The notice is built from the grouping, which
 * returns indexes into the caller's list so that the caller can word each place.
 */
#include "formats/Device_Text.h"

#include <QHash>

namespace Formats {

qsizetype Unholdable_Char(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].unicode() > 0xFF || text[i].unicode() == 0)
            return i;
    return -1;
}

QString Unholdable_Char_Text(const QString& text, qsizetype at, bool show_text)
{
    // The place must be one that was found, not -1, as text[at] is read directly; U+0100 at index
    // 2 is told as place 3.
    const QString code = QStringLiteral("%1").arg(uint(text[at].unicode()), 4, 16, QLatin1Char('0'));
    const QString place =
        show_text ? QStringLiteral("place %1 of \"%2\"").arg(at + 1).arg(text) : QStringLiteral("place %1").arg(at + 1);
    return QStringLiteral("holds the character U+%1 (%2), which the device's 8-bit text cannot hold.").arg(code, place);
}

QList<QList<qsizetype>> Shared_Device_Names(const QStringList& names, qsizetype max_chars)
{
    // The keys are views into the strings of names, which must stay unchanged while this map is in
    // use.
    QHash<QStringView, qsizetype> group_of;  // the device's name: its group
    QList<QList<qsizetype>> groups;
    group_of.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView name = QStringView(names[i]).left(max_chars);
        if (name.isEmpty())
            continue;
        auto it = group_of.constFind(name);
        if (it == group_of.constEnd()) {
            it = group_of.insert(name, groups.size());
            groups.append(QList<qsizetype>());
        }
        groups[*it].append(i);
    }
    // Single names are dropped only at the end, because group_of holds indexes into groups that an
    // earlier removal would shift.
    groups.removeIf([](const QList<qsizetype>& g) { return g.size() < 2; });
    return groups;
}

QString Shared_Names_Notice(const QStringList& names, qsizetype max_chars,
                            const std::function<QString(qsizetype)>& place_of)
{
    QStringList lines;
    for (const QList<qsizetype>& group : Shared_Device_Names(names, max_chars)) {
        QStringList places;
        for (qsizetype i : group)
            places << place_of(i);
        lines << QStringLiteral("%1: \"%2\"")
                     .arg(places.join(QStringLiteral(", ")), names[group.first()].left(max_chars));
    }
    if (lines.isEmpty())
        return {};
    // The lines go in last: they hold the users' names, and a "%1" inside one would be filled by a
    // later arg.
    return QStringLiteral("BACnet object names must differ within a device, which keeps the first %1 characters "
                          "of each. These rows would share a name on the device:\n%2")
        .arg(max_chars)
        .arg(lines.join(u'\n'));
}

}  // namespace Formats
