/*
 * Names the grids of the KNX_Access editor, read before write.
 */
#include "tables/ui/TFKNXAccess.h"

TFKNXAccess::TFKNXAccess(QWidget* parent)
    : Editor_Dialog(std::make_unique<KNX_Access>(), "FKNXAccess", {"ACG_KNX_in_Read", "ACG_KNX_in_Write"}, {}, parent)
{ }
