/*
 * Sets up the shared table dialog for the J1939_Transmit variant of PGN_Table.
 */
#include "tables/ui/TFTransmitJ1939.h"

TFTransmitJ1939::TFTransmitJ1939(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::J1939_Transmit), "FTransmitJ1939", {"sga"}, {}, parent)
{ }
