/*
 * Maps a product type to its driver and writer and runs the compile. Compile_Banks lets the driver
 * fill the run's images, then looks for an overflow and only then marks the run as compiled, which
 * is what Save_Banks requires before it writes. Driver and writer are separate columns because
 * products can share one and differ in the other: both wired M-Bus types use Compile_MBus but
 * write different sets of files.
 */
#include "compiler/Compile_Banks.h"

#include "compiler/devicenet/Compile_DNet_Slave.h"
#include "compiler/dmx/Compile_DMX.h"
#include "compiler/fieldbus/Compile_CAN.h"
#include "compiler/fieldbus/Compile_CANopen.h"
#include "compiler/fieldbus/Compile_Cyclic_Slaves.h"
#include "compiler/fieldbus/Compile_J1939.h"
#include "compiler/knx/Compile_KNX.h"
#include "compiler/mbus/Compile_MBus.h"
#include "compiler/modbus/Compile_Modbus_Master.h"
#include "compiler/snmp/Compile_SNMP_Agent.h"
#include "compiler/snmp/Compile_SNMP_Manager.h"
#include "compiler/templates/Compile_Template.h"
#include "shell/Product_Types.h"

namespace {

// Every product type, its driver and its writer. A product without a driver
// compiles and writes nothing: its update sends the bank files its project
// folder holds.
constexpr Product_Compile Product_Compiles[] = {
    {PT_BACnet_Modbus_Master, Compile_Modbus_Master, Bank_Writer::K64_ESP32},
    {PT_BACnet_Modbus_Master_Partner, Compile_Modbus_Master, Bank_Writer::K64_ESP32},
    {PT_MBus_BACnet, Compile_MBus, Bank_Writer::MBus},
    {PT_MBus_BACnet_Customer, Compile_MBus, Bank_Writer::MBus_Customer},
    {PT_BACnet_Modbus_Slave, Compile_Modbus_Slave, Bank_Writer::Bank1_Only},
    {PT_BACnet_ModbusTCP_Master, Compile_ModbusTCP_Master, Bank_Writer::K64_ESP32},
    {PT_BACnet_ModbusTCP_Slave, Compile_ModbusTCP_Slave, Bank_Writer::Bank1_Only},
    {PT_BACnet_PROFIBUS_Slave, Compile_PROFIBUS, Bank_Writer::Bank1_Only},
    {PT_BACnet_CAN, Compile_CAN, Bank_Writer::Bank1_Only},
    {PT_BACnet_CANopen, Compile_CANopen, Bank_Writer::Bank1_Only},
    {PT_BACnet_PROFINET, Compile_PROFINET, Bank_Writer::Bank1_Only},
    {PT_BACnet_DeviceNet_Slave, Compile_DNet_Slave, Bank_Writer::Bank1_Only},
    {PT_BACnet_EtherNetIP, Compile_EtherNetIP, Bank_Writer::Bank1_Only},
    {PT_BACnet_J1939, Compile_J1939, Bank_Writer::Bank1_Only},
    {PT_BACnet_KNX, Compile_KNX, Bank_Writer::Bank1_Only},
    {PT_BACnet_KNX_Partner, Compile_KNX, Bank_Writer::Bank1_Only},
    {PT_BACnet_SNMP, Compile_SNMP_Agent, Bank_Writer::Bank1_Only},
    {PT_BACnet_DMX, Compile_DMX, Bank_Writer::Bank1_Only},
    {PT_BACnet_SNMP_Manager, Compile_SNMP_Manager, Bank_Writer::Bank1_Only},
    {PT_wMBus_BACnet_Slave, Compile_wMBus_Slave, Bank_Writer::wMBus},
    {PT_BACnetIP_Slave_MBus_Master, Compile_Template_Banks, Bank_Writer::Template},
    {PT_PROFINET_MBus_Master, Compile_Template_Banks, Bank_Writer::Template},
    {PT_ModbusTCP_Slave_MBus_Master, Compile_Template_Banks, Bank_Writer::Template},
    // No compile at all for these: their update takes the bin folder as it is.
    {PT_BACnet_DeviceNet_Master, nullptr, Bank_Writer::None},
    {PT_BACnet_NMEA2000, nullptr, Bank_Writer::None},
    {PT_BACnet_Ethernet, nullptr, Bank_Writer::None},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run of the program
// and must not be freed.
const Product_Compile* Product_Compile_Row(int product_type)
{
    for (const Product_Compile& p : Product_Compiles)
        if (p.Product_Type == product_type)
            return &p;
    return nullptr;
}

// Callers need no null check on the row, only on Driver. An unknown type looks the same here as a
// listed one without a driver; Product_Compile_Row tells the two apart.
Product_Compile Find_Product_Compile(int product_type)
{
    if (const Product_Compile* p = Product_Compile_Row(product_type))
        return *p;
    return {product_type, nullptr, Bank_Writer::None};
}

Compile_Result Compile_Banks(const Project& project, const QString& template_dir)
{
    Compile_Result result;
    result.Run.Template_Dir = template_dir;
    const Product_Compile p = Find_Product_Compile(project.Product_Type);
    result.Run.Long_Object_Names = false;
    // A product without a driver returns with no Error, so an empty Error alone does not prove
    // that images were built.
    if (!p.Driver)
        return result;
    result.Error = p.Driver(project, result.Run);
    // The overflow check runs only after a driver that succeeded, so a driver's own error, which
    // may name a file and row, is not replaced by the general one.
    if (!result.Error) {
        // Overflow does not stop a driver by itself: the images just keep a flag. Checking them
        // here catches a refused section even if the driver returned Ok, and the message names the
        // first such image.
        const QString overflowed = result.Run.Images.Overflowed_Image();
        if (!overflowed.isEmpty())
            result.Error = Image_Overflow_Error(overflowed);
    }
    // This must come after the overflow check; set earlier, it would let Save_Banks write images
    // with sections left out.
    result.Run.Compiled = !result.Error;
    return result;
}
