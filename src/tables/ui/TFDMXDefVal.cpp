/*
 * Hands the shared table dialog a new DMX_Default_Values editor and one grid name.
 */
#include "tables/ui/TFDMXDefVal.h"

TFDMXDefVal::TFDMXDefVal(QWidget* parent)
    : Editor_Dialog(std::make_unique<DMX_Default_Values>(), "FDMXDefVal", {"ACG_DMX_Def_Val"}, {}, parent)
{ }
