/*
 * Parses an EDS file strictly and turns it into a dictionary that tests can compare with what they
 * expect. Import_EDS works in passes: it splits the text into sections, collects the objects named
 * in the three lists, matches object and sub-index sections against them, then checks each listed
 * object and stores its variables. The first broken rule ends the import with a message, so later
 * passes can rely on what earlier ones established. After a failure the dictionary may hold the
 * objects read so far.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

// An object of the dictionary as an importer takes it from the file: its
// object type and, by sub-index, each variable's data type, access and
// default (a VAR is its own sub-index 0).
struct Imported_Variable {
    // Stays -1 when no variable was read, which matches no data type check below.
    int Data_Type = -1;
    QString Access;
    QString Default;
    bool operator==(const Imported_Variable&) const = default;
};
struct Imported_Object {
    int Object_Type = 7;
    QMap<int, Imported_Variable> Subs;
};
using Imported_Dictionary = QMap<int, Imported_Object>;

// Reads "0x1A" as 26 and "12" as 12. Empty text, stray characters or a value too large for int
// give nullopt, so a caller can tell a missing number from 0.
inline std::optional<int> EDS_Number(const QString& text)
{
    bool ok = false;
    const int n =
        text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Reads an EDS file as a CANopen object-dictionary importer does (CiA 306
// layout, CiA 301 objects): sections of key=value lines; every object listed
// in the three object lists described, and nothing else; a VAR (0x7) with a
// data type and an access and no sub-sections; a RECORD (0x9) or ARRAY (0x8)
// with SubNumber sub-sections, whose sub-index 0 is the UNSIGNED8 highest
// sub-index supported. Fails naming what an importer would refuse.
inline ::testing::AssertionResult Import_EDS(const QByteArray& file, Imported_Dictionary& dictionary)
{
    dictionary.clear();
    // The hash has no fixed order, so names are also kept in file order, and the first fault
    // reported is the first in the file.
    QList<QString> order;
    QHash<QString, QHash<QString, QString>> sections;
    QString current;
    // Splitting at LF leaves the CR at the end of each line. The piece after the final line break
    // is empty and has no CR to drop.
    for (QByteArray raw : file.split('\n')) {
        if (!raw.endsWith('\r') && !raw.isEmpty())
            return ::testing::AssertionFailure() << "a line without CR LF: " << raw.toStdString();
        const QString line = QString::fromLatin1(raw).chopped(raw.isEmpty() ? 0 : 1);
        if (line.isEmpty())
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // Section names are compared in upper case; keys keep their case.
            current = line.mid(1, line.size() - 2).toUpper();
            if (sections.contains(current))
                return ::testing::AssertionFailure() << "section twice: " << current.toStdString();
            // Creates the entry even if no key follows, so that a second empty section of the same
            // name is noticed too.
            sections[current];
            order.append(current);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Covers both a line without "=" (-1) and one with an empty key (0).
        if (current.isEmpty() || eq <= 0)
            return ::testing::AssertionFailure() << "no key=value: " << line.toStdString();
        if (sections[current].contains(line.left(eq)))
            return ::testing::AssertionFailure() << "key twice in " << current.toStdString();
        sections[current][line.left(eq)] = line.mid(eq + 1);
    }
    QStringList listed;
    for (const char* list : {"MANDATORYOBJECTS", "OPTIONALOBJECTS", "MANUFACTUREROBJECTS"}) {
        const QHash<QString, QString>& s = sections.value(list);
        const int count = s.value("SupportedObjects").toInt();
        // SupportedObjects is itself a key, so a list of 3 objects has 4 keys. A missing list
        // section has none and fails as well.
        if (s.size() != count + 1)
            return ::testing::AssertionFailure() << list << " lists " << s.size() - 1 << " for " << count;
        // Entries look like 0x1018; cutting the first two characters gives the section name 1018.
        for (int i = 1; i <= count; ++i)
            listed.append(s.value(QString::number(i)).mid(2).toUpper());
    }
    const QRegularExpression sub_name(QStringLiteral("^([0-9A-F]{4})SUB([0-9A-F]{1,2})$"));
    const QRegularExpression object_name(QStringLiteral("^[0-9A-F]{4}$"));
    QHash<QString, QList<int>> subs;
    for (const QString& name : order) {
        if (const auto m = sub_name.match(name); m.hasMatch()) {
            // "1018SUB0" passes and "1018SUB01" does not. Refusing leading zeros matters later,
            // where the section name is rebuilt from the number.
            if (!listed.contains(m.captured(1)) || (m.captured(2).startsWith('0') && m.captured(2).size() > 1))
                return ::testing::AssertionFailure() << "sub-section " << name.toStdString();
            subs[m.captured(1)].append(m.captured(2).toInt(nullptr, 16));
        } else if (object_name.match(name).hasMatch() && !listed.contains(name)) {
            return ::testing::AssertionFailure() << "object not listed: " << name.toStdString();
        }
    }
    // Checks one variable, either a whole VAR or one sub-index. A missing ObjectType counts as a
    // variable; a default is stored as text and not checked here.
    auto variable = [&](const QString& section, Imported_Variable& v) -> ::testing::AssertionResult {
        const QHash<QString, QString>& keys = sections[section];
        if (keys.contains("ObjectType") && EDS_Number(keys.value("ObjectType")) != 7)
            return ::testing::AssertionFailure() << section.toStdString() << " is no variable";
        const std::optional<int> type = EDS_Number(keys.value("DataType"));
        const QString access = keys.value("AccessType").toLower();
        if (!type || !QStringList{"ro", "wo", "rw", "rwr", "rww", "const"}.contains(access))
            return ::testing::AssertionFailure() << section.toStdString() << ": no data type or access";
        v = {*type, access, keys.value("DefaultValue")};
        return ::testing::AssertionSuccess();
    };
    for (const QString& object : listed) {
        if (!sections.contains(object))
            return ::testing::AssertionFailure() << "listed but not described: " << object.toStdString();
        Imported_Object& o = dictionary[object.toInt(nullptr, 16)];
        // A missing ObjectType means VAR (7). One that cannot be read becomes -1 and is refused
        // below.
        o.Object_Type = EDS_Number(sections[object].value("ObjectType", "0x7")).value_or(-1);
        if (o.Object_Type == 7) {
            if (!subs.value(object).isEmpty() || sections[object].contains("SubNumber"))
                return ::testing::AssertionFailure() << "variable " << object.toStdString() << " has sub-indexes";
            if (auto r = variable(object, o.Subs[0]); !r)
                return r;
            continue;
        }
        if (o.Object_Type != 8 && o.Object_Type != 9)
            return ::testing::AssertionFailure() << object.toStdString() << " ObjectType " << o.Object_Type;
        const QList<int>& present = subs.value(object);
        // SubNumber is read as decimal and counts sub-sections, not the highest index: sub-indexes
        // 0, 1 and 4 need SubNumber 3.
        if (present.size() != sections[object].value("SubNumber").toInt())
            return ::testing::AssertionFailure()
                   << object.toStdString() << " SubNumber " << sections[object].value("SubNumber").toStdString()
                   << " for " << present.size() << " sub-sections";
        for (const int sub : present)
            if (auto r = variable(object + "SUB" + QString::number(sub, 16).toUpper(), o.Subs[sub]); !r)
                return r;
        const Imported_Variable sub0 = o.Subs.value(0);
        const int highest = *std::max_element(present.begin(), present.end());
        // With sub-indexes 0, 1 and 4 the default of sub-index 0 must be 4. A default that is
        // missing or not a number is let through; a wrong number is not.
        if (!o.Subs.contains(0) || sub0.Data_Type != 0x0005 || EDS_Number(sub0.Default).value_or(highest) != highest)
            return ::testing::AssertionFailure()
                   << object.toStdString() << ": sub-index 0 is not the UNSIGNED8 highest sub-index " << highest
                   << " (data type " << sub0.Data_Type << ", default " << sub0.Default.toStdString() << ")";
    }
    return ::testing::AssertionSuccess();
}
