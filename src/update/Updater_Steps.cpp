/*
 * Joins folder and file name with the platform's own separators.
 */
#include "update/Updater_Steps.h"

#include <QDir>

QString Updater_Path(const QString& dir, const QString& name)
{
    return QDir::toNativeSeparators(dir + QLatin1Char('/') + name);
}
