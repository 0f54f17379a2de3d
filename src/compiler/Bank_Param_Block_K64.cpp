#include "compiler/Bank_Param_Block_K64.h"

Image_Block Reset_Param_Block_K64()
{
    Image_Block b;
    b.Put_U32(0, 125000);
    b.Put_U32(4, 125000);
    b.Put_U32(12, 9600);
    b.Put_U16(16, 8);
    b.Put_Octets(K64::BACnet_IP, {192, 168, 2, 205});
    b.Put_Octets(K64::BACnet_Mask, {255, 255, 255, 0});
    b.Put_Octets(K64::BACnet_Gateway, {255, 255, 255, 255});
    b.Put_U16(52, 10000);  // configuration UDP port
    b.Put_U16(54, 10001);  // ports of the other network
    b.Put_U16(56, 10001);
    for (int i = 0; i < 8; ++i)
        b.Put_U8(K64::Data_Bits + i, 8);
    return b;
}
