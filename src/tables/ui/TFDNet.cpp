/*
 * Hands the shared table dialog a new DeviceNet_Net editor and one grid name.
 */
#include "tables/ui/TFDNet.h"

TFDNet::TFDNet(QWidget* parent) : Editor_Dialog(std::make_unique<DeviceNet_Net>(), "FDNet", {"ASG"}, {}, parent) { }
