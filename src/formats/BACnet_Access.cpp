/*
 * Picks the table layout for a product type: Variant_For maps the type to a variant, Read and
 * Write return that variant's constant section by reference.
 */
#include "formats/BACnet_Access.h"

#include "shell/Product_Types.h"

namespace Formats::BACnet_Access {

Variant Variant_For(int product_type)
{
    return Is_Modbus_Master_Editor(product_type) ? Variant::Modbus_Master : Variant::Other_Models;
}

const Section& Read(Variant variant) { return variant == Variant::Modbus_Master ? Master_Read : Other_Read; }

const Section& Write(Variant variant) { return variant == Variant::Modbus_Master ? Master_Write : Other_Write; }

}  // namespace Formats::BACnet_Access
