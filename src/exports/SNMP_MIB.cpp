/*
 * Turns the enabled rows of the trap table into the text of an SMIv2 module and saves it.
 * Write_MIB_File runs the chain: Collect_MIB_Rows fills the two row lists, MIB_Text renders them,
 * Save_Export_Text stores the text, and a failed collect ends it before anything is written.
 * Objects are numbered by their place among the enabled rows, so switching a row off renumbers
 * those after it. The changed flag passes by reference through the quoting helpers, which set it
 * and never clear it; its owner must start it at false.
 */
#include "exports/SNMP_MIB.h"

#include "compiler/Compile_Error.h"
#include "formats/Row_Reader.h"
#include "formats/SNMP_Trap.h"

#include <algorithm>

namespace T = Formats::SNMP_Trap;

namespace {
// Appends to rows without clearing them, so the caller starts with empty lists. The capacity is
// tested before Enable is looked at, so rows switched off count towards it as well.
Export_Result Read_Rows(const QString& file, const QDomElement& element, const Formats::Section& desc,
                        std::vector<MIB_Row>& rows)
{
    Formats::Row_Reader req(file, desc, element);
    if (req.Count() > desc.Capacity)
        return Export_Error(QStringLiteral("%1: section %2 holds %3 rows; the agent has %4. No MIB file was written.")
                                .arg(file, desc.Label())
                                .arg(req.Count())
                                .arg(desc.Capacity));
    while (req.Next()) {
        if (!Formats::Is_Y(req.Text_Or(T::Enable, {}), Formats::Y_Match::Any_Case))
            continue;
        // The place in the file is not kept: with rows 1 and 3 enabled, row 3 becomes the second
        // entry. "int" counts as "INT", and another or a missing type makes the object an OCTET
        // STRING.
        rows.push_back({req.Text_Or(T::Description, {}), req.Text_Or(T::Type, {}).toUpper() == QLatin1String("INT")});
    }
    return {};
}

// A quoted string of the module: a double quote would end it, and the
// module holds ASCII alone.
QString Quoted_Text(const QString& text, bool& changed)
{
    // Double quotes are printable ASCII and pass through MIB_Ascii, so they are taken out here:
    // Pump "A" becomes Pump A between the two quotes added at the end.
    QString t = MIB_Ascii(text, changed);
    if (t.contains(QLatin1Char('"'))) {
        t.remove(QLatin1Char('"'));
        changed = true;
    }
    return '"' + t + '"';
}

// The names the fixed tree defines itself. They seed the taken list of MIB_Text, so a description
// "Data" gives way to its fallback; the numbered names of the tree are caught by prefix in
// MIB_Identifier. A new fixed node needs its name here too.
const QStringList Fixed_Names = {"identity",    "varnel",       "gateway",  "application", "data",
                                 "hellostring", "countin",      "countout", "bufferin",    "bufferout",
                                 "bufferinval", "bufferoutval", "traps",    "trapsval"};
}  // namespace

Export_Result Collect_MIB_Rows(const Project& project, MIB_Rows& rows)
{
    // Cleared before the first return, so that a caller never sees rows of an earlier call.
    rows = {};
    const QString& file = project.File(Project_File::SNMP_Trap);
    Compiler::Table_File t;
    if (const Compile_Status s = Compiler::Load_Table_File(file, T::Root, T::Read, T::Write, t))
        return Export_Error(s->Message);
    // No error: the lists stay empty and MIB_Text writes the fixed tree without row objects or
    // notifications.
    if (!t.Load.Ok())
        return {};
    if (Export_Result r = Read_Rows(file, t.Read, T::Read, rows.Read); !r.Ok())
        return r;
    // When this section fails, rows.Read is already filled, so the lists count only with a good
    // result.
    return Read_Rows(file, t.Write, T::Write, rows.Write);
}

QString MIB_Ascii(const QString& text, bool& changed)
{
    static const struct {
        char16_t Letter;
        const char* Spelt;
    } spelt[] = {{u'\u00e4', "ae"}, {u'\u00f6', "oe"}, {u'\u00fc', "ue"}, {u'\u00c4', "Ae"},
                 {u'\u00d6', "Oe"}, {u'\u00dc', "Ue"}, {u'\u00df', "ss"}};
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            out += c;
            continue;
        }
        changed = true;
        // One blank per control character, so a CR LF pair gives two.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            out += QLatin1Char(' ');
            continue;
        }
        const auto s =
            std::find_if(std::begin(spelt), std::end(spelt), [c](const auto& e) { return e.Letter == c.unicode(); });
        if (s != std::end(spelt)) {
            out += QLatin1String(s->Spelt);
            continue;
        }
        // A letter with a mark is written without it; anything else as '?'.
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        out += base.front().unicode() < 0x7F && base.front().unicode() >= 0x20 ? base.front() : QLatin1Char('?');
    }
    return out;
}

