/*
 * Supplies the starting values of the K64 and ESP32 block, which callers can overwrite until the
 * block is sealed.
 */
#include "compiler/Bank_Param_Block_K64.h"

Image_Block Reset_Param_Block_K64()
{
    Image_Block b;
    b.Put_U32(K64::Fixed_Baud, 125000);
    b.Put_U32(K64::Fixed_Baud_2, 125000);
    b.Put_U32(K64::Fixed_Serial_Baud, 9600);
    b.Put_U16(K64::Fixed_Data_Bits, 8);
    b.Put_Octets(K64::BACnet_IP, {192, 168, 2, 205});
    b.Put_Octets(K64::BACnet_Mask, {255, 255, 255, 0});
    b.Put_Octets(K64::BACnet_Gateway, {255, 255, 255, 255});
    b.Put_U16(K64::Config_Port, 10000);
    b.Put_U16(K64::Other_Port, 10001);
    b.Put_U16(K64::Other_Port_2, 10001);
    // One byte per entry: offsets 436 to 443 each receive the value 8.
    for (int i = 0; i < 8; ++i)
        b.Put_U8(K64::Data_Bits + i, 8);
    return b;
}
