#pragma once

#include "tables/PGN_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The PGNs the NMEA 2000 model sends.
class TFTransmitNMEA final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFTransmitNMEA(QWidget* parent = nullptr);
};
