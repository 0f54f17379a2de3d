#pragma once

#include <QChar>

// The decimal separator of the user's locale ("." or "," ...), for numbers
// shown to and typed by the user.
QChar Get_Decimal_Separator();
