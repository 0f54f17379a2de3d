#pragma once

#include <QDir>
#include <QTest>
#include <QWidget>

// With ARVENTO_SCREENSHOT_DIR set, the window as shown goes there as a PNG.
inline void Save_Screenshot(QWidget& dialog, const QString& name)
{
    const QString out = qEnvironmentVariable("ARVENTO_SCREENSHOT_DIR");
    if (out.isEmpty())
        return;
    QTest::qWait(50);  // deferred layouts (a grid's scroll bars)
    QDir().mkpath(out);
    dialog.grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
}
