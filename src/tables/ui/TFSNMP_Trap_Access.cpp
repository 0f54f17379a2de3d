/*
 * Sets up an SNMP_Trap editor; grid and sheet names pair up by position.
 */
#include "tables/ui/TFSNMP_Trap_Access.h"

TFSNMP_Trap_Access::TFSNMP_Trap_Access(QWidget* parent)
    : Editor_Dialog(std::make_unique<SNMP_Trap>(), "FSNMP_Trap_Access", {"ACG_SNMP_Read", "ACG_SNMP_Write"},
                    {"TS_SNMP_Read", "TS_SNMP_Write"}, parent)
{ }
