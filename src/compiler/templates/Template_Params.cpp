/*
 * Builds the parameter record of the template-based models. Reset_Template_Params supplies the
 * defaults; Read_Template_ParGen then opens the project's ParGen.xml and lets the reader of the
 * product type overwrite its fields in the same block. Fields that a reader does not write keep
 * their reset value, so the reset has to come first.
 */
#include "compiler/templates/Template_Params.h"

#include "compiler/mbus/MBus_Param_Block.h"
#include "shell/Product_Types.h"

namespace P = Formats::ParGen;
using namespace Template_Block;

namespace {

const QString Station_Default = QStringLiteral("devicename1");

// The M-Bus line, read alike by the three models.
void Read_Meter_Keys(const ParGen_File& f, Image_Block& b)
{
    b.Put_U32(Meter_Baud, MBus_Meter_Rate(f));
    b.Put_U16(Meter_Parity, MBus_Meter_Parity_Code(f));
    b.Put_U32(Request_Delay, uint32_t(f.Int_Or(P::Meter_Req_Delay, 60)));
    // The value counts only while its enable key is on. With the key off, a stored 500 is written
    // as 0, and so is an enabled wait without a value; the idle time works alike.
    b.Put_U32(Wait_Answer, f.Is_One(P::Enable_Wait_Answer) ? uint32_t(f.Int_Or(P::Wait_Answer, 0)) : 0);
    b.Put_U32(Idle_Time, f.Is_One(P::Enable_Idle_Time) ? uint32_t(f.Int_Or(P::Idle_Time, 0)) : 0);
}

void Put_Station_Name(const ParGen_File& f, Formats::Name key, Image_Block& b)
{
    b.Put_Text(Station_Name, Station_Name_Width, f.Device_Text(key, Station_Default));
}

}  // namespace

// These address and port defaults remain only where no reader writes the field. Once the file
// exists, a missing key takes the reader's own default, which can differ from the one here.
Image_Block Reset_Template_Params()
{
    Image_Block b;
    b.Put_Octets(IP_Address, {192, 168, 2, 205});
    b.Put_Octets(Mask, {255, 255, 255, 0});
    b.Put_Octets(Gateway, {255, 255, 255, 255});
    b.Put_U16(First_Port, 10000);
    b.Put_U16(Second_Port, 10001);
    b.Put_U16(Second_Port_Copy, 10001);
    b.Put_U16(Fixed_Option_Word, 32);
    b.Put_U32(Meter_Baud, 2400);
    b.Put_U16(Meter_Data_Bits, 8);
    b.Put_U16(Meter_Parity, 2);
    b.Put_U32(Fixed_Mode, 32);
    b.Put_U16(BACnet_Port, 47808);
    b.Put_U32(Request_Delay, 60);
    b.Put_U32(Fixed_Setting, 5);
    return b;
}

void Read_Template_ParGen_BACnet(const ParGen_File& f, Image_Block& b)
{
    if (!f.Exists())
        return;
    Read_Address_Group(f, P::BACnet, {{{192, 168, 0, 5}, {255, 255, 255, 0}, {192, 168, 0, 1}}}, b, IP_Address);
    b.Put_U16(BACnet_Port, uint32_t(f.Int_Or(P::BACnet_PORT, 47808)));
    Put_Station_Name(f, P::BACnet_NAME_STA, b);
    b.Put_U32(BACnet_Device_Instance, uint32_t(f.Int_Or(P::BACnet_DEV_IDE, 1)));
    // Built from 0, so a switched-off option clears its bit. Both options on give 3.
    uint32_t flags = 0;
    if (f.Is_One(P::BACnet_EN_BBMD))
        flags |= 1;
    if (f.Is_One(P::BACnet_EN_FDR))
        flags |= 2;
    b.Put_U32(BACnet_IP_Flags, flags);
    Read_Meter_Keys(f, b);
}

void Read_Template_ParGen_PROFINET(const ParGen_File& f, Image_Block& b)
{
    if (!f.Exists())
        return;
    // Read once and stored twice, so that the two fields agree.
    const uint32_t bytes = uint32_t(f.Int_Or(P::PROFINET_NB_OUT, 1439));
    b.Put_U32(PROFINET_Bytes, bytes);
    b.Put_U32(PROFINET_Bytes_Copy, bytes);
    Read_Address_Group(f, P::PROFINET, {{{192, 168, 0, 10}, {255, 255, 255, 0}, {192, 168, 0, 1}}}, b, IP_Address);
    Put_Station_Name(f, P::PROFINET_NAME_STA, b);
    Read_Meter_Keys(f, b);
}

void Read_Template_ParGen_ModbusTCP(const ParGen_File& f, Image_Block& b)
{
    if (!f.Exists())
        return;
    Read_Address_Group(f, P::Modbus_TCP_Slave, {{{192, 168, 0, 10}, {255, 255, 255, 0}, {192, 168, 0, 1}}}, b,
                       IP_Address);
    // The slave's port replaces the second port and its copy together. First_Port keeps its reset
    // value.
    const uint32_t port = uint32_t(f.Int_Or(P::ModbusTCPS_PORT, 502));
    b.Put_U16(Second_Port, port);
    b.Put_U16(Second_Port_Copy, port);
    Read_Meter_Keys(f, b);
}

[[nodiscard]] Compile_Status Read_Template_ParGen(const Project& project, Image_Block& params)
{
    ParGen_File f;
    if (Compile_Status s = Open_ParGen(project, f))
        return s;
    // Any product type other than these two is read as BACnet, so a new model needs a branch of
    // its own.
    if (project.Product_Type == PT_PROFINET_MBus_Master)
        Read_Template_ParGen_PROFINET(f, params);
    else if (project.Product_Type == PT_ModbusTCP_Slave_MBus_Master)
        Read_Template_ParGen_ModbusTCP(f, params);
    else
        Read_Template_ParGen_BACnet(f, params);
    // Asked for after the reader has run, so that a problem noted while the keys were read can
    // still reach the caller.
    return f.Status();
}
