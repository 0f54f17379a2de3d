#include "platform/Decimal_Separator.h"

#include <QLocale>

QChar Get_Decimal_Separator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}
