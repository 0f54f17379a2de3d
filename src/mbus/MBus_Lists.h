#pragma once

#include <QStringList>

// The items of the network editor's lists, in the order of their codes in
// M_Bus.xml: the index of an item is the code stored.
namespace MBus_Lists {

const QStringList& Types_Of_Data();  // 26, Type
const QStringList& VIFEs();  // 126, VIFE; 0 is "Not Selected"
const QStringList& Function_Fields();
const QStringList& Dimensions();  // Dim; 7 is "Variable Length"
const QStringList& Units();  // "0" to "10"
const QStringList& BACnet_Data_Types();
const QStringList& Post_Operations();  // 19
const QStringList& Object_Types();  // of the node-state object
const QStringList& Swaps();
const QStringList& Variable_Lists();
const QStringList& MBus_Types();  // wireless model: "wM-Bus", "M-Bus on wires"
const QStringList& Devices();  // the presets of the customer model
QStringList Cut_After();  // "1" to "250"

}  // namespace MBus_Lists
