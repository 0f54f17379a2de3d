/*
 * Builds bank1.bin for three converters with one shared routine, steered by a constant
 * Cyclic_Slave description of each product. Compile_Cyclic_Slave has Start_Classic_Bank1 call
 * Read_ParGen_Cyclic_Slave, which fills the parameter block: fixed presets first, then the BACnet
 * side, then the field bus keys. The order matters, because the BACnet type found on the way
 * decides where EtherNet/IP's own address goes. Last, the sections are written: object table,
 * empty area, block and, where kept, the distribution table.
 */
#include "compiler/fieldbus/Compile_Cyclic_Slaves.h"

#include "compiler/Bank_Param_Block.h"
#include "compiler/Classic_Bank1.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "compiler/bacnet/Bank_Object_Table.h"

namespace P = Formats::ParGen;

namespace {

// How a product reads the BACnet side of ParGen.xml.
enum class BACnet_Reading {
    No_BBMD_Missing_Gateway_Octet_255,  // PROFIBUS: a missing BACnet_GATn key gives 255
    With_BBMD,  // PROFINET
    Own_Address_Takes_Unused_IP,  // EtherNet/IP: BACnet types 0, 1, 2 and any other
};

// Where one byte count goes: the key and its offset in the block.
struct Byte_Count {
    Formats::Name Key;
    qsizetype Offset;
};

// What the three products differ in.
struct Cyclic_Slave {
    uint8_t Hardware_Mode;
    uint16_t Preset_Port;  // 0: none
    uint16_t Preset_Port_2;  // 0: none
    // Needed because the callback that reads the keys is not what sets these counts when the file
    // is absent.
    bool Presets_Counts;  // the byte counts stand also without ParGen.xml
    BACnet_Reading BACnet;
    Byte_Count In;
    Byte_Count Out;
    // Null for PROFIBUS, which has no IPv4 settings of its own; the reader tests it before use.
    const P::Address_Group* Own_Address;  // the field bus side's own IPv4 settings
    bool Station_Name;  // PROFINET_NAME_STA
    bool Station_Address;  // PROFIBUS_SLAVE_ID_DEV
    // Used twice, when the bank is started and when it is written. It is set only for PROFINET,
    // the one product here whose BBMD keys are read.
    bool Keeps_BDT;
};

// PROFIBUS's keys land in the opposite fields from those of the others.
constexpr Cyclic_Slave PROFIBUS = {0,
                                   0,
                                   0,
                                   false,
                                   BACnet_Reading::No_BBMD_Missing_Gateway_Octet_255,
                                   {P::PROFIBUS_SLAVE_NB_OUT, Classic::Fieldbus_In_Bytes},
                                   {P::PROFIBUS_SLAVE_NB_IN, Classic::Fieldbus_Out_Bytes},
                                   nullptr,
                                   false,
                                   true,
                                   false};
// A Preset_Port of 0 means Other_Port gets no preset; only Other_Port_2 does.
constexpr Cyclic_Slave PROFINET = {0x26,
                                   0,
                                   34963,
                                   false,
                                   BACnet_Reading::With_BBMD,
                                   {P::PROFINET_NB_IN, Classic::Fieldbus_In_Bytes},
                                   {P::PROFINET_NB_OUT, Classic::Fieldbus_Out_Bytes},
                                   &P::PROFINET,
                                   true,
                                   false,
                                   true};
constexpr Cyclic_Slave EtherNetIP = {0xA4,
                                     44818,
                                     44818,
                                     true,
                                     BACnet_Reading::Own_Address_Takes_Unused_IP,
                                     {P::EtherNetIP_NB_IN, Classic::Fieldbus_In_Bytes},
                                     {P::EtherNetIP_NB_OUT, Classic::Fieldbus_Out_Bytes},
                                     &P::EtherNetIP,
                                     false,
                                     false,
                                     false};

// Works on real keys and on an empty ParGen_File alike. The description pairs each key with its
// offset, so PROFIBUS's crossed fields need no special case here.
void Put_Counts(const Cyclic_Slave& v, const ParGen_File& f, Image_Block& block)
{
    block.Put_U32(v.In.Offset, uint32_t(f.Int(v.In.Key)));
    block.Put_U32(v.Out.Offset, uint32_t(f.Int(v.Out.Key)));
}

// BACnet type 2 of the EtherNet/IP adapter: MS/TP on its other serial line.
void Read_Second_Serial_Line(const ParGen_File& f, Image_Block& block)
{
    // Runs after Read_ParGen_BACnet_Side, so the device instance and name put here are the ones
    // that stay in the block.
    block.Put_U32(Classic::Other_Baud, MSTP_Rate_Of(f.Int(P::BACnet_Ser_Baudrate)));
    block.Put_U16(Classic::Other_Parity, MSTP_Parity_Code(f.Int(P::BACnet_Ser_Parity)));
    block.Put_U32(Classic::BACnet_Device_Instance, uint32_t(f.Int(P::BACnet_Ser_ID)));
    block.Put_Text(Classic::Device_Name, Classic::Device_Name_Width, f.Device_Text(P::BACnet_Ser_NAME_STA));
}

// Presets go in before the keys are read, so a value from the file replaces its preset and not the
// other way round.
[[nodiscard]] Compile_Status Read_ParGen_Cyclic_Slave(const Cyclic_Slave& v, const Project& project, Image_Block& block,
                                        bool& long_names)
{
    long_names = false;
    block.Put_U8(Classic::Hardware_Mode, v.Hardware_Mode);
    block.Put_U16(Classic::Other_Option_Word, 0);
    if (v.Preset_Port)
        block.Put_U16(Classic::Other_Port, v.Preset_Port);
    if (v.Preset_Port_2)
        block.Put_U16(Classic::Other_Port_2, v.Preset_Port_2);
    // An empty ParGen_File yields the default of each key; the callback repeats the call with the
    // project's file and overwrites them.
    if (v.Presets_Counts)
        Put_Counts(v, ParGen_File{}, block);  // the defaults

    return Read_ParGen_Keys(project, [&](const ParGen_File& f) {
        const BBMD_Keys bbmd = v.BACnet == BACnet_Reading::With_BBMD ? BBMD_Keys::Read : BBMD_Keys::Not_Read;
        // Besides filling the block, this returns the BACnet type, which the EtherNet/IP case
        // below depends on.
        const int type = Read_ParGen_BACnet_Side(f, block, nullptr, bbmd, long_names);
        qsizetype own_address = Classic::Other_Address;
        switch (v.BACnet) {
        case BACnet_Reading::No_BBMD_Missing_Gateway_Octet_255:
            // Only when the gateway is switched on. With keys for octets 1 to 3 but none for 4,
            // the last byte becomes 255 and the other three keep what the BACnet side put there.
            if (f.Is_One(P::BACnet.Gateway_Flag))
                for (int i = 0; i < 4; ++i)
                    if (!f.Has(P::Octet_Key(P::BACnet, P::Address_Kind::GAT, i + 1)))
                        block.Put_U8(Classic::BACnet_Gateway + i, 255);
            break;
        case BACnet_Reading::With_BBMD:
            break;
        case BACnet_Reading::Own_Address_Takes_Unused_IP:
            if (type == 2)
                Read_Second_Serial_Line(f, block);
            // Type 0 leaves the adapter's address in Other_Address. Types 1, 2 and any other put
            // it into the BACnet IP fields, so type 2 does both steps.
            if (type != 0)
                own_address = Classic::BACnet_IP;
            break;
        }

        Put_Counts(v, f, block);
        // Has to follow the switch, which settles own_address.
        if (v.Own_Address)
            Read_Address_Group(f, *v.Own_Address, block, own_address);
        if (v.Station_Name)
            block.Put_Text(Classic::Station_Name, Classic::Station_Name_Width, f.Device_Text(P::PROFINET_NAME_STA));
        if (v.Station_Address)
            block.Put_U8(Classic::PROFIBUS_Station_Address, uint32_t(f.Int(P::PROFIBUS_SLAVE_ID_DEV)));
        // Asked for after the last key has been read, so it covers the station keys too.
        return f.Status();
    });
}

// The common path of the three products; the description is captured by reference and handed on to
// the key reader.
[[nodiscard]] Compile_Status Compile_Cyclic_Slave(const Cyclic_Slave& v, const Project& project, Compile_Run& run)
{
    Classic_Bank1 bank;
    const auto reader = [&](Image_Block& block, bool& long_names) {
        return Read_ParGen_Cyclic_Slave(v, project, block, long_names);
    };
    if (Compile_Status s = Start_Classic_Bank1(project, run, reader, v.Keeps_BDT, bank))
        return s;
    // Sections are written in the order they stand in the bank. The empty 0x8000 bytes equal two
    // tables of 512 records of 32 bytes, the room the CANopen and J1939 converters use for tables
    // before their parameter block.
    Bank_Image& image = run.Images.Bank1;
    Write_Object_Table(bank.Table, image);
    image.Check(image.Append_Section(0x8000));  // the protocol area these products leave empty
    Write_Param_Block(bank.Block, image);
    // The same flag was passed to Start_Classic_Bank1 above, so the table is written only by a
    // product that asked for it there.
    if (v.Keeps_BDT)
        Write_BDT(bank.BDT, image);
    return Compile_Ok;
}

}  // namespace

[[nodiscard]] Compile_Status Compile_PROFIBUS(const Project& project, Compile_Run& run)
{
    return Compile_Cyclic_Slave(PROFIBUS, project, run);
}

[[nodiscard]] Compile_Status Compile_PROFINET(const Project& project, Compile_Run& run)
{
    return Compile_Cyclic_Slave(PROFINET, project, run);
}

[[nodiscard]] Compile_Status Compile_EtherNetIP(const Project& project, Compile_Run& run)
{
    return Compile_Cyclic_Slave(EtherNetIP, project, run);
}
