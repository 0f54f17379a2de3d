#pragma once

#include "tables/DeviceNet_Net.h"
#include "tables/ui/Table_Dialog.h"

// The slaves of the DeviceNet master's network.
class TFDNet final : public Editor_Dialog<DeviceNet_Net> {
public:
    explicit TFDNet(QWidget* parent = nullptr);
};
