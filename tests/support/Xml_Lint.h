#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

// xmllint's verdict on a file we wrote: an outside reader's word that it is
// well-formed XML. xmllint (libxml2-utils) belongs to the build's tools; a
// machine without it fails the check rather than passing it unseen.
inline ::testing::AssertionResult Xmllint_Accepts(const QString& path)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return ::testing::AssertionFailure() << "xmllint is not installed (libxml2-utils)";
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(60'000) || lint.exitStatus() != QProcess::NormalExit)
        return ::testing::AssertionFailure() << "xmllint did not finish on " << path.toStdString();
    if (lint.exitCode() != 0)
        return ::testing::AssertionFailure() << path.toStdString() << ": " << lint.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}
