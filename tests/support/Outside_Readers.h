#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Readers from outside the project that judge the export files: smilint
// (smitools), the module store of the net-snmp package of the npm registry
// (scripts/install-deps puts it in ARVENTO_NPM_TOOLS) and Python's csv module.
// Their scripts are in tests/exports/readers.

// What a reader printed, or why it could not be run.
struct Reader_Run {
    bool Ran = false;
    int Exit_Code = -1;
    QByteArray Out;
    QByteArray Err;
};

inline Reader_Run Run_Reader(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    Reader_Run r;
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForFinished(60'000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.Ran = true;
    r.Exit_Code = p.exitCode();
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

// What smilint reports on a file at the given level, or why it could not
// judge (not installed, did not finish). The SMIv2 base module comes from the
// export tests' fixtures: Debian ships smilint without the IETF modules.
struct Smilint_Verdict {
    QString Failure;  // empty when smilint ran
    int Exit_Code = 0;
    QByteArray Report;
};

inline Smilint_Verdict Run_Smilint(const QString& path, int level)
{
    Smilint_Verdict v;
    const QString smilint = QStandardPaths::findExecutable(QStringLiteral("smilint"));
    if (smilint.isEmpty()) {
        v.Failure = QStringLiteral("smilint is not installed (smitools)");
        return v;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SMIPATH"), QStringLiteral(ARVENTO_TESTS_DIR "/exports/fixtures/mibs"));
    const Reader_Run r = Run_Reader(smilint, {QStringLiteral("-l"), QString::number(level), path}, environment);
    if (!r.Ran) {
        v.Failure = QStringLiteral("smilint did not finish");
        return v;
    }
    v.Exit_Code = r.Exit_Code;
    v.Report = r.Out + r.Err;
    return v;
}

// smilint at the level given: no error and no warning of that level or below.
inline ::testing::AssertionResult Smilint_Accepts(const QString& path, int level = 3)
{
    const Smilint_Verdict v = Run_Smilint(path, level);
    if (!v.Failure.isEmpty())
        return ::testing::AssertionFailure() << v.Failure.toStdString();
    if (v.Exit_Code != 0 || !v.Report.trimmed().isEmpty())
        return ::testing::AssertionFailure() << v.Report.toStdString();
    return ::testing::AssertionSuccess();
}

// Why the second MIB reader cannot run here (node or the net-snmp package
// missing); empty when it can.
inline QString MIB_Store_Missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("node is not installed: scripts/install-deps installs it");
    if (!QFileInfo::exists(QStringLiteral(ARVENTO_NPM_TOOLS "/node_modules/net-snmp/package.json")))
        return QStringLiteral("the net-snmp package is not in " ARVENTO_NPM_TOOLS
                              ": scripts/install-deps installs it from the npm registry");
    return {};
}

// The objects of a MIB file as the net-snmp module store resolves them:
// descriptor and numeric OID ("-" for none, one not under the root of the
// tree begins with '.'). Error holds the store's own word when the file does
// not load. Call it only when MIB_Store_Missing is empty.
struct MIB_Objects {
    QMap<QString, QString> Oids;
    QString Error;
};

inline MIB_Objects Read_MIB_Objects(const QString& path)
{
    MIB_Objects m;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), QStringLiteral(ARVENTO_NPM_TOOLS "/node_modules"));
    const Reader_Run r =
        Run_Reader(QStandardPaths::findExecutable(QStringLiteral("node")),
                   {QStringLiteral(ARVENTO_TESTS_DIR "/exports/readers/mib_objects.js"), path}, environment);
    if (!r.Ran || r.Exit_Code != 0) {
        m.Error = QStringLiteral("the module store did not load %1: %2").arg(path, QString::fromUtf8(r.Err));
        return m;
    }
    for (const QByteArray& line : r.Out.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            m.Oids.insert(QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]));
    }
    return m;
}

// The rows of a semicolon-separated file as Python's csv module reads it
// (Windows-1252); skip_initial_space for the layouts that write "; " between
// fields. Error says why python3 could not read it.
struct CSV_Rows {
    QList<QStringList> Rows;
    QString Error;
};

inline CSV_Rows Read_CSV_Rows(const QString& path, bool skip_initial_space = false)
{
    CSV_Rows c;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        c.Error = QStringLiteral("python3 is not installed: scripts/install-deps installs it");
        return c;
    }
    QStringList arguments = {QStringLiteral(ARVENTO_TESTS_DIR "/exports/readers/csv_rows.py"), path};
    if (skip_initial_space)
        arguments << QStringLiteral("skip-initial-space");
    const Reader_Run r = Run_Reader(python, arguments);
    if (!r.Ran || r.Exit_Code != 0) {
        c.Error = QStringLiteral("Python's csv module did not read %1: %2").arg(path, QString::fromUtf8(r.Err));
        return c;
    }
    for (const QJsonValue& row : QJsonDocument::fromJson(r.Out).array()) {
        QStringList fields;
        for (const QJsonValue& f : row.toArray())
            fields << f.toString();
        c.Rows << fields;
    }
    return c;
}

// The text xmllint finds for an XPath expression in a file (elements named
// by local-name(), as the GSDML profile's default namespace needs); empty
// when xmllint is missing or finds nothing.
inline QString Xmllint_Value(const QString& path, const QString& xpath)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return {};
    const Reader_Run r = Run_Reader(xmllint, {QStringLiteral("--xpath"), xpath, path});
    return r.Ran && r.Exit_Code == 0 ? QString::fromUtf8(r.Out).trimmed() : QString();
}
