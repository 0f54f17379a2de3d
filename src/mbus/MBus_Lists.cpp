/*
 * Supplies the fixed lists of texts for M-Bus settings, such as data types, units, scalings and
 * device models. Apart from Cut_After, each list is built on the first call, kept in a
 * function-local static and handed out by const reference, so later calls cost no new list. An
 * entry is known only by its text and its position. Inserting or moving one shifts the positions
 * after it, which matters to code that keeps an index, and rewording one matters to code that
 * keeps the text.
 */
#include "mbus/MBus_Lists.h"

namespace MBus_Lists {

namespace {
// The items are UTF-16 literals, so signs such as "³" and "°" do not depend on the narrow
// character set of the build. No length is passed to fromUtf16, so each item must end with a zero
// character, as a literal does.
QStringList Of(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* i : items)
        out << QString::fromUtf16(i);
    return out;
}
}  // namespace

const QStringList& Types_Of_Data()
{
    // Blanks are part of the entries: "Averaging Duration " ends with one and "Type of  Data in
    // VIFE" has two in the middle. An exact comparison with a trimmed or tidied text finds no
    // match.
    static const QStringList l = Of({
        u"Energy (Wh)",
        u"Energy (J)",
        u"Volume (m³)",
        u"Mass (Kg)",
        u"On Time",
        u"Operating Time",
        u"Power (W)",
        u"Power (J/h)",
        u"Volume Flow (m³/h)",
        u"Volume Flow Ext. (m³/min)",
        u"Volume Flow Ext. (m³/s)",
        u"Mass Flow (Kg/h)",
        u"Flow Temperature (°C)",
        u"Return Temperature (°C)",
        u"Temperature Difference (K)",
        u"External Temperature (°C)",
        u"Pressure (bar)",
        u"Averaging Duration ",
        u"Actuality Duration",
        u"Type of  Data in VIFE",
        u"Time Point",
        u"VIF is in ASCII",
        u"Unit for H.C.A.",
        u"Fabrication No",
        u"(Enhanced) Identification",
        u"Bus Address",
    });
    return l;
}

const QStringList& VIFEs()
{
    // The list mixes several groups. It opens with "Not Selected" at position 0, goes on to
    // quantities and properties, then from "per second" to texts that qualify another value, and
    // from "None" to the end it holds error conditions of a record. "None" is therefore not the
    // empty choice here, unlike in Post_Operations. Some entries, such as "Volts " and "Volume ",
    // end with a blank that counts in a comparison.
    static const QStringList l = Of({
        u"Not Selected",
        u"Credit of the nominal local legal currency units",
        u"Debit of the nominal local legal currency units",
        u"Access Number (transmission count)",
        u"Medium (as in fixed header)",
        u"Manufacturer (as in fixed header)",
        u"Parameter set identification",
        u"Model/Version",
        u"Hardware Version #",
        u"Firmware Version #",
        u"Software Version #",
        u"Customer Location",
        u"Customer",
        u"Access Code User",
        u"Access Code Operator",
        u"Access Code System Operator",
        u"Access Code Developer",
        u"Password",
        u"Error flags (binary)",
        u"Error mask",
        u"Digital Output (binary)",
        u"Digital Input (binary)",
        u"Baudrate [Baud]",
        u"response delay time [bittimes]",
        u"Retry",
        u"First storage # for cyclic storage",
        u"Last storage # for cyclic storage",
        u"Size of storage block",
        u"Storage interval [sec(s)..day(s)]",
        u"Storage interval month(s)",
        u"Storage interval year(s)",
        u"Duration since last readout[sec(s)..day(s)]",
        u"Start (date/time) of tariff",
        u"Duration of tariff (nn=01..11:min to day)",
        u"Period of tariff [sec(s) to day(s)]",
        u"Period of tariff months(s)",
        u"Period of tariff year(s)",
        u"dimensionless/ no VIF",
        u"Volts ",
        u"Ampere",
        u"Reset counter",
        u"Comulation counter",
        u"Control signal",
        u"Day of week",
        u"Week number",
        u"Time point of day change",
        u"State of parameter activation",
        u"Special supplier information",
        u"Duration since last comulation [hour(s)..year(s)]",
        u"Operation time battery [hour(s)..year(s)]",
        u"Date and time of battery change",
        u"Energy MWh",
        u"Energy GJ",
        u"Volume ",
        u"Mass",
        u"Volume 0,1 feet^3",
        u"Volume 0,1 american gallon",
        u"Volume 1 american gallon",
        u"Volume flow 0,001 american gallon/min",
        u"Volume flow 1 american gallon/min",
        u"Volume flow 1 american gallon/h",
        u"Power MW",
        u"Power GJ/h",
        u"Flow Temperature",
        u"Return Temperature",
        u"Temperature Difference",
        u"External Temperature",
        u"Cold/Warm Temperature Limit °F",
        u"Cold/Worm Temperature Limit °C",
        u"Cumul. count max power",
        u"per second",
        u"per minute",
        u"per hour",
        u"per day",
        u"per week",
        u"per month",
        u"per year",
        u"per revolution/measurement",
        u"increment per input pulse on input channel",
        u"increment per output pulse on output channel",
        u"per liter",
        u"per m^3",
        u"per kg",
        u"per K (Kelvin)",
        u"per kWh",
        u"per GJ",
        u"per kW",
        u"per (K*l)(Kelvin*liter) ",
        u"per V (Volt)",
        u"per A (Ampere)",
        u"multiplied by sek",
        u"multiplied by sek/V",
        u"multiplied by sek/A",
        u"start date(/time) of",
        u"VIF contains uncorrected unit instead of corrected unit",
        u"Accumulation only if positive contributions",
        u"Accumulation of abs value only if negative contributions",
        u"upper/lower limit value",
        u"# of exceeds of lower/upper limit",
        u"Date(/time) of begin/end of first/last lower/upper limit exceed",
        u"Duration of limit exceed",
        u"Duration of first/last",
        u"Date(/time) of first/last begin/end",
        u"Multiplicative currection factor",
        u"Additive correction constant * unit of VIF (offset)",
        u"Moltiplicative correction factor: 10^3",
        u"future value",
        u"next VIFE's and data of this block are manufacturer specific",
        u"None",
        u"Too many DIFE's",
        u"Storage number not implemented",
        u"Unit number not implemented",
        u"Tariff number not implemented",
        u"Function not implemented",
        u"Data class not implemented",
        u"Data size not implemented",
        u"Too many VIFE's",
        u"Illegal VIF-Group",
        u"Illegal VIF-Exponent",
        u"VIF/DIF mismatch",
        u"Unimplemented action",
        u"No data available (undefined value)",
        u"Data overflow",
        u"Data underflow",
        u"Data error",
        u"Premature end of record ",
    });
    return l;
}

