/*
 * Opens the CAN frame editor in its send variant, on one grid.
 */
#include "tables/ui/TFCAN_Send_Frame.h"

TFCAN_Send_Frame::TFCAN_Send_Frame(QWidget* parent)
    : Editor_Dialog(std::make_unique<CAN_Frames>(CAN_Frames::Send), "FCAN_Send_Frame", {"sga"}, {}, parent)
{ }
