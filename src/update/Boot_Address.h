#pragma once

#include <QString>
#include <array>
#include <optional>

// The converter address of the Ethernet update dialog: four octet texts.

// Splits a stored dotted address into its four trimmed parts, as written
// (leading zeros kept). Nothing when a dot is missing or a part is not a
// whole number 0..255; "10.0.0" and "1.2.3.4.5" give nothing.
std::optional<std::array<QString, 4>> Valid_IP(const QString& ip);

// The octet texts joined by "." exactly as typed.
QString Join_Octets(const std::array<QString, 4>& octets);
