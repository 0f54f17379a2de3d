#pragma once

#include "tables/SNMP_Manager.h"
#include "tables/ui/Table_Dialog.h"

// The request table of the SNMP manager; the pass phrases are shown masked.
class TFSNMPManagerAccess final : public Editor_Dialog<SNMP_Manager> {
public:
    explicit TFSNMPManagerAccess(QWidget* parent = nullptr);
};
