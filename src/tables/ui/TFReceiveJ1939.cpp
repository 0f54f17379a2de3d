/*
 * Sets up the shared table dialog for the J1939_Receive variant of PGN_Table.
 */
#include "tables/ui/TFReceiveJ1939.h"

TFReceiveJ1939::TFReceiveJ1939(QWidget* parent)
    : Editor_Dialog(std::make_unique<PGN_Table>(PGN_Table::J1939_Receive), "FReceiveJ1939", {"sga"}, {}, parent)
{ }
