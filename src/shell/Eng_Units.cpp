/*
 * Serves engineering units in two ways from one constant table: a name looked up by numeric code,
 * and the whole set grouped into categories for a picker. The table is ordered for the picker, so
 * its codes jump about. The name lookup therefore first spreads the names into an array indexed by
 * code, while the grouping cuts the table into consecutive runs whose lengths come from a second
 * table. Both results are built on first use and kept for the rest of the run, so no set-up call
 * is needed. The two constant tables depend on each other's order and must be edited together.
 */
#include "shell/Eng_Units.h"

#include <array>

namespace {

// A run of neighbouring entries in Units. It holds no start position: a run begins where the one
// before it ends, so its place in Categories matters as much as its count.
struct Category_Span {
    // Heading of the category, handed on unchanged to the list that Eng_Unit_Categories returns.
    const char* Name;
    // Number of entries the category takes from Units. Adding or removing a unit means changing
    // this number as well as Unit_Count.
    int Count;
};

// Units in the picker's order, category after category.
constexpr Eng_Unit Units[] = {
    // Acceleration
    {166, "meters-per-second-per-second"},
    // Area
    {0, "square-meters"},
    {116, "square-centimeters"},
    {1, "square-feet"},
    {115, "square-inches"},
    // Currency
    {105, "currency1"},
    {106, "currency2"},
    {107, "currency3"},
    {108, "currency4"},
    {109, "currency5"},
    {110, "currency6"},
    {111, "currency7"},
    {112, "currency8"},
    {113, "currency9"},
    {114, "currency10"},
    // Electrical
    {2, "milliamperes"},
    {3, "amperes"},
    {167, "amperes-per-meter"},
    {168, "amperes-per-square-meter"},
    {169, "ampere-square-meters"},
    {199, "decibels"},
    {200, "decibels-millivolt"},
    {201, "decibels-volt"},
    {170, "farads"},
    {171, "henrys"},
    {4, "ohms"},
    {172, "ohm-meters"},
    {145, "milliohms"},
    {122, "kilohms"},
    {123, "megohms"},
    {190, "microsiemens"},
    {202, "millisiemens"},
    {173, "siemens"},
    {174, "siemens-per-meter"},
    {175, "teslas"},
    {5, "volts"},
    {124, "millivolts"},
    {6, "kilovolts"},
    {7, "megavolts"},
    {8, "volt-amperes"},
    {9, "kilovolt-amperes"},
    {10, "megavolt-amperes"},
    {11, "volt-amperes-reactive"},
    {12, "kilovolt-amperes-reactive"},
    {13, "megavolt-amperes-reactive"},
    {176, "volts-per-degree-Kelvin"},
    {177, "volts-per-meter"},
    {14, "degrees-phase"},
    {15, "power-factor"},
    {178, "webers"},
    // Energy
    {16, "joules"},
    {17, "kilojoules"},
    {125, "kilojoules-per-kilogram"},
    {126, "megajoules"},
    {18, "watt-hours"},
    {19, "kilowatt-hours"},
    {146, "megawatt-hours"},
    {203, "watt-hours-reactive"},
    {204, "kilowatt-hours-reactive"},
    {205, "megawatt-hours-reactive"},
    {20, "btus"},
    {147, "kilo-btus"},
    {148, "mega-btus"},
    {21, "therms"},
    {22, "ton-hours"},
    // Enthalpy
    {23, "joules-per-kilogram-dry-air"},
    {149, "kilojoules-per-kilogram-dry-air"},
    {150, "megajoules-per-kilogram-dry-air"},
    {24, "btus-per-pound-dry-air"},
    {117, "btus-per-pound"},
    // Entropy
    {127, "joules-per-degree-Kelvin"},
    {151, "kilojoules-per-degree-Kelvin"},
    {152, "megajoules-per-degree-Kelvin"},
    {128, "joules-per-kilogram-degree-Kelvin"},
    // Force
    {153, "newton"},
    // Frequency
    {25, "cycles-per-hour"},
    {26, "cycles-per-minute"},
    {27, "hertz"},
    {129, "kilohertz"},
    {130, "megahertz"},
    {131, "per-hour"},
    // Humidity
    {28, "grams-of-water-per-kilogram-dry-air"},
    {29, "percent-relative-humidity"},
    // Length
    {194, "micrometers"},
    {30, "millimeters"},
    {118, "centimeters"},
    {193, "kilometers"},
    {31, "meters"},
    {32, "inches"},
    {33, "feet"},
    // Light
    {179, "candelas"},
    {180, "candelas-per-square-meter"},
    {34, "watts-per-square-foot"},
    {35, "watts-per-square-meter"},
    {36, "lumens"},
    {37, "luxes"},
    {38, "foot-candles"},
    // Mass
    {196, "milligrams"},
    {195, "grams"},
    {39, "kilograms"},
    {40, "pounds-mass"},
    {41, "tons"},
    // Mass Flow
    {154, "grams-per-second"},
    {155, "grams-per-minute"},
    {42, "kilograms-per-second"},
    {43, "kilograms-per-minute"},
    {44, "kilograms-per-hour"},
    {119, "pounds-mass-per-second"},
    {45, "pounds-mass-per-minute"},
    {46, "pounds-mass-per-hour"},
    {156, "tons-per-hour"},
    // Power
    {132, "milliwatts"},
    {47, "watts"},
    {48, "kilowatts"},
    {49, "megawatts"},
    {50, "btus-per-hour"},
    {157, "kilo-btus-per-hour"},
    {51, "horsepower"},
    {52, "tons-refrigeration"},
    // Pressure
    {53, "pascals"},
    {133, "hectopascals"},
    {54, "kilopascals"},
    {134, "millibars"},
    {55, "bars"},
    {56, "pounds-force-per-square-inch"},
    {206, "millimeters-of-water"},
    {57, "centimeters-of-water"},
    {58, "inches-of-water"},
    {59, "millimeters-of-mercury"},
    {60, "centimeters-of-mercury"},
    {61, "inches-of-mercury"},
    // Temperature
    {62, "degrees-Celsius"},
    {63, "degrees-Kelvin"},
    {181, "degrees-Kelvin-per-hour"},
    {182, "degrees-Kelvin-per-minute"},
    {64, "degrees-Fahrenheit"},
    {65, "degree-days-Celsius"},
    {66, "degree-days-Fahrenheit"},
    {120, "delta-degrees-Fahrenheit"},
    {121, "delta-degrees-Kelvin"},
    // Time
    {67, "years"},
    {68, "months"},
    {69, "weeks"},
    {70, "days"},
    {71, "hours"},
    {72, "minutes"},
    {73, "seconds"},
    {158, "hundredths-seconds"},
    {159, "milliseconds"},
    // Torque
    {160, "newton-meters"},
    // Velocity
    {161, "millimeters-per-second"},
    {162, "millimeters-per-minute"},
    {74, "meters-per-second"},
    {163, "meters-per-minute"},
    {164, "meters-per-hour"},
    {75, "kilometers-per-hour"},
    {76, "feet-per-second"},
    {77, "feet-per-minute"},
    {78, "miles-per-hour"},
    // Volume
    {79, "cubic-feet"},
    {80, "cubic-meters"},
    {81, "imperial-gallons"},
    {197, "milliliters"},
    {82, "liters"},
    {83, "us-gallons"},
    // Volumetric Flow
    {142, "cubic-feet-per-second"},
    {84, "cubic-feet-per-minute"},
    {191, "cubic-feet-per-hour"},
    {85, "cubic-meters-per-second"},
    {165, "cubic-meters-per-minute"},
    {135, "cubic-meters-per-hour"},
    {86, "imperial-gallons-per-minute"},
    {198, "milliliters-per-second"},
    {87, "liters-per-second"},
    {88, "liters-per-minute"},
    {136, "liters-per-hour"},
    {89, "us-gallons-per-minute"},
    {192, "us-gallons-per-hour"},
    // Other
    {90, "degrees-angular"},
    {91, "degrees-Celsius-per-hour"},
    {92, "degrees-Celsius-per-minute"},
    {93, "degrees-Fahrenheit-per-hour"},
    {94, "degrees-Fahrenheit-per-minute"},
    {183, "joule-seconds"},
    {186, "kilograms-per-cubic-meter"},
    {137, "kilowatt-hours-per-square-meter"},
    {138, "kilowatt-hours-per-square-foot"},
    {139, "megajoules-per-square-meter"},
    {140, "megajoules-per-square-foot"},
    {95, "no-units"},
    {187, "newton-seconds"},
    {188, "newtons-per-meter"},
    {96, "parts-per-million"},
    {97, "parts-per-billion"},
    {98, "percent"},
    {143, "percent-obscuration-per-foot"},
    {144, "percent-obscuration-per-meter"},
    {99, "percent-per-second"},
    {100, "per-minute"},
    {101, "per-second"},
    {102, "psi-per-degree-Fahrenheit"},
    {103, "radians"},
    {184, "radians-per-second"},
    {104, "revolutions-per-minute"},
    {185, "square-meters-per-Newton"},
    {189, "watts-per-meter-per-degree-Kelvin"},
    {141, "watts-per-square-meter-degree-kelvin"},
    {207, "per-mille"},
    {208, "grams-per-gram"},
    {209, "kilograms-per-kilogram"},
    {210, "grams-per-kilogram"},
    {211, "milligrams-per-gram"},
    {212, "milligrams-per-kilogram"},
    {213, "grams-per-milliliter"},
    {214, "grams-per-liter"},
    {215, "milligrams-per-liter"},
    {216, "micrograms-per-liter"},
    {217, "grams-per-cubic-meter"},
    {218, "milligrams-per-cubic-meter"},
    {219, "micrograms-per-cubic-meter"},
    {220, "nanograms-per-cubic-meter"},
    {221, "grams-per-cubic-centimeter"},
    {222, "becquerels"},
    {223, "kilobecquerels"},
    {224, "megabecquerels"},
    {225, "gray"},
    {226, "milligray"},
    {227, "microgray"},
    {228, "sieverts"},
    {229, "millisieverts"},
    {230, "microsieverts"},
    {231, "microsieverts-per-hour"},
    {232, "decibels-a"},
    {233, "nephelometric-turbidity-unit"},
    {234, "pH"},
    {235, "grams-per-square-meter"},
    {236, "minutes-per-degree-kelvin"},
};

// The rows follow the order of the category comments in Units, and their counts must add up to
// Unit_Count. Acceleration takes index 0, Area 1 to 4, Currency 5 to 14 and Electrical 15 to 49.
// One count too low would shift every later category by one unit and leave the last unit out; one
// too high would end in a read past the table.
constexpr Category_Span Categories[] = {
    {"Acceleration", 1}, {"Area", 4},
    {"Currency", 10},    {"Electrical", 35},
    {"Energy", 15},      {"Enthalpy", 5},
    {"Entropy", 4},      {"Force", 1},
    {"Frequency", 6},    {"Humidity", 2},
    {"Length", 7},       {"Light", 7},
    {"Mass", 5},         {"Mass Flow", 9},
    {"Power", 8},        {"Pressure", 12},
    {"Temperature", 9},  {"Time", 9},
    {"Torque", 1},       {"Velocity", 9},
    {"Volume", 6},       {"Volumetric Flow", 13},
    {"Other", 59},
};

// Both the number of units and one more than the highest code, since the codes run from 0 to 236
// without a gap. A new unit takes code 237 and raises this to 238; a code that skipped ahead would
// fall outside the array of names.
constexpr int Unit_Count = 237;
// Stops the build when a unit is added or removed without adjusting Unit_Count. It compares the
// number of entries only, so the codes and the category counts need checking by hand.
static_assert(std::size(Units) == Unit_Count);

// Turns the picker's order into code order, so that a lookup is one array access instead of a
// search.
std::array<const char*, Unit_Count> Names_By_Code()
{
    // The braces set every slot to null, which is how Desc_Unit recognises a code that no unit
    // claims.
    std::array<const char*, Unit_Count> names{};
    // The code is used as an index without a check, so each must lie in 0 to Unit_Count - 1. If
    // two units shared a code, the later one would win and the unused code would stay null.
    for (const Eng_Unit& u : Units)
        names[u.Code] = u.Name;
    // Only pointers are copied; the names are string literals and live as long as the program.
    return names;
}

}  // namespace

