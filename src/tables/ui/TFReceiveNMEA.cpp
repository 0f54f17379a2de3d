/*
 * Sets up the shared table dialog for the NMEA_Receive variant of PGN_Table.
 */
#include "tables/ui/TFReceiveNMEA.h"

TFReceiveNMEA::TFReceiveNMEA(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::NMEA_Receive), "FReceiveNMEA", {"sga"}, {}, parent)
{ }
