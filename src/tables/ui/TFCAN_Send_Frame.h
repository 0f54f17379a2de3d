#pragma once

#include "tables/CAN_Frames.h"
#include "tables/ui/Table_Dialog.h"

// The frames the CAN model sends.
class TFCAN_Send_Frame final : public Editor_Dialog<CAN_Frames> {
public:
    explicit TFCAN_Send_Frame(QWidget* parent = nullptr);
};
