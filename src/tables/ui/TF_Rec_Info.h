#pragma once

#include "tables/ui/CAN_Byte_Map_Dialog.h"

// The byte maps of the received frames.
class TF_Rec_Info final : public CAN_Byte_Map_Dialog {
public:
    explicit TF_Rec_Info(QWidget* parent = nullptr);
};
