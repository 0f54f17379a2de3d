#pragma once

#include <QChar>

// The decimal mark of the user's locale, for numbers shown to and typed by the
// user: "," or "."; "," when the locale uses any other mark.
QChar Get_Decimal_Separator();
