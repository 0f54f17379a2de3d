/*
 * Four dialogs share one editor type: each constructor picks the PGN_Table variant, by protocol
 * and direction, and its own dialog name, while the grid is called sga in all of them.
 */
#include "tables/ui/TFPGN_Tables.h"

TFReceiveJ1939::TFReceiveJ1939(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::J1939_Receive), "FReceiveJ1939", {"sga"}, {}, parent)
{ }

TFTransmitJ1939::TFTransmitJ1939(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::J1939_Transmit), "FTransmitJ1939", {"sga"}, {}, parent)
{ }

TFReceiveNMEA::TFReceiveNMEA(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::NMEA_Receive), "FReceiveNMEA", {"sga"}, {}, parent)
{ }

TFTransmitNMEA::TFTransmitNMEA(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::NMEA_Transmit), "FTransmitNMEA", {"sga"}, {}, parent)
{ }
