/*
 * Opens the CAN frame editor in its receive variant, on one grid.
 */
#include "tables/ui/TFCAN_Rec_Frames.h"

TFCAN_Rec_Frames::TFCAN_Rec_Frames(QWidget* parent)
    : Editor_Dialog(std::make_unique<CAN_Frames>(CAN_Frames::Receive), "FCAN_Rec_Frames", {"sga"}, {}, parent)
{ }
