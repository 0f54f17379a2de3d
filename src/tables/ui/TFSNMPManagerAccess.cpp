/*
 * Hands the shared table dialog a new SNMP_Manager editor and one grid name.
 */
#include "tables/ui/TFSNMPManagerAccess.h"

TFSNMPManagerAccess::TFSNMPManagerAccess(QWidget* parent)
    : Editor_Dialog(std::make_unique<SNMP_Manager>(), "FSNMPManagerAccess", {"ACG_SNMP"}, {}, parent)
{ }
