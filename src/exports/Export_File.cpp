/*
 * Builds an export's text in memory and turns it into a file plus a result the user can be told
 * about. Callers pass raw values through Field, join them and hand the finished row to Line;
 * Save_Export_Text then encodes the whole text and saves it in one go. Field and Save_Export_Text
 * are linked by the Changed flag, which turns altered fields into a notice.
 */
#include "exports/Export_File.h"

#include "platform/Safe_File.h"
#include "shell/Language_File.h"

#include <QDir>

void Export_Text::Line(const QString& line)
{
    All += line;
    All += QLatin1String("\r\n");
}

QString Separators_Replaced(const QString& text)
{
    QString f = text;
    // Characters are swapped one for one, so the length stays the same: "a;b" followed by CR LF
    // becomes "a_b__".
    for (QChar& c : f)
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char('_');
    return f;
}

QString Export_Text::Field(const QString& text)
{
    QString f = Separators_Replaced(text);
    // Once set, Changed stays set for the whole text. The quoting below leaves it alone, since a
    // CSV reader undoes the quotes.
    if (f != text)
        Changed = true;
    if (f.contains(QLatin1Char('"')))
        f = QLatin1Char('"') + f.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return f;
}

QByteArray Export_Text::Ansi() const { return Windows_1252_Bytes(All); }

QString Changed_Fields_Notice(const QString& file)
{
    return QStringLiteral("Some texts written to %1 held a semicolon or a line break; each was written as '_' so "
                          "that the columns stay in place.")
        .arg(file);
}

QString Joined_Notices(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QLatin1String("\n\n") + second;
}

Export_Result Save_Export(const QString& file, const QByteArray& bytes)
{
    if (const Outcome saved = Save_File(file, bytes); !saved.Ok())
        return Export_Error(saved.Text);
    return {{}, {}, file};
}

Export_Result Save_Export_Text(const QString& file, const Export_Text& text)
{
    Export_Result r = Save_Export(file, text.Ansi());
    // A failed save returns its error alone, because the notice speaks of a written file.
    if (r.Ok() && text.Fields_Changed())
        r.Notice = Changed_Fields_Notice(file);
    return r;
}

QString With_Extension(const QString& chosen, const QString& extension)
{
    if (chosen.endsWith(extension, Qt::CaseInsensitive))
        return chosen;
    return chosen + extension;
}

QString With_CSV_Extension(const QString& chosen) { return With_Extension(chosen, QStringLiteral(".csv")); }

QString Written_Message(const Export_Result& result)
{
    if (!result.Ok() || result.File.isEmpty())
        return result.Notice;
    return Joined_Notices(result.Notice, QStringLiteral("%1 was written.").arg(QDir::toNativeSeparators(result.File)));
}
