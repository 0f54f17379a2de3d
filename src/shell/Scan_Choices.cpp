/*
 * Maps a project's product type to two scan codes; the customer's wired M-Bus model gets 0 for
 * both.
 */
#include "shell/Scan_Choices.h"

#include "shell/Product_Types.h"

int Scan_XML_Code_Dev(const Project& project)
{
    switch (project.Product_Type) {
    case PT_MBus_BACnet:
        return 6;
    case PT_wMBus_BACnet_Slave:
        return 12;
    default:
        return 0;
    }
}

int Scan_Form_Type(const Project& project) { return project.Product_Type == PT_wMBus_BACnet_Slave ? 1 : 0; }
