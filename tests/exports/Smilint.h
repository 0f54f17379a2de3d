#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// smilint (smitools) run on a MIB file we wrote, at the given level: what it
// reports, or why it could not judge (not installed, did not finish). The
// SMIv2 base module comes from the fixtures: Debian ships smilint without
// the IETF modules.
struct Smilint_Verdict {
    QString Failure;  // empty when smilint ran
    int Exit_Code = 0;
    QByteArray Report;
};

inline Smilint_Verdict Run_Smilint(const QString& path, int level)
{
    const QString smilint = QStandardPaths::findExecutable(QStringLiteral("smilint"));
    if (smilint.isEmpty())
        return {QStringLiteral("smilint is not installed (smitools)")};
    QProcess lint;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SMIPATH"), QStringLiteral(ARVENTO_FIXTURE_DIR "/mibs"));
    lint.setProcessEnvironment(environment);
    lint.start(smilint, {QStringLiteral("-l"), QString::number(level), path});
    if (!lint.waitForFinished(60'000))
        return {QStringLiteral("smilint did not finish")};
    return {{}, lint.exitCode(), lint.readAllStandardOutput() + lint.readAllStandardError()};
}
