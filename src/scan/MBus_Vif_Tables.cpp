/*
 * Holds the VIF and VIFE code tables as compile-time data and derives from them the compact lookup
 * arrays for readers that need codes rather than texts. One row covers a range of codes and gives
 * its text, an index number, an optional power of ten and an effect on the reading. The rows are
 * reached through four indexes, one for each table, while the arrays flatten the same rows to one
 * entry per code byte. Because both forms come from the same rows, a change to a row reaches them
 * together; the rules coded beside the rows, such as which bytes end a chain, must agree with
 * Read_Value.
 */
#include "scan/MBus_Vif_Tables.h"

#include <array>
#include <span>

namespace {

// For rows whose code carries no power of ten. Read_Value tests Present before it takes an
// exponent from a primary or extension row, so with this the exponent stays at 0 and the value is
// taken as it is.
constexpr TVif_Exponent No_E{false, 0, 0};
// The mask picks the code bits that count up the power of ten and the offset is the power when
// those bits are 0. Volume m3 with E(0x07, -6) and VIF 0x13: 0x13 AND 0x07 is 3, and 3 - 6 gives
// 10^-3 m3. A mask of 0 makes a fixed power, as in the 10^(3) factor of VIFE 0x7D. The offsets in
// the tables run from -12 to 3, well within int8_t.
constexpr TVif_Exponent E(uint8_t mask, int offset) { return {true, mask, int8_t(offset)}; }

// Primary VIF, by VIF AND 0x7F (0x7E, the wildcard VIF, ends the decoding
// before it gets here).
constexpr TVif_Row Primary_Rows[] = {
    {0x00, 0x07, u"Energy Wh", 0, E(0x07, -3), TVif_Effect::None},
    {0x08, 0x0F, u"Energy J", 1, E(0x07, 0), TVif_Effect::None},
    {0x10, 0x17, u"Volume m3", 2, E(0x07, -6), TVif_Effect::None},
    {0x18, 0x1F, u"Mass kg", 3, E(0x07, -3), TVif_Effect::None},
    {0x20, 0x20, u"On Time Seconds", 4, No_E, TVif_Effect::None},
    {0x21, 0x21, u"On Time Minutes", 4, No_E, TVif_Effect::None},
    {0x22, 0x22, u"On Time Hours", 4, No_E, TVif_Effect::None},
    {0x23, 0x23, u"On Time Days", 4, No_E, TVif_Effect::None},
    {0x24, 0x24, u"Operating Time Seconds", 5, No_E, TVif_Effect::None},
    {0x25, 0x25, u"Operating Time Minutes", 5, No_E, TVif_Effect::None},
    {0x26, 0x26, u"Operating Time Hours", 5, No_E, TVif_Effect::None},
    {0x27, 0x27, u"Operating Time Days", 5, No_E, TVif_Effect::None},
    {0x28, 0x2F, u"Power W", 6, E(0x07, -3), TVif_Effect::None},
    {0x30, 0x37, u"Power J/h", 7, E(0x07, 0), TVif_Effect::None},
    {0x38, 0x3F, u"Volume Flow m3/h", 8, E(0x07, -6), TVif_Effect::None},
    {0x40, 0x47, u"Volume Flow ext. m3/min", 9, E(0x07, -7), TVif_Effect::None},
    {0x48, 0x4F, u"Volume Flow ext. m3/s", 10, E(0x07, -9), TVif_Effect::None},
    {0x50, 0x57, u"Mass Flow kg/h", 11, E(0x07, -3), TVif_Effect::None},
    {0x58, 0x5B, u"Flow Temperature \u00B0C", 12, E(0x03, -3), TVif_Effect::None},
    {0x5C, 0x5F, u"Return Temperature \u00B0C", 13, E(0x03, -3), TVif_Effect::None},
    {0x60, 0x63, u"Temperature Difference K", 14, E(0x03, -3), TVif_Effect::None},
    {0x64, 0x67, u"External Temperature \u00B0C", 15, E(0x03, -3), TVif_Effect::None},
    {0x68, 0x6B, u"Pressure bar", 16, E(0x03, -3), TVif_Effect::None},
    {0x6C, 0x6D, u"", 20, No_E, TVif_Effect::Date_By_Data_Field},
    {0x6E, 0x6E, u"Units for H.C.A.", 22, No_E, TVif_Effect::None},
    {0x6F, 0x6F, u"", -1, No_E, TVif_Effect::None},
    {0x70, 0x70, u"Averaging Duration Seconds", 17, No_E, TVif_Effect::None},
    {0x71, 0x71, u"Averaging Duration Minutes", 17, No_E, TVif_Effect::None},
    {0x72, 0x72, u"Averaging Duration Hours", 17, No_E, TVif_Effect::None},
    {0x73, 0x73, u"Averaging Duration Days", 17, No_E, TVif_Effect::None},
    {0x74, 0x74, u"Actuality Duration Seconds", 18, No_E, TVif_Effect::None},
    {0x75, 0x75, u"Actuality Duration Minutes", 18, No_E, TVif_Effect::None},
    {0x76, 0x76, u"Actuality Duration Hours", 18, No_E, TVif_Effect::None},
    {0x77, 0x77, u"Actuality Duration Days", 18, No_E, TVif_Effect::None},
    {0x78, 0x78, u"Fabrication No", 23, No_E, TVif_Effect::None},
    {0x79, 0x79, u"Identification", 24, No_E, TVif_Effect::None},
    {0x7A, 0x7A, u"Bus Address", 25, No_E, TVif_Effect::None},
    {0x7B, 0x7B, u"", 19, No_E, TVif_Effect::None},
    {0x7C, 0x7C, u"Vif in following String", 21, No_E, TVif_Effect::None},
    {0x7D, 0x7D, u"", 19, No_E, TVif_Effect::None},
    {0x7F, 0x7F, u"Manufacturer Specific", -1, No_E, TVif_Effect::None},
};

// VIF 0xFD: the first VIFE, AND 0x7F.
constexpr TVif_Row FD_Rows[] = {
    {0x00, 0x03, u"Credit of (currency units)", 1, E(0x03, -3), TVif_Effect::None},
    {0x04, 0x07, u"Debit of (currency units)", 2, E(0x03, -3), TVif_Effect::None},
    {0x08, 0x08, u"Unique message Identification", 3, No_E, TVif_Effect::None},
    {0x09, 0x09, u"Device Type", 4, No_E, TVif_Effect::None},
    {0x0A, 0x0A, u"Manufacturer", 5, No_E, TVif_Effect::None},
    {0x0B, 0x0B, u"Parameter Set Identification", 6, No_E, TVif_Effect::None},
    {0x0C, 0x0C, u"Model Version", 7, No_E, TVif_Effect::None},
    {0x0D, 0x0D, u"Hardware Version Number", 8, No_E, TVif_Effect::None},
    {0x0E, 0x0E, u"Metrology (Firmware) Version Number", 9, No_E, TVif_Effect::None},
    {0x0F, 0x0F, u"Other Software Version Number", 10, No_E, TVif_Effect::None},
    {0x10, 0x10, u"Customer LOcation", 11, No_E, TVif_Effect::None},
    {0x11, 0x11, u"Customer", 12, No_E, TVif_Effect::None},
    {0x12, 0x12, u"Access Code User", 13, No_E, TVif_Effect::None},
    {0x13, 0x13, u"Access Code Operator", 14, No_E, TVif_Effect::None},
    {0x14, 0x14, u"Access Code System Operator", 15, No_E, TVif_Effect::None},
    {0x15, 0x15, u"Access Code Developer", 16, No_E, TVif_Effect::None},
    {0x16, 0x16, u"Password", 17, No_E, TVif_Effect::None},
    {0x17, 0x17, u"Error Flag (Binary)", 18, No_E, TVif_Effect::None},
    {0x18, 0x18, u"Error Mask", 19, No_E, TVif_Effect::None},
    {0x19, 0x19, u"Security Key", 126, No_E, TVif_Effect::None},
    {0x1A, 0x1A, u"Digital Output (Binary)", 20, No_E, TVif_Effect::None},
    {0x1B, 0x1B, u"Digital Input (Binary)", 21, No_E, TVif_Effect::None},
    {0x1C, 0x1C, u"Baudrate [Baud]", 22, No_E, TVif_Effect::None},
    {0x1D, 0x1D, u"Responce Delay Time [Bit-Times]", 23, No_E, TVif_Effect::None},
    {0x1E, 0x1E, u"Retry", 24, No_E, TVif_Effect::None},
    {0x1F, 0x1F, u"Remote Control (Device Specific e.g. Gas Value)", 127, No_E, TVif_Effect::None},
    {0x20, 0x20, u"First Storage Number for Cyclic Storage", 25, No_E, TVif_Effect::None},
    {0x21, 0x21, u"Last Storage Number for Cyclic Storage", 26, No_E, TVif_Effect::None},
    {0x22, 0x22, u"Size of Storage Block", 27, No_E, TVif_Effect::None},
    {0x24, 0x24, u"Storage Interval Second(s)", 28, No_E, TVif_Effect::None},
    {0x25, 0x25, u"Storage Interval Minute(s)", 28, No_E, TVif_Effect::None},
    {0x26, 0x26, u"Storage Interval Hour(s)", 28, No_E, TVif_Effect::None},
    {0x27, 0x27, u"Storage Interval Day(s)", 28, No_E, TVif_Effect::None},
    {0x28, 0x28, u"Storage Interval Month(s)", 29, No_E, TVif_Effect::None},
    {0x29, 0x29, u"Storage Interval Year(s)", 30, No_E, TVif_Effect::None},
    {0x2A, 0x2A, u"Operator Specific Data", 128, No_E, TVif_Effect::None},
    {0x2B, 0x2B, u"Time Point Second (0 to 59)", 129, No_E, TVif_Effect::None},
    {0x2C, 0x2C, u"Duration Since Last Readout Second(s)", 31, No_E, TVif_Effect::None},
    {0x2D, 0x2D, u"Duration Since Last Readout Minute(s)", 31, No_E, TVif_Effect::None},
    {0x2E, 0x2E, u"Duration Since Last Readout Hour(s)", 31, No_E, TVif_Effect::None},
    {0x2F, 0x2F, u"Duration Since Last Readout Day(s)", 31, No_E, TVif_Effect::None},
    {0x30, 0x30, u"Start (Date/Time) of Tariff", 32, No_E, TVif_Effect::None},
    {0x31, 0x31, u"Duration of Tariff Minute(s)", 33, No_E, TVif_Effect::None},
    {0x32, 0x32, u"Duration of Tariff Hour(s)", 33, No_E, TVif_Effect::None},
    {0x33, 0x33, u"Duration of Tariff Day(s)", 33, No_E, TVif_Effect::None},
    {0x34, 0x34, u"Period of Tariff Second(s)", 34, No_E, TVif_Effect::None},
    {0x35, 0x35, u"Period of Tariff Minute(s)", 34, No_E, TVif_Effect::None},
    {0x36, 0x36, u"Period of Tariff Hour(s)", 34, No_E, TVif_Effect::None},
    {0x37, 0x37, u"Period of Tariff Day(s)", 34, No_E, TVif_Effect::None},
    {0x38, 0x38, u"Period of Tariff Month(s)", 35, No_E, TVif_Effect::None},
    {0x39, 0x39, u"Period of Tariff Year(s)", 36, No_E, TVif_Effect::None},
    {0x3A, 0x3A, u"Dimensionless / No VIF", 37, No_E, TVif_Effect::None},
    {0x3B, 0x3B, u"Data Container for Wireless M-Bus Protocol", 130, No_E, TVif_Effect::None},
    {0x3C, 0x3C, u"Period of Nominal Data Transmissions Second(s)", 131, No_E, TVif_Effect::None},
    {0x3D, 0x3D, u"Period of Nominal Data Transmissions Minute(s)", 131, No_E, TVif_Effect::None},
    {0x3E, 0x3E, u"Period of Nominal Data Transmissions Hour(s)", 131, No_E, TVif_Effect::None},
    {0x3F, 0x3F, u"Period of Nominal Data Transmissions Day(s)", 131, No_E, TVif_Effect::None},
    {0x40, 0x4F, u"Electric Units Volts", 38, E(0x0F, -9), TVif_Effect::None},
    {0x50, 0x5F, u"Electric Units A", 39, E(0x0F, -12), TVif_Effect::None},
    {0x60, 0x60, u"Reset Counter", 40, No_E, TVif_Effect::None},
    {0x61, 0x61, u"Cumulation Counter", 41, No_E, TVif_Effect::None},
    {0x62, 0x62, u"Control Signal", 42, No_E, TVif_Effect::None},
    {0x63, 0x63, u"Day of Week", 43, No_E, TVif_Effect::None},
    {0x64, 0x64, u"Week Number", 44, No_E, TVif_Effect::None},
    {0x65, 0x65, u"Time Point of Day Change", 45, No_E, TVif_Effect::None},
    {0x66, 0x66, u"State of Parameter Activation", 46, No_E, TVif_Effect::None},
    {0x67, 0x67, u"Special Supplier Information", 47, No_E, TVif_Effect::None},
    {0x68, 0x68, u"Duration Since Last Cumulation Hour(s)", 48, No_E, TVif_Effect::None},
    {0x69, 0x69, u"Duration Since Last Cumulation Day(s)", 48, No_E, TVif_Effect::None},
    {0x6A, 0x6A, u"Duration Since Last Cumulation Month(s)", 48, No_E, TVif_Effect::None},
    {0x6B, 0x6B, u"Duration Since Last Cumulation Year(s)", 48, No_E, TVif_Effect::None},
    {0x6C, 0x6C, u"Operating Time Battery Hour(s)", 49, No_E, TVif_Effect::None},
    {0x6D, 0x6D, u"Operating Time Battery Day(s)", 49, No_E, TVif_Effect::None},
    {0x6E, 0x6E, u"Operating Time Battery Month(s)", 49, No_E, TVif_Effect::None},
    {0x6F, 0x6F, u"Operating Time Battery Year(s)", 49, No_E, TVif_Effect::None},
    {0x70, 0x70, u"Date and Time of Battery Change", 50, No_E, TVif_Effect::None},
    {0x71, 0x71, u"RF Level Units: dBm", 132, No_E, TVif_Effect::None},
    {0x72, 0x72, u"Daylight Savings (Beginning, Ending, Deviation) Data Type K", 133, No_E, TVif_Effect::None},
    {0x73, 0x73, u"Listening Window Management Data Type L", 134, No_E, TVif_Effect::None},
    {0x74, 0x74, u"Remaining Battery Life Time (Days)", 135, No_E, TVif_Effect::None},
    {0x75, 0x75, u"Number Times the Meter Was Stopped", 136, No_E, TVif_Effect::None},
};

// VIF 0xFB: the first VIFE, AND 0x7F.
constexpr TVif_Row FB_Rows[] = {
    {0x00, 0x01, u"Energy MWh", 51, E(0x01, -1), TVif_Effect::None},
    {0x02, 0x03, u"Reactive Energy kVARh", 137, E(0x01, 0), TVif_Effect::None},
    {0x04, 0x05, u"Apparent Energy kVAh", 138, E(0x01, 0), TVif_Effect::None},
    {0x08, 0x09, u"Energy GJ", 52, E(0x01, -1), TVif_Effect::None},
    {0x0C, 0x0F, u"Energy MCal", 139, E(0x03, -1), TVif_Effect::None},
    {0x10, 0x11, u"Volume m3", 53, E(0x01, 2), TVif_Effect::None},
    {0x14, 0x17, u"Reactive Power kVAR", 140, E(0x03, -3), TVif_Effect::None},
    {0x18, 0x19, u"Volume t", 54, E(0x01, 2), TVif_Effect::None},
    {0x1A, 0x1B, u"Relative Humidity %", 141, E(0x01, -1), TVif_Effect::None},
    {0x20, 0x20, u"Volume Feet 3", 142, No_E, TVif_Effect::None},
    {0x21, 0x21, u"Volume 0,1 Feet 3", 55, No_E, TVif_Effect::None},
    {0x22, 0x22, u"Volume 0,1 American Gallon", 56, No_E, TVif_Effect::None},
    {0x23, 0x23, u"Volume 1 American Gallon", 57, No_E, TVif_Effect::None},
    {0x24, 0x24, u"Volume Flow 0,001 American Gallon/min", 58, No_E, TVif_Effect::None},
    {0x25, 0x25, u"Volume Flow 1 American Gallon/min", 59, No_E, TVif_Effect::None},
    {0x26, 0x26, u"Volume Flow 1 American Gallon/h", 60, No_E, TVif_Effect::None},
    {0x28, 0x29, u"Power MW", 61, E(0x01, -1), TVif_Effect::None},
    {0x2A, 0x2A, u"Phase U-U (Volt. to Volt.)", 143, No_E, TVif_Effect::None},
    {0x2B, 0x2B, u"Phase U-I (Volt. to Current)", 144, No_E, TVif_Effect::None},
    {0x2C, 0x2F, u"Frequency Hz", 145, E(0x03, -3), TVif_Effect::None},
    {0x30, 0x31, u"Power GJ/h", 62, E(0x01, -1), TVif_Effect::None},
    {0x34, 0x37, u"Apparent Power kVA", 146, E(0x03, -3), TVif_Effect::None},
    {0x58, 0x5B, u"Flow Temperature \u00B0F", 63, E(0x03, -3), TVif_Effect::None},
    {0x5C, 0x5F, u"Return Temperature \u00B0F", 64, E(0x03, -3), TVif_Effect::None},
    {0x60, 0x63, u"Temperature Difference \u00B0F", 65, E(0x03, -3), TVif_Effect::None},
    {0x64, 0x67, u"External Temperature \u00B0F", 66, E(0x03, -3), TVif_Effect::None},
    {0x70, 0x73, u"Cold / Warm Temperature Limit \u00B0F", 67, E(0x03, -3), TVif_Effect::None},
    {0x74, 0x77, u"Cold / Warm Temperature Limit \u00B0C", 68, E(0x03, -3), TVif_Effect::None},
    {0x78, 0x7F, u"Cum. Max. of Active Power W", 69, E(0x07, -3), TVif_Effect::None},
};

// Combinable VIFEs, AND 0x7F. The additive correction constants (0x78 to 0x7B)
// name an offset in the unit of the VIF; they do not scale the value.
constexpr TVif_Row Combinable_Rows[] = {
    {0x00, 0x00, u" - None", 108, No_E, TVif_Effect::None},
    {0x01, 0x01, u" - Too Many DIFEs", 109, No_E, TVif_Effect::None},
    {0x02, 0x02, u" - Storage Number not Implemented", 110, No_E, TVif_Effect::None},
    {0x03, 0x03, u" - Unit Number not Implemented", 111, No_E, TVif_Effect::None},
    {0x04, 0x04, u" - Tariff Number not Implemented", 112, No_E, TVif_Effect::None},
    {0x05, 0x05, u" - Function not Implemented", 113, No_E, TVif_Effect::None},
    {0x06, 0x06, u" - Data Class not Implemented", 114, No_E, TVif_Effect::None},
    {0x07, 0x07, u" - Data Size not Implemented", 115, No_E, TVif_Effect::None},
    {0x0B, 0x0B, u" - Too Many VIFEs", 116, No_E, TVif_Effect::None},
    {0x0C, 0x0C, u" - Illegal VIF-Group", 117, No_E, TVif_Effect::None},
    {0x0D, 0x0D, u" - Illegal VIF-Exponent", 118, No_E, TVif_Effect::None},
    {0x0E, 0x0E, u" - VIF / DIF Mismatch", 119, No_E, TVif_Effect::None},
    {0x0F, 0x0F, u" - Unimplemented Action", 120, No_E, TVif_Effect::None},
    {0x15, 0x15, u" - No Data Available (Undefined Value)", 121, No_E, TVif_Effect::None},
    {0x16, 0x16, u" - Data Overflow", 122, No_E, TVif_Effect::None},
    {0x17, 0x17, u" - Data Underflow", 123, No_E, TVif_Effect::None},
    {0x18, 0x18, u" - Data Error", 124, No_E, TVif_Effect::None},
    {0x1C, 0x1C, u" - Premature End of Record", 125, No_E, TVif_Effect::None},
    {0x20, 0x20, u" - Per Second", 70, No_E, TVif_Effect::None},
    {0x21, 0x21, u" - Per Minute", 71, No_E, TVif_Effect::None},
    {0x22, 0x22, u" - Per Hour", 72, No_E, TVif_Effect::None},
    {0x23, 0x23, u" - Per Day", 73, No_E, TVif_Effect::None},
    {0x24, 0x24, u" - Per Week", 74, No_E, TVif_Effect::None},
    {0x25, 0x25, u" - Per Month", 75, No_E, TVif_Effect::None},
    {0x26, 0x26, u" - Per Year", 76, No_E, TVif_Effect::None},
    {0x27, 0x27, u" - Per Revolution / Measurement", 77, No_E, TVif_Effect::None},
    {0x28, 0x28, u" - Increment per Input Pulse on Input Channel 0", 78, No_E, TVif_Effect::None},
    {0x29, 0x29, u" - Increment per Input Pulse on Input Channel 1", 78, No_E, TVif_Effect::None},
    {0x2A, 0x2A, u" - Increment per Output Pulse on Output Channel 0", 79, No_E, TVif_Effect::None},
    {0x2B, 0x2B, u" - Increment per Output Pulse on Output Channel 1", 79, No_E, TVif_Effect::None},
    {0x2C, 0x2C, u" - Per Liter", 80, No_E, TVif_Effect::None},
    {0x2D, 0x2D, u" - Per m3", 81, No_E, TVif_Effect::None},
    {0x2E, 0x2E, u" - Per kg", 82, No_E, TVif_Effect::None},
    {0x2F, 0x2F, u" - Per K (Kelvin)", 83, No_E, TVif_Effect::None},
    {0x30, 0x30, u" - Per kWh", 84, No_E, TVif_Effect::None},
    {0x31, 0x31, u" - Per GJ", 85, No_E, TVif_Effect::None},
    {0x32, 0x32, u" - Per kW", 86, No_E, TVif_Effect::None},
    {0x33, 0x33, u" - Per (K*l)(Kelvin * Litre)", 87, No_E, TVif_Effect::None},
    {0x34, 0x34, u" - Per V (Volt)", 88, No_E, TVif_Effect::None},
    {0x35, 0x35, u" - Per (A) (Ampere)", 89, No_E, TVif_Effect::None},
    {0x36, 0x36, u" - Multiplied by s", 90, No_E, TVif_Effect::None},
    {0x37, 0x37, u" - Multiplied by s / V", 91, No_E, TVif_Effect::None},
    {0x38, 0x38, u" - Multiplied by s / A", 92, No_E, TVif_Effect::None},
    {0x39, 0x39, u" - Start Date (/Time) of", 93, No_E, TVif_Effect::None},
    {0x3A, 0x3A, u" - VIF Contains Uncorrect Unit or Value at Metering Conditions Instead of Converted Unit", 94, No_E,
     TVif_Effect::None},
    {0x3B, 0x3B, u" - Accumulation Only if Positive Contributions (Forward Flow Contribution)", 95, No_E,
     TVif_Effect::None},
    {0x3C, 0x3C, u" - Accumulation of abs Value Only if Negative Contributions (Backward Flow)", 96, No_E,
     TVif_Effect::None},
    {0x3D, 0x3D, u" - Reserved for Alternate non-metric Unit System (according to Annex C)", 147, No_E,
     TVif_Effect::None},
    {0x3E, 0x3E, u" - Value at Base Conditions", 148, No_E, TVif_Effect::None},
    {0x40, 0x40, u" - Lower Limit Value", 97, No_E, TVif_Effect::None},
    {0x41, 0x41, u" - # of Exceeds of Lower Limit", 98, No_E, TVif_Effect::None},
    {0x42, 0x42, u" - Date(/Time) of Begin of First Lower Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x43, 0x43, u" - Date(/Time) of End of First Lower Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x46, 0x46, u" - Date(/Time) of Begin of Last Lower Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x47, 0x47, u" - Date(/Time) of End of Last Lower Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x48, 0x48, u" - Upper Limit Value", 97, No_E, TVif_Effect::None},
    {0x49, 0x49, u" - # of Exceeds of Upper Limit", 98, No_E, TVif_Effect::None},
    {0x4A, 0x4A, u" - Date(/Time) of Begin of First Upper Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x4B, 0x4B, u" - Date(/Time) of End of First Upper Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x4E, 0x4E, u" - Date(/Time) of Begin of Last Upper Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x4F, 0x4F, u" - Date(/Time) of End of Last Upper Limit Exceed", 99, No_E, TVif_Effect::Date_G_F},
    {0x50, 0x50, u" - Duration 00 of First Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x51, 0x51, u" - Duration 01 of First Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x52, 0x52, u" - Duration 02 of First Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x53, 0x53, u" - Duration 03 of First Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x54, 0x54, u" - Duration 00 of Last Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x55, 0x55, u" - Duration 01 of Last Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x56, 0x56, u" - Duration 02 of Last Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x57, 0x57, u" - Duration 03 of Last Lower Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x58, 0x58, u" - Duration 00 of First Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x59, 0x59, u" - Duration 01 of First Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x5A, 0x5A, u" - Duration 02 of First Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x5B, 0x5B, u" - Duration 03 of First Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x5C, 0x5C, u" - Duration 00 of Last Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x5D, 0x5D, u" - Duration 01 of Last Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x5E, 0x5E, u" - Duration 02 of Last Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x5F, 0x5F, u" - Duration 03 of Last Upper Limit Exceed", 100, No_E, TVif_Effect::None},
    {0x60, 0x60, u" - Duration 00 of First", 101, No_E, TVif_Effect::None},
    {0x61, 0x61, u" - Duration 01 of First", 101, No_E, TVif_Effect::None},
    {0x62, 0x62, u" - Duration 02 of First", 101, No_E, TVif_Effect::None},
    {0x63, 0x63, u" - Duration 03 of First", 101, No_E, TVif_Effect::None},
    {0x64, 0x64, u" - Duration 00 of Last", 101, No_E, TVif_Effect::None},
    {0x65, 0x65, u" - Duration 01 of Last", 101, No_E, TVif_Effect::None},
    {0x66, 0x66, u" - Duration 02 of Last", 101, No_E, TVif_Effect::None},
    {0x67, 0x67, u" - Duration 03 of Last", 101, No_E, TVif_Effect::None},
    {0x68, 0x68, u" - Value During Lower Limit Exceed", 149, No_E, TVif_Effect::None},
    {0x69, 0x69, u" - Leakage Values", 150, No_E, TVif_Effect::None},
    {0x6A, 0x6A, u" - Date(/Time) of Begin of First", 102, No_E, TVif_Effect::Date_G_F},
    {0x6B, 0x6B, u" - Date(/Time) of End of First", 102, No_E, TVif_Effect::Date_G_F},
    {0x6C, 0x6C, u" - Value During Upper Limit Exceed", 149, No_E, TVif_Effect::None},
    {0x6D, 0x6D, u" - Overflow Values", 151, No_E, TVif_Effect::None},
    {0x6E, 0x6E, u" - Date(/Time) of Begin of Last", 102, No_E, TVif_Effect::Date_G_F},
    {0x6F, 0x6F, u" - Date(/Time) of End of Last", 102, No_E, TVif_Effect::Date_G_F},
    {0x70, 0x70, u" - Moltiplicative Correction Factor: 10^(-6)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x71, 0x71, u" - Moltiplicative Correction Factor: 10^(-5)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x72, 0x72, u" - Moltiplicative Correction Factor: 10^(-4)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x73, 0x73, u" - Moltiplicative Correction Factor: 10^(-3)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x74, 0x74, u" - Moltiplicative Correction Factor: 10^(-2)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x75, 0x75, u" - Moltiplicative Correction Factor: 10^(-1)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x76, 0x76, u" - Moltiplicative Correction Factor: 10^(0)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x77, 0x77, u" - Moltiplicative Correction Factor: 10^(1)", 103, E(0x07, -6), TVif_Effect::Multiply},
    {0x78, 0x78, u" - Additive Correction Constant: 10^(-3) * Unit of VIF", 104, No_E, TVif_Effect::None},
    {0x79, 0x79, u" - Additive Correction Constant: 10^(-2) * Unit of VIF", 104, No_E, TVif_Effect::None},
    {0x7A, 0x7A, u" - Additive Correction Constant: 10^(-1) * Unit of VIF", 104, No_E, TVif_Effect::None},
    {0x7B, 0x7B, u" - Additive Correction Constant: 10^(0) * Unit of VIF", 104, No_E, TVif_Effect::None},
    {0x7C, 0x7C, u"", -1, No_E, TVif_Effect::Phase},
    {0x7D, 0x7D, u" - Multiplicative Cerrection Factor: 10^(3)", 105, E(0x00, 3), TVif_Effect::Multiply},
    {0x7E, 0x7E, u" - Future Value", 106, No_E, TVif_Effect::None},
    {0x7F, 0x7F, u" - Next VIFEs and Data of This Block Are Manufacturer Specific", 107, No_E,
     TVif_Effect::Manufacturer},
};

// Indexed by the low seven bits of the VIFE that follows a 0x7C VIFE. The position of an entry is
// its code, so the blanks at 8 to 15 must stay to keep the last text at 16. The size 17 is also
// the bound tested in Phase_Text, and the two have to change together.
constexpr QStringView Phase_Texts[17] = {
    u"",
    u" - At Phase L1",
    u" - At Phase L2",
    u" - At Phase L3",
    u" - At Neutral (N)",
    u" - Between Phase L1 and L2",
    u" - Between Phase L2 and L3",
    u" - Between Phase L3 and L1",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u" - Accumulation of abs. Value for Both Positive and Negative Contribution (Absolute Count)",
};

}  // namespace

// The four indexes are built at compile time, which constinit enforces, so code that runs during
// the static initialization of another source file can already look up rows. Find yields a pointer
// to a row, or null for a code without one; the rows are static, so such a pointer and the text
// behind it hold for the whole run.
constinit const TVif_Index Primary_Vif_Index(Primary_Rows);
// Looked up with the first VIFE after VIF 0xFD, not with the VIF itself. Codes in the gaps of the
// table, such as 0x23 or 0x76, have no row, and Read_Value describes them as Reserved.
constinit const TVif_Index Extension_FD_Index(FD_Rows);
// The counterpart for VIF 0xFB. The same VIFE means something else here: 0x17 is the top of the
// reactive power range, while under 0xFD it is the binary error flag.
constinit const TVif_Index Extension_FB_Index(FB_Rows);
// For the VIFEs that refine a record already described by its VIF. The index numbers of these rows
// do not overlap those of the 0xFD and 0xFB tables, which matters because Read_Value puts a number
// from either source into the one field Type_Data_Vife. A new row in any of the three needs a
// number that the other two do not use.
constinit const TVif_Index Combinable_Vife_Index(Combinable_Rows);

namespace {

// Works out, for each of the 256 VIF bytes, what can be known from the VIF alone: its type number,
// where the code of the value is found, and whether combinable VIFEs follow directly. The entry is
// chosen by the whole byte, extension bit included, because 0x7D and 0xFD are treated differently.
constexpr std::array<TVif_Code, 256> Make_Vif_Codes()
{
    // Value-initialized, so that each entry starts from the defaults of its type; the flags below
    // are only ever added with |=, and Casovif is left alone for ordinary VIFs.
    std::array<TVif_Code, 256> codes{};
    // A local index is needed although Primary_Vif_Index covers the same rows: that one is const
    // but not constexpr, and an object of class type declared so cannot be read during constant
    // evaluation.
    const TVif_Index primary(Primary_Rows);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int vif = 0; vif < 256; ++vif) {
        const TVif_Row* row = primary.Find(uint8_t(vif));
        TVif_Code& c = codes[size_t(vif)];
        // 65535 stands for no type number. It comes up in two ways: there is no row, as for 0x7E,
        // or the row has index -1, as for 0x6F and 0x7F, since -1 converted to uint16_t is 65535
        // too. Zero could not serve as the mark because it is the number of Energy Wh.
        c.Type_Data = row ? uint16_t(row->Index) : uint16_t(65535);
        // Set for 0x6C and 0x6D, where the VIF says only that the value is a date; its form
        // depends on the data field, which is not known here and has to be checked when a record
        // is read.
        if (row && row->Effect == TVif_Effect::Date_By_Data_Field)
            c.Flags |= TVif_Code::Date_By_Data_Field;
        // Without the extension bit, so that 0x7C and 0xFC, or 0x7F and 0xFF, fall into the same
        // case below. The tests for 0xFB and 0xFD use the full byte instead.
        const int code = vif & 0x7F;
        // The order of these cases matters: the last one takes whatever the earlier ones leave
        // over, so a special VIF has to be caught before it. The plain-text VIF gets no flag for
        // the place of its value code, since its unit is in the string that follows.
        if (code == 0x7C) {
            c.Casovif = 101;
        } else if (vif == 0xFB || vif == 0xFD) {
            // With these two VIFs the quantity is named by the first VIFE, which is looked up in
            // the matching extension table; the flags send a reader there, and Casovif tells the
            // tables apart, 1 for 0xFD and 2 for 0xFB.
            c.Casovif = vif == 0xFB ? 2 : 1;
            c.Flags |= TVif_Code::Value_Is_First_Vife | TVif_Code::Extension;
        } else if (code == 0x7F) {
            // Manufacturer specific, with or without the extension bit. No value flag is set,
            // because the VIF does not name a quantity.
            c.Casovif = 100;
        } else if (code != 0x7B && code != 0x7D) {
            // The ordinary case: the VIF itself is the code of the value. 0x7B and 0x7D without
            // the extension bit are kept out; 0xFB and 0xFD were handled above, so only the plain
            // forms reach this test and they get no value flag.
            c.Flags |= TVif_Code::Value_Is_Vif;
        }
        // The same condition under which Read_Value starts on the combinable VIFEs at position 0,
        // and the two must stay in step. 0x93 qualifies: it is 0x13 with the extension bit. After
        // 0xFB and 0xFD the first VIFE selects the quantity, so combinable ones can begin only at
        // the second. 0xFE and 0xFF start no such chain.
        if ((vif & 0x80) && vif != 0xFB && vif != 0xFD && vif != 0xFE && vif != 0xFF)
            c.Flags |= TVif_Code::Combinable;
    }
    return codes;
}

// The extension indexes read 0 as no row: every row has an index above it.
constexpr bool Every_Row_Indexed(std::span<const TVif_Row> table)
{
    // The test is for 0 and below, so a row marked -1 is refused as well as one with index 0. An
    // empty table would pass.
    for (const TVif_Row& r : table)
        if (r.Index <= 0)
            return false;
    return true;
}
// Stops the build when a new extension row is given index 0 or -1, which a reader of the flattened
// arrays would otherwise mistake for a missing or invalid row. The primary table is left out on
// purpose of its numbering: its first row has index 0.
static_assert(Every_Row_Indexed(FD_Rows) && Every_Row_Indexed(FB_Rows));

// Flattens an extension table to one index number per code, for readers that need neither text nor
// exponent. There are 128 entries, so a VIFE must be masked with 0x7F before it is used as the
// subscript; 0x80 and above would read past the end.
constexpr std::array<int16_t, 128> Make_Row_Indexes(std::span<const TVif_Row> table)
{
    // The braces set all entries to 0, and that is the mark for a code without a row. Leaving them
    // out would also break the constant evaluation, as the gaps would be read uninitialized.
    std::array<int16_t, 128> indexes{};
    const TVif_Index index(table);
    // A range of codes is spread over its entries: in the 0xFD table 0x40 to 0x4F all become 38. A
    // code in a gap, such as 0x23, is skipped and keeps its 0.
    for (int vife = 0; vife < 128; ++vife)
        if (const TVif_Row* row = index.Find(uint8_t(vife)))
            indexes[size_t(vife)] = row->Index;
    return indexes;
}

// Condenses what the loop over combinable VIFEs in Read_Value needs at each byte when no text is
// wanted: the number, whether the VIFE makes the value a date, and whether the chain ends. It has
// 256 entries rather than 128 because the end of the chain depends on the extension bit.
constexpr std::array<TCombinable_Code, 256> Make_Combinable_Codes()
{
    std::array<TCombinable_Code, 256> codes{};
    const TVif_Index combinable(Combinable_Rows);
    for (int vife = 0; vife < 256; ++vife) {
        // Null for the codes the table does not list, such as 0x08, so each use of the row below
        // has to test it first.
        const TVif_Row* row = combinable.Find(uint8_t(vife));
        TCombinable_Code& c = codes[size_t(vife)];
        // Here -1, not 0, means no number. It covers unlisted codes and also the phase VIFE 0x7C,
        // whose row carries -1 itself. Read_Value takes the first number that is not negative, so
        // such a VIFE leaves the place free for a later one.
        c.Index = row ? row->Index : int16_t(-1);
        // True for the limit and event dates, for example 0x42 or 0x6A. It is only half of the
        // condition: Read_Value accepts the date only with data field 2 or 4, which the VIFE
        // cannot tell.
        c.Date = row && row->Effect == TVif_Effect::Date_G_F;
        // A VIFE with a clear extension bit ends the chain. The manufacturer VIFE ends it even
        // when the bit is set: for 0xFF the first test is false but the row's effect makes the
        // entry true, since the bytes after it have a meaning of the maker's own. Read_Value
        // reaches the same result by setting vife to 0.
        c.Last = !(vife & 0x80) || (row && row->Effect == TVif_Effect::Manufacturer);
    }
    return codes;
}

}  // namespace

// Subscripted by the whole VIFE byte, extension bit included: 0x42 and 0xC2 have the same number
// and date mark, but only 0x42 is the last of its chain. The functions that fill this array and
// the next three must be defined above them, as constinit needs their bodies during compilation.
constinit const std::array<TCombinable_Code, 256> Combinable_Codes = Make_Combinable_Codes();
// Subscripted by the unmasked VIF. Entry 0x93 has type number 2 (volume), Value_Is_Vif and
// Combinable; entry 0xFD has type number 19, Casovif 1, Value_Is_First_Vife and Extension, but not
// Combinable.
constinit const std::array<TVif_Code, 256> Vif_Codes = Make_Vif_Codes();
// Subscripted by the first VIFE AND 0x7F, with 0 where the table has no row.
constinit const std::array<int16_t, 128> Extension_FD_Indexes = Make_Row_Indexes(FD_Rows);
// Same layout, but not interchangeable with the array above: for VIFE 0x17 this one holds 140 and
// the other 18.
constinit const std::array<int16_t, 128> Extension_FB_Indexes = Make_Row_Indexes(FB_Rows);

// Gives the text for the byte after a 0x7C VIFE, which Read_Value takes from the chain in the same
// step. That byte would mean something else in the combinable table, so it must come here instead.
QStringView Phase_Text(uint8_t vife)
{
    // Drops the extension bit, which says only whether more VIFEs follow; the caller keeps the
    // full byte to test that. 0x81 becomes 1, the text for phase L1, and the chain goes on.
    const uint8_t c = vife & 0x7F;
    // The mask still allows values up to 127, so the bound protects the array of 17. Codes above
    // 16 give an empty view, as do the blank entries, and appending it leaves the description
    // unchanged.
    return c < 17 ? Phase_Texts[c] : QStringView();
}