QString MIB_Identifier(const QString& description, const QString& fallback, const QStringList& taken)
{
    // SMIv2 descriptors hold letters and digits alone: no hyphen (RFC 2578 3.1).
    bool spelt = false;
    QString name;
    for (const QChar c : MIB_Ascii(description, spelt))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
    // The empty test must stay first, as at(0) needs a character. The 64 are counted after blanks
    // and punctuation have gone.
    if (name.isEmpty() || !name.at(0).isLetter() || name.size() > 64)
        return fallback;
    name[0] = name.at(0).toLower();
    // "Flow" and "FLOW" become "flow" and "fLOW"; ignoring case, the second counts as taken. The
    // prefixes keep clear of the numbered names MIB_Text generates, at the price of refusing a
    // "Trapvalve" too.
    if (taken.contains(name, Qt::CaseInsensitive) || name.startsWith(QLatin1String("bufferinblk")) ||
        name.startsWith(QLatin1String("bufferoutblk")) || name.startsWith(QLatin1String("trapval")))
        return fallback;
    return name;
}

Export_Text MIB_Text(const MIB_Rows& rows, const Export_Settings& s, bool* texts_changed)
{
    bool changed = false;
    auto Quoted = [&changed](const QString& text) { return Quoted_Text(text, changed); };
    Export_Text t;
    const QString in4(4, ' ');
    t.Line(QStringLiteral("GATEWAY DEFINITIONS ::= BEGIN"));
    t.Line(QStringLiteral("IMPORTS"));
    t.Line(QStringLiteral("       MODULE-IDENTITY, OBJECT-TYPE, NOTIFICATION-TYPE, enterprises"));
    t.Line(QStringLiteral("         FROM SNMPv2-SMI;"));
    t.Line();
    // SMIv2 wants the module identity right after the imports, so it refers to varnel ahead of the
    // line that defines it.
    t.Line(QStringLiteral("identity MODULE-IDENTITY"));
    t.Line(in4 + QStringLiteral("LAST-UPDATED \"201701310000Z\""));
    t.Line(in4 + QStringLiteral("ORGANIZATION ") + Quoted(s.Maker_Web_Domain));
    t.Line(in4 + QStringLiteral("CONTACT-INFO"));
    // Quoted for the cleaning, then stripped of its quotes again: the four parts share one quoted
    // string that opens before part 1 and closes after part 6.
    auto part = [&](int i) { return Quoted(s.Maker_Identity.value(i)).mid(1).chopped(1); };
    t.Line(QStringLiteral("\t \"") + part(1));
    t.Line(in4 + part(2));
    t.Line(in4 + part(3));
    t.Line(in4 + part(6) + '"');
    t.Line(in4 + QStringLiteral("DESCRIPTION"));
    t.Line(QStringLiteral("\t\"MIB objects for agent module \""));
    t.Line(in4 + QStringLiteral("REVISION     \"201701310000Z\""));
    t.Line(in4 + QStringLiteral("DESCRIPTION"));
    t.Line(QStringLiteral("\t\"Corrected notification \""));
    t.Line(in4 + QStringLiteral("REVISION     \"200202060000Z\""));
    t.Line(in4 + QStringLiteral("DESCRIPTION"));
    t.Line(QStringLiteral("\t\"First draft\""));
    t.Line(in4 + QStringLiteral("::= { varnel 2 }"));
    // Each node hangs under the one before, so data is enterprises.N.1.1.1, with N the number from
    // the settings. The third enabled read row is then data.4.9.3.
    t.Line(QStringLiteral("varnel          OBJECT IDENTIFIER ::= { enterprises %1 }").arg(s.MIB_Enterprise_Number));
    t.Line(QStringLiteral("gateway OBJECT IDENTIFIER ::= { varnel 1 }"));
    t.Line(QStringLiteral("application OBJECT IDENTIFIER ::= { gateway 1 }"));
    t.Line(QStringLiteral("data OBJECT IDENTIFIER ::= { application 1 }"));
    t.Line(QStringLiteral("hellostring OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only  STATUS current  "
                          "DESCRIPTION \"\" ::= { data 1}"));
    t.Line(QStringLiteral("countin  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-only  STATUS current  "
                          "DESCRIPTION \"\" ::= { data 2}"));
    t.Line(QStringLiteral("countout  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-write STATUS current  "
                          "DESCRIPTION \"\" ::= { data 3}"));

    // Shared by both sides, since a name must be unique in the module: a write row described like
    // a read row gets its fallback.
    QStringList taken = Fixed_Names;
    QStringList read_names;
    const struct {
        const char* Parent;
        int Arc;
        const char* Access;
        const std::vector<MIB_Row>* Rows;
    } sides[] = {{"bufferin", 4, "read-only", &rows.Read}, {"bufferout", 5, "read-write", &rows.Write}};
    for (const auto& side : sides) {
        const QString parent = QLatin1String(side.Parent);
        const QString access = QLatin1String(side.Access);
        t.Line(QStringLiteral("%1 OBJECT IDENTIFIER ::= { data %2 }").arg(parent).arg(side.Arc));
        // The blocks take arcs 1 to 8, which is why the row values hang under arc 9.
        for (int k = 1; k <= 8; ++k)
            t.Line(QStringLiteral("%1blk%2 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS %3 STATUS current DESCRIPTION "
                                  "\"data block n.%2\" ::= { %1 %2 }")
                       .arg(parent)
                       .arg(k)
                       .arg(access));
        t.Line(QStringLiteral(" %1val OBJECT IDENTIFIER ::= { %1 9 }").arg(parent));
        for (size_t i = 0; i < side.Rows->size(); ++i) {
            const MIB_Row& r = (*side.Rows)[i];
            // Carries the same number as the object's arc: the third write row falls back to
            // "bufferoutval3".
            const QString fallback = parent + QStringLiteral("val%1").arg(i + 1);
            const QString name = MIB_Identifier(r.Description, fallback, taken);
            taken.append(name);
            // Compares addresses, not contents, to tell the read side from the write side.
            // read_names thus stays in step with rows.Read.
            if (side.Rows == &rows.Read)
                read_names.append(name);
            t.Line(
                QStringLiteral("%1 OBJECT-TYPE SYNTAX %2 MAX-ACCESS %3 STATUS current DESCRIPTION %4 ::= { %5val %6 }")
                    .arg(name, r.Is_INT ? QStringLiteral("INTEGER") : QStringLiteral("OCTET STRING"), access,
                         Quoted(r.Description), parent)
                    .arg(i + 1));
        }
    }
    t.Line(QStringLiteral("traps OBJECT IDENTIFIER ::= { application 2 }"));
    t.Line(QStringLiteral(" trapsval OBJECT IDENTIFIER ::= { traps 1 }"));
    // Uses the names kept above. Asking MIB_Identifier again would find them taken and return
    // fallbacks that name no object.
    for (size_t i = 0; i < rows.Read.size(); ++i)
        t.Line(QStringLiteral("trapval%1 NOTIFICATION-TYPE OBJECTS { %2 } STATUS current DESCRIPTION %3 ::= "
                              "{ trapsval %1 }")
                   .arg(i + 1)
                   .arg(read_names[qsizetype(i)], Quoted(rows.Read[i].Description)));
    t.Line(QStringLiteral("END"));
    if (texts_changed)
        *texts_changed = changed;
    return t;
}

Export_Result Write_MIB_File(const Project& project, const QString& file, const Export_Settings& settings)
{
    MIB_Rows rows;
    if (Export_Result r = Collect_MIB_Rows(project, rows); !r.Ok())
        return r;
    bool changed = false;
    const Export_Text text = MIB_Text(rows, settings, &changed);
    Export_Result r = Save_Export_Text(file, text);
    // Set after a good save only, as it speaks of what was written.
    if (r.Ok() && changed)
        r.Notice = QStringLiteral("Some descriptions written to %1 held characters a MIB module cannot hold: letters "
                                  "outside ASCII were written without their marks (\u00e4 as ae, \u00df as ss), line "
                                  "breaks as blanks and double quotes not at all.")
                       .arg(file);
    return r;
}
