/*
 * Keeps the program's texts in one shared list, addressed by number. Load_Default_Texts fills it
 * from a resource built into the program; until the list is filled, Lang_Text returns a null
 * string.
 */
#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"

#include "shell/Parse_Int.h"

#include <QDir>
#include <QFile>

namespace {
// Set by Load_Default_Texts alone, so changing the list through Lang_Texts does not move it.
int Count = 0;

QStringList Read_Builtin()
{
    QStringList texts;
    texts.reserve(Lang_Count_Builtin);
    QFile f(QStringLiteral(":/arvento/Builtin_Texts.txt"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("built-in texts are missing from the program");
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        // The number must equal how many texts were read before it, so the third text carries 2
        // and numbers match list positions.
        if (tab < 0 || Parse_Int(QString::fromLatin1(line.left(tab))) != texts.size())
            qFatal("built-in texts are out of order");
        texts.append(QString::fromUtf8(line.mid(tab + 1)));
    }
    if (texts.size() != Lang_Count_Builtin)
        qFatal("built-in texts are incomplete");
    return texts;
}
}  // namespace

QStringList& Lang_Texts()
{
    static QStringList texts;
    return texts;
}

int Lang_Count() { return Count; }

QString Lang_Text(int n)
{
    const QStringList& t = Lang_Texts();
    return n >= 0 && n < t.size() ? t.at(n) : QString();
}

void Load_Default_Texts()
{
    // Read once; later calls restore the list from this copy, which edits to the list do not
    // touch.
    static const QStringList builtin = Read_Builtin();
    Lang_Texts() = builtin;
    Count = Lang_Count_Builtin;
}

QString Partial_Read_Question(const QString& why, const QString& file, bool keeps_unread)
{
    const QString name = QDir::toNativeSeparators(file);
    // Both wordings say what Yes will do in answer to the question appended last.
    const QString what =
        keeps_unread
            ? QStringLiteral("Yes saves what is shown here in %1 and keeps the rows that were not read as they stand "
                             "there.")
                  .arg(name)
            : QStringLiteral("%1 was not read whole: Yes replaces it with what is shown here, and what was not "
                             "read is lost.")
                  .arg(name);
    return why + QStringLiteral("\n\n") + what + QStringLiteral("\n\n") + Lang_Text(Txt::Overwrite_Question);
}
