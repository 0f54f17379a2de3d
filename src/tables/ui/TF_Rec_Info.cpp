/*
 * Fixes the shared CAN byte map dialog to the Receive frames.
 */
#include "tables/ui/TF_Rec_Info.h"

TF_Rec_Info::TF_Rec_Info(QWidget* parent) : CAN_Byte_Map_Dialog(CAN_Frames::Receive, "F_Rec_Info", parent) { }
