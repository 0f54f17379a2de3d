#pragma once

#include "tables/PGN_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The PGNs the NMEA 2000 model receives.
class TFReceiveNMEA final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFReceiveNMEA(QWidget* parent = nullptr);
};
