#pragma once

#include "tables/ui/CAN_Byte_Map_Dialog.h"

// The byte maps of the sent frames.
class TF_Sen_Info final : public CAN_Byte_Map_Dialog {
public:
    explicit TF_Sen_Info(QWidget* parent = nullptr);
};
