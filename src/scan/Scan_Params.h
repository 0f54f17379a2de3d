#pragma once

#include "scan/Scan_Types.h"

#include <QString>
#include <cstdint>

// The most telegrams read from one meter: what a node's Cut_After in
// M_Bus.xml holds (0..249 for 1..250 telegrams).
inline constexpr int Cut_After_Most = 250;

// Everything a wired scan needs, copied into the scan thread when it starts
// (the fields of Start_Scan).
struct Wired_Scan_Params {
    TScanType Scan_Type = saPrimaryAddress;
    TSelectHard Select_Hardware = shEthernet;

    // Ethernet: the converter's address (dotted text) and its UDP port;
    // answers are taken only from exactly this address and port.
    QString IP_Address;
    uint16_t Converter_Port = 10000;
    // The local end of the UDP socket: an empty address binds every IPv4
    // interface, port 0 lets the system choose.
    QString Local_Address;
    uint16_t Local_Port = 0;

    // Serial: the device of the port (/dev/ttyUSB0, /dev/ttyS1 ...), opened at
    // Baudrate, 8 data bits, Parity, 1 stop bit.
    QString Com_Port;

    int Baudrate = 2400;  // of the M-Bus line: sent to the converter and used in the time-outs
    int Parity = 1;  // 0 none, 1 even, 2 odd
    bool App_Reset = false;  // application reset before the first telegram of a meter
    int App_Reset_Byte = -1;  // its data byte, -1 none
    bool SND_NKE = false;  // SND_NKE before the first telegram of a meter
    int Cut_After = 0;  // most telegrams read from one meter; 0 and 1 read one
    bool Fix_C_Field = false;  // a fixed C field instead of alternating the FCB
    uint8_t Fix_C_Field_Value = 0;  // 0 the 0x5X form, 1 the 0x7X form
    bool Remote_Timeout = false;  // "Enable Remote Scan (Enlarge TimeOut)"

    // Primary scan: the addresses asked, a part of 0..250.
    int First_Address = 0;
    int Last_Address = 250;
};

// The most meters one reception keeps apart. The converter holds 32, but a
// radio hears its neighbours' meters too, and a damaged telegram reads as
// a meter never heard before: once the list is this long, a telegram of a
// meter not in it is not added; the meters in it go on being updated.
inline constexpr int Max_Wireless_Meters = 1000;

// Everything the wireless configuration and reception needs (the fields of
// Start_Scan_Wireless).
struct Wireless_Scan_Params {
    TSelectHard Select_Hardware = shEthernet;
    QString IP_Address;
    uint16_t Port_Wireless = 10000;
    QString Local_Address;
    uint16_t Local_Port = 0;  // 0: the converter's wireless port
    int wMBus_Mode = 1;  // 1 S, 5 T, 11 C, 15 N1, 17 N2
    int wMBus_Radio_Channel = 0;  // 0..8
    bool Remote_Timeout = false;
    int Max_Meters = Max_Wireless_Meters;
};
