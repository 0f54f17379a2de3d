#pragma once

#include "scan/Variable_MBus.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

// A wired meter found by a scan: the fixed part of its answers and the records
// of the telegrams read from it. Enable is the tick of its line in the scan
// dialog's tree, which the save writes as the node's enable flag.
struct TSlave_MBus {
    uint16_t Primary_Addresss = 0;  // A field of the answer
    QString Secondary_Addresss;  // identification number, 8 hexadecimal digits
    int32_t Manufacture = 0;
    int32_t Version = 0;
    int32_t Medium = 0;
    int32_t Status = 0;
    QString descManufacture;  // manufacturer letters
    QString descmedium;
    QString description;  // free text, not filled by the scan
    TVariable_MBus_List List_Var;
    bool Enable = true;

    // Every record goes.
    void Destry() { List_Var.clear(); }
};

// What a wireless meter tells of itself: its identity in both layers and
// what its last telegram said. The dialog is handed a copy after every
// telegram; the key and the records stay with the meter.
struct Wireless_Meter_Info {
    uint8_t Message_Type = 0;  // C field of the first telegram
    uint16_t LLA_Manufacturer = 0;
    QString LLA_Manu_str;
    uint32_t LLA_Address = 0;
    uint8_t LLA_Version = 0;
    uint8_t LLA_DeviceType = 0;
    uint16_t ALA_Manufacturer = 0;
    QString ALA_Manu_str;
    uint32_t ALA_Address = 0;
    uint8_t ALA_Version = 0;
    uint8_t ALA_DeviceType = 0;
    int8_t RSSI = 0;  // of the last readable telegram
    QDateTime DateTime;  // of the last readable telegram
    bool Cripted = false;  // the last telegram could not be read
    bool Enable = true;  // selected for saving
    bool Enable_Key = false;  // a key was given
};

// A wireless meter heard by the radio module, known by its application-layer
// identity (manufacturer, identification number, version, device type).
struct TSlave_wMBus : Wireless_Meter_Info {
    std::array<uint8_t, 16> Key{};  // the meter's AES key as the user typed it; never logged
    int32_t RadioCrafts_Ind_Tab_Decript = -1;  // key-table position in a RadioCrafts module, -1 none
    TVariable_MBus_List List_Var;

    void Cancel_Var() { List_Var.clear(); }
};