// Gives the name for a code, for example "hertz" for 27. Codes outside the table, such as -1 or
// 237, give "unknown" rather than an error, so a caller can pass an unchecked number.
QString Desc_Unit(int code)
{
    // Filled at the first call and reused afterwards; the language makes this initialisation
    // happen once even with several threads.
    static const std::array<const char*, Unit_Count> names = Names_By_Code();
    // The range tests must come before the array access, which relies on them to stay inside the
    // array.
    if (code < 0 || code >= Unit_Count || !names[code])
        return QStringLiteral("unknown");
    // The conversion takes one byte per character, so names in Units should stay within Latin-1.
    return QString::fromLatin1(names[code]);
}

// Returns a reference to one shared list that stays valid between calls, so callers need not copy
// it.
const QList<Eng_Unit_Category>& Eng_Unit_Categories()
{
    // The lambda runs once, at the first call, and its result becomes the constant list.
    static const QList<Eng_Unit_Category> list = [] {
        QList<Eng_Unit_Category> l;
        // Position in Units, carried across the categories and never reset: after Acceleration and
        // Area it is 5, where Currency starts.
        int next = 0;
        // Categories come out in table order, which is also the order the picker gets them in.
        for (const Category_Span& c : Categories) {
            // Starts with the name and an empty unit list, filled by the loop below.
            Eng_Unit_Category cat{c.Name, {}};
            for (int i = 0; i < c.Count; ++i)
                cat.Units.append(Units[next++]);
            // Appended only once its units are in, because the list stores its own copy.
            l.append(cat);
        }
        return l;
    }();
    return list;
}
