#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file under the test folder's fixtures/ (ARVENTO_FIXTURE_DIR,
// set per test executable); empty when it cannot be read.
inline QByteArray Fixture_File(const QString& name)
{
    QFile f(QStringLiteral(ARVENTO_FIXTURE_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
