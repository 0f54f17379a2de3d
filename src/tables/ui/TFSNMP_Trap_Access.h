#pragma once

#include "tables/SNMP_Trap.h"
#include "tables/ui/Table_Dialog.h"

// The object and trap table of the SNMP agent: the read and the write list on
// two tab sheets, each row numbered among the enabled rows of its list.
class TFSNMP_Trap_Access final : public Editor_Dialog<SNMP_Trap> {
public:
    explicit TFSNMP_Trap_Access(QWidget* parent = nullptr);
};
