/*
 * Supplies the starting values of a parameter block and appends the finished block to its image;
 * fields set between the two calls replace the defaults.
 */
#include "compiler/Bank_Param_Block.h"

#include "shell/Product_Types.h"

Image_Block Reset_Param_Block(int product_type)
{
    using namespace Classic;
    Image_Block b;
    b.Put_U32(Fieldbus_Baud, 250000);
    b.Put_U32(Serial_Baud, 9600);
    b.Put_U16(Serial_Data_Bits, 8);
    const bool own_address_zero = Is_Modbus_RTU_Master(product_type) || Is_Wired_MBus_BACnet(product_type);
    b.Put_U32(Own_Slave_Address, own_address_zero ? 0 : 1);
    b.Put_U16(Config_Port, 10000);
    b.Put_U16(Other_Data_Bits, 8);
    b.Put_U8(MSTP_Max_Master, 1);
    b.Put_U8(MSTP_Max_Info_Frames, 1);
    b.Put_U16(MSTP_Network, 1);
    b.Put_U32(Slaves_Present_Position, 0xFFFFFFFFu);
    return b;
}

void Write_Param_Block(Image_Block& block, Bank_Image& image)
{
    Image_Writer w = image.Append_Section(Image_Block::Size);
    // Sealing must follow the last field change, because the byte sum covers the content as it is
    // at that moment.
    w.Bytes(block.Seal());
    image.Check(w);
}
