#pragma once

#include "tables/DMX_Default_Values.h"
#include "tables/ui/Table_Dialog.h"

// The DMX channel defaults: one row per channel, OK and Cancel only.
class TFDMXDefVal final : public Editor_Dialog<DMX_Default_Values> {
public:
    explicit TFDMXDefVal(QWidget* parent = nullptr);
};
