#pragma once

#include "tables/PGN_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The PGNs the J1939 model sends.
class TFTransmitJ1939 final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFTransmitJ1939(QWidget* parent = nullptr);
};
