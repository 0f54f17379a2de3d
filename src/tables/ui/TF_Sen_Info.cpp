/*
 * Fixes the shared CAN byte map dialog to the Send frames.
 */
#include "tables/ui/TF_Sen_Info.h"

TF_Sen_Info::TF_Sen_Info(QWidget* parent) : CAN_Byte_Map_Dialog(CAN_Frames::Send, "F_Sen_Info", parent) { }
