#pragma once

#include "support/Temp_Folder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// A stand-in for one of the maker's update programs: a shell script under the
// updater's file name that records its working folder, its arguments (one a
// line) and the parameter file it finds there, then sleeps if asked to.
struct Stand_In_Updater {
    QString Program;
    QString Record;  // prefix of the record files, outside the program folder

    Stand_In_Updater(const Temp_Folder& app_dir, const Temp_Folder& records, const QString& name, int sleep_s = 0)
        : Program(app_dir.Path(name)), Record(records.Path(name))
    {
        const QString body =
            QStringLiteral("rec='%1'\n"
                           "pwd > \"$rec.cwd\"\n"
                           ": > \"$rec.args\"\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$rec.args\"; done\n"
                           "if [ -f Ethernet_Update.xml ]; then cp Ethernet_Update.xml \"$rec.xml\"; fi\n"
                           "%2")
                .arg(Record, sleep_s ? QStringLiteral("sleep %1").arg(sleep_s) : QString());
        app_dir.Write_Script(name, body.toUtf8());
    }

    bool Ran() const { return QFile::exists(Record + QStringLiteral(".cwd")); }
    QStringList Arguments() const
    {
        QString text = QString::fromUtf8(Read(QStringLiteral(".args")));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    QString Working_Dir() const
    {
        return QDir(QString::fromUtf8(Read(QStringLiteral(".cwd"))).trimmed()).canonicalPath();
    }
    QByteArray Parameter_File() const { return Read(QStringLiteral(".xml")); }
    void Forget() const
    {
        for (const char* ext : {".cwd", ".args", ".xml"})
            QFile::remove(Record + QString::fromLatin1(ext));
    }

private:
    QByteArray Read(const QString& ext) const
    {
        QFile f(Record + ext);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
