#pragma once

#include "tables/PGN_Tables.h"
#include "tables/ui/Table_Dialog.h"

// The PGNs the J1939 model receives.
class TFReceiveJ1939 final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFReceiveJ1939(QWidget* parent = nullptr);
};

// The PGNs the J1939 model sends.
class TFTransmitJ1939 final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFTransmitJ1939(QWidget* parent = nullptr);
};

// The PGNs the NMEA 2000 model receives.
class TFReceiveNMEA final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFReceiveNMEA(QWidget* parent = nullptr);
};

// The PGNs the NMEA 2000 model sends.
class TFTransmitNMEA final : public Editor_Dialog<PGN_Table> {
public:
    explicit TFTransmitNMEA(QWidget* parent = nullptr);
};