const QStringList& Post_Operations()
{
    // The order is not by size, so no single formula turns a position into a factor. Positions 1
    // to 6 divide by 10 to the power of the position, 7 to 15 multiply by 10 to the power of the
    // position less 6, and 16 to 18 divide again, by 10 to the power of the position less 9. For
    // example, position 9 is " * 1000" and position 16 is " : 10000000". Each entry but "None"
    // starts with a blank.
    static const QStringList l = Of({
        u"None",          u" : 10",       u" : 100",       u" : 1000",       u" : 10000",
        u" : 100000",     u" : 1000000",  u" * 10",        u" * 100",        u" * 1000",
        u" * 10000",      u" * 100000",   u" * 1000000",   u" * 10000000",   u" * 100000000",
        u" * 1000000000", u" : 10000000", u" : 100000000", u" : 1000000000",
    });
    return l;
}

const QStringList& Function_Fields()
{
    // The minimum stands at position 1 and the maximum at 2, whereas the function field of an
    // M-Bus DIF codes the maximum as 1 and the minimum as 2. A position is therefore not the coded
    // value.
    static const QStringList l =
        Of({u"Instantaneous Value", u"Minimun Value", u"Maximum Value", u"Value During Error State"});
    return l;
}

const QStringList& Dimensions()
{
    // The widths do not rise with the position: 24 and 48 come after 64, at positions 4 and 5. The
    // last two entries are not plain widths, so the texts cannot all be converted to a number.
    static const QStringList l = Of({u"8", u"16", u"32", u"64", u"24", u"48", u"32 Real", u"Variable Length"});
    return l;
}

const QStringList& Units()
{
    // The lambda runs once, when the static is initialised. The upper bound is included, which
    // gives eleven entries, "0" to "10", each equal to its own position.
    static const QStringList l = [] {
        QStringList u;
        for (int i = 0; i <= 10; ++i)
            u << QString::number(i);
        return u;
    }();
    return l;
}

const QStringList& BACnet_Data_Types()
{
    // Object_Types shares two of these texts at other positions: "Analog Input" is 0 here and 1
    // there, "Positive Integer" is 2 here and 0 there. An index into one list must not be used
    // with the other.
    static const QStringList l = Of({u"Analog Input", u"DateTime", u"Positive Integer", u"String"});
    return l;
}

const QStringList& Object_Types()
{
    static const QStringList l = Of({u"Positive Integer", u"Analog Input"});
    return l;
}

const QStringList& Swaps()
{
    static const QStringList l = Of({u"None", u"Type 1"});
    return l;
}

const QStringList& Variable_Lists()
{
    static const QStringList l = Of({u"By Type", u"By Position"});
    return l;
}

const QStringList& MBus_Types()
{
    static const QStringList l = Of({u"wM-Bus", u"M-Bus on wires"});
    return l;
}

const QStringList& Devices()
{
    // The last four entries pair FULL and FAST with a unit: positions 6 and 7 are in MWh, 8 and 9
    // in kWh.
    static const QStringList l = Of({u"Standard", u"RVD230", u"RVD240", u"RVD250", u"RVD260", u"AVD500",
                                     u"UH50 FULL MWh", u"UH50 FAST MWh", u"UH50 FULL kWh", u"UH50 FAST kWh"});
    return l;
}

// Returned by value and built anew on each call, so a caller that needs it often should keep its
// copy. Counting starts at 1, so the entry at position 0 is "1" and the one at 249 is "250"; the
// number is the position plus one, unlike in Units.
QStringList Cut_After()
{
    QStringList l;
    for (int i = 1; i <= 250; ++i)
        l << QString::number(i);
    return l;
}

}  // namespace MBus_Lists
