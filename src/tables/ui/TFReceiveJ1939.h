#pragma once

#include "tables/PGN_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The PGNs the J1939 model receives.
class TFReceiveJ1939 final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFReceiveJ1939(QWidget* parent = nullptr);
};
