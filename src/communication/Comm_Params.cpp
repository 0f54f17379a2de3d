/*
 * Turns a stored list selection into a number, with -1 as the fallback.
 */
#include "communication/Comm_Params.h"

#include "shell/Parse_Int.h"

int Comm_Params::Index(const QString& control) const { return Parse_Int_Or(Values.value(control), -1); }
