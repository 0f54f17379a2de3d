#pragma once

#include "tables/KNX_Access.h"
#include "tables/ui/Table_Dialog.h"

// The KNX access table: the write grid alone; the read grid is never shown.
class TFKNXAccess final : public Editor_Dialog<KNX_Access> {
public:
    explicit TFKNXAccess(QWidget* parent = nullptr);
};
