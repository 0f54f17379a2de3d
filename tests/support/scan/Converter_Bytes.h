#pragma once

#include <QByteArray>

// The converter's text commands and answers byte for byte, as a real
// converter sends and expects them: the simulators and the tests answer
// with these, never with the program's own constants, so a wrong byte in
// the program fails the scans as it would fail on a real converter.
namespace Converter_Bytes {
inline const QByteArray Enable_Analyzer("Varnel_Enable_Analyzer_Mode");
inline const QByteArray Disable_Analyzer("Varnel_Disable_Analyzer_Mode");
inline const QByteArray Analyzer_Enabled("\x0A\x0D" "Analyzer_Mode Enabled!" "\x0A\x0D");
inline const QByteArray Analyzer_Disabled("\x0A\x0D" "Analyzer_Mode Disabled!" "\x0A\x0D");
inline const QByteArray Done("\x0A\x0D" "Done!");
inline const QByteArray No_Slave("NO_SLAVE\x0A\x0D");  // no meter took the select
}  // namespace Converter_Bytes
