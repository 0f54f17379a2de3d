/*
 * Builds the text table of the user interface by laying a language file over the built-in English
 * texts. Load_Language fills the table first, resolves the chosen language to a file and hands it
 * to Read_Lang_File, which decodes the bytes, cuts them into lines and lets Apply_Lang_Line
 * overwrite single entries. That order matters, because a line whose index lies outside the filled
 * table is dropped. The table and the program state are shared by these functions, and no locking
 * is done here.
 */
#include "shell/Language_File.h"

#include "platform/Safe_File.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace {
// Marks the ends of a value whose outer blanks must survive trimming.
constexpr QChar Pilcrow(0x00B6);

// 0x80 to 0x9F; the unassigned 81, 8D, 8F, 90 and 9D map to themselves.
constexpr char16_t High_1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Blanks and control characters, as the file format trims them.
QString Trim(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

// The caller has already matched the byte-order mark, so bytes holds at least bom bytes and the
// mark stays out of the text.
QString Decode(const QByteArray& bytes, QStringDecoder::Encoding encoding, qsizetype bom)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(bom));
}
}  // namespace

QChar Windows_1252_Char(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(High_1252[byte - 0x80]);
    return QChar(byte);
}

QByteArray Windows_1252_Bytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = char(u);
        } else {
            // Inverts the table: U+20AC stands at index 0 and gives 0x80. A character that is not
            // in it, such as U+0080, keeps the '?'.
            for (int i = 0; i < 32; ++i)
                if (High_1252[i] == u)
                    b = char(0x80 + i);
        }
        bytes.append(b);
    }
    return bytes;
}

QString Decode_Lang_File(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode(bytes, QStringDecoder::Utf8, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return Decode(bytes, QStringDecoder::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return Decode(bytes, QStringDecoder::Utf16BE, 2);
    // Without a mark each byte gives exactly one character, so this path cannot fail.
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(Windows_1252_Char(static_cast<unsigned char>(c)));
    return text;
}

void Apply_Lang_Line(const QString& raw)
{
    const QString line = Trim(raw);
    if (!line.startsWith(QLatin1String("STR")))
        return;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    // The index is everything between "STR" and the first "=".
    const std::optional<int> index = Parse_Int(Trim(line.mid(3, eq - 3)));
    // Bounded by the table as it stands too: a line may arrive while the
    // table is empty (before the built-in texts are loaded).
    if (!index || *index < 0 || *index >= Lang_Count() || *index >= Lang_Texts().size())
        return;

    // Later equals signs stay in the value, as only the first one splits the line.
    QString value = Trim(line.mid(eq + 1));
    if (value.isEmpty())
        return;
    // The comment is cut before the pilcrows are looked at, so /#/ ends the value even between
    // them. "¶ Open ¶ /#/ note" becomes "¶ Open ¶", then " Open ¶", and is stored as " Open " with
    // its blanks.
    const qsizetype comment = value.indexOf(QLatin1String("/#/"));
    if (comment >= 0) {
        value = Trim(value.left(comment));
        // A value that is only a comment keeps the entry's text.
        if (value.isEmpty())
            return;
    }
    if (value.startsWith(Pilcrow))
        value.remove(0, 1);
    // Nothing is checked for emptiness after this, so "¶¶" sets the entry to an empty text.
    const qsizetype end = value.indexOf(Pilcrow);
    if (end >= 0)
        value.truncate(end);
    Lang_Texts()[*index] = value;
}

Outcome Read_Lang_File(const QString& file_name)
{
    const File_Bytes file = Read_File_In(file_name, Max_Lang_File_Bytes);
    if (file.Result == File_Bytes::Refused)
        return Outcome::Error(file.Error);
    if (file.Result != File_Bytes::Read)
        return Outcome::Done();
    const QString text = Decode_Lang_File(file.Bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Runs one step past the last character so that a final line without a line break is applied
    // too.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
            continue;
        Apply_Lang_Line(text.mid(start, i - start));
        if (i + 1 < n && text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    return Outcome::Done();
}

QStringList Language_File_Names(const QString& folder)
{
    const QDir dir(folder);
    QStringList names;
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : entries) {
        const QString name = f.fileName();
        // The suffix is tested again because chopped(4) relies on the last four characters being
        // the extension.
        if (!name.endsWith(QStringLiteral(".lng"), Qt::CaseInsensitive) || !Is_Project_Folder_Name(name.chopped(4)))
            continue;
        if (Check_File_Place(f.filePath(), folder).Result != File_Place::Usable || !f.isReadable())
            continue;
        names << name;
    }
    // Names that differ only in case get a fixed order from the second comparison, whatever order
    // the folder listing had.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString Language_File_Of(const QString& name)
{
    if (!Is_Project_Folder_Name(name))
        return {};
    const QString folder = State().Language_Dir;
    const QString plain = QDir(folder).filePath(name + QStringLiteral(".lng"));
    if (QFileInfo::exists(plain))
        return plain;
    // The name must match in case and only the extension may vary: "Deutsch" finds "Deutsch.LNG"
    // but not "deutsch.LNG".
    for (const QString& file : Language_File_Names(folder))
        if (file.chopped(4) == name)
            return QDir(folder).filePath(file);
    return {};
}

Outcome Load_Language()
{
    // Has to come first: entries the file does not name keep these texts, and nothing of a
    // previously loaded language remains.
    Load_Default_Texts();
    Program_State& s = State();
    const QDir dir(s.Language_Dir);
    const QString chosen = Language_File_Of(s.Language_Name);
    if (!chosen.isEmpty())
        return Read_Lang_File(chosen);
    // The fallback is written to the shared state, so later readers of Language_Name see "English"
    // and not the name that was asked for.
    s.Language_Name = QStringLiteral("English");
    return Read_Lang_File(dir.filePath(QStringLiteral("English.lng")));
}
