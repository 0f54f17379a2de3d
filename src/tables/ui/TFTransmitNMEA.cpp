/*
 * Sets up the shared table dialog for the NMEA_Transmit variant of PGN_Table.
 */
#include "tables/ui/TFTransmitNMEA.h"

TFTransmitNMEA::TFTransmitNMEA(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::NMEA_Transmit), "FTransmitNMEA", {"sga"}, {}, parent)
{ }
