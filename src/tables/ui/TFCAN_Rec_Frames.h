#pragma once

#include "tables/CAN_Frames.h"
#include "tables/ui/Table_Dialog.h"

// The frames the CAN model receives.
class TFCAN_Rec_Frames final : public Editor_Dialog<CAN_Frames> {
public:
    explicit TFCAN_Rec_Frames(QWidget* parent = nullptr);
};
