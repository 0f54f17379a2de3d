/*
 * Reduces the decimal mark of the system locale, which Qt gives as a string, to one character.
 */
#include "platform/Decimal_Separator.h"

#include <QLocale>

QChar Get_Decimal_Separator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point == QLatin1String("."))
        return u'.';
    return u',';
}
