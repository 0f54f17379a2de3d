// Every row of the VIF and VIFE tables, written out here from EN 13757-3 and
// this program's own texts and type codes: the unit's text, its type code
// and decimal exponent for every code of every table.

#include "scan/MBus_Record_Value.h"
#include "scan/Variable_MBus.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The marker must stay outside the real exponents of the tables, which begin between -12 and 3. It
// is not the same as an E_Base of 0: a row based at 0 gives 0 for its first code but 1 for the
// next, while a No_E row gives 0 for all its codes.
constexpr int No_E = 99;  // a row that does not scale the value

// Codes First..Last share a row: one text for all, or one text per code;
// the exponent is (code - First) + E_Base; the index counts up by code when
// Index_By_Code is set.
struct Row {
    // Both ends belong to the row. Codes are written without the extension bit (bit 7), so they
    // stay within 0x00 to 0x7F even where the byte on the line has that bit set.
    int First;
    int Last;
    // Holds either one entry or exactly Last - First + 1 entries, in code order.
    std::vector<std::string> Texts;
    // The primary table compares this with Type_Data, the VIFE tables with Type_Data_Vife. It is
    // the program's own type code and follows no order of the VIF codes, so it has to be written
    // out for each row; -1 is an expected value like the others.
    int Index;
    int E_Base = No_E;
    // Only the combinable VIFE test reads this flag. Without it a whole range shares one index and
    // only the text or the exponent tells its codes apart.
    bool Index_By_Code = false;
    bool Date = false;  // the value becomes a date text (types G and F)
};

// The code must lie within the row. Code 0x22 in the row 0x20..0x23 takes Texts[2], "On Time
// Hours". The checked at() makes a row with too few texts throw and fail the test instead of
// reading past the list.
std::string Text_Of(const Row& r, int code)
{
    return r.Texts.size() == 1 ? r.Texts[0] : r.Texts.at(size_t(code - r.First));
}

// For the volume row 0x10..0x17 with base -6, code 0x13 gives 3 - 6 = -3, so the value counts in
// thousandths of a cubic metre.
int Exponent_Of(const Row& r, int code) { return r.E_Base == No_E ? 0 : code - r.First + r.E_Base; }

// The first matching row wins, so rows must not overlap, but they may stand in any order, as the
// limit rows of the combinable table do. The pointer leads into the caller's table and is valid
// only as long as that table is.
const Row* Row_Of(const std::vector<Row>& table, int code)
{
    for (const Row& r : table)
        if (code >= r.First && code <= r.Last)
            return &r;
    // A gap in the table is a valid result: the extension and combinable tests take it as a
    // reserved code, and the primary test as a failure.
    return nullptr;
}

// Texts "<prefix>00<suffix>" .. "<prefix>03<suffix>".
std::vector<std::string> Numbered(const std::string& prefix, const std::string& suffix)
{
    std::vector<std::string> t;
    // Four passes fit the ranges of four codes that use this, and a single digit after the "0"
    // keeps the number at two places. Code 0x52 therefore gets " - Duration 02 of First Lower
    // Limit Exceed".
    for (int n = 0; n < 4; ++n)
        t.push_back(prefix + "0" + std::to_string(n) + suffix);
    return t;
}

// The prefix brings its own trailing space or bracket, as nothing is put between it and the unit.
// The units must be as many as the codes of the row, since Text_Of picks them by position.
std::vector<std::string> With(const std::string& prefix, std::initializer_list<const char*> units)
{
    std::vector<std::string> t;
    for (const char* u : units)
        t.push_back(prefix + u);
    return t;
}

// The parts of a record's reading that the tables settle. The description is a string of its own,
// so it outlives the text buffer that is local to Read.
struct Reading {
    std::string Description;
    int Type_Data;
    int Type_Data_Vife;
    int Exponent;
    bool Date;
};

// A 32-bit record (data field 4) with the given VIF and VIFEs.
Reading Read(uint8_t vif, std::vector<uint8_t> vifes)
{
    // Four bytes, as data field 4 calls for. The same bytes serve every code because the tests
    // compare the description, type codes, exponent and date flag, never the value read from them.
    const uint8_t data[] = {0x2E, 0x0A, 0x1E, 0x34};
    Record_Text_Buffer description;
    // The first VIFE is passed on its own and again as the head of the whole list. With no VIFE
    // the separate argument is 0, which is also a real VIFE code; the empty list is what tells the
    // two apart here.
    const Record_Value_Reading r =
        Read_Record_Value(vif, vifes.empty() ? 0 : vifes[0], 4, data, vifes, description);
    return {r.Description.toString().toStdString(), r.Type_Data, r.Type_Data_Vife, r.Exponent, r.Date};
}

// Every first VIFE after VIF 0xFD or 0xFB: its row, or "Reserved" without
// an index where the table has none.
void Expect_Extension_Table(uint8_t vif, const std::vector<Row>& table)
{
    // Seven bits are all the codes a VIFE can have. With bit 7 clear, each one also ends the
    // chain, so the reading depends on this VIFE alone.
    for (int code = 0; code <= 0x7F; ++code) {
        // Adds the code to the failure message, in decimal: a failure at 0x2A is reported with 42.
        SCOPED_TRACE(code);
        const Row* r = Row_Of(table, code);
        const Reading got = Read(vif, {uint8_t(code)});
        EXPECT_EQ(got.Description, r ? Text_Of(*r, code) : "Reserved");
        // Both extension VIFs share this type code. Without bit 7 they are 0x7D and 0x7B, the two
        // rows of the primary table that have index 19 and an empty text; the meaning comes from
        // the VIFE.
        EXPECT_EQ(got.Type_Data, 19);
        // The index is that of the row, not of the code: 0x24 to 0x27 after 0xFD all give 28, and
        // seconds or days show in the text only.
        EXPECT_EQ(got.Type_Data_Vife, r ? r->Index : 0);
        EXPECT_EQ(got.Exponent, r ? Exponent_Of(*r, code) : 0);
    }
}

// toStdString gives UTF-8, so this literal has to be UTF-8 too, two bytes for the sign, or every
// temperature row would fail.
const std::string Degree = "\u00B0";

}  // namespace

// Reads each VIF with no VIFE after it, then repeats the date codes with other data fields, since
// Read is fixed to field 4.
TEST(Vif_Tables, Primary_Table)
{
    // This table may have no gap except 0x7E. Each exponent follows from its row: power code 0x2B
    // gives 3 - 3 = 0, plain watts, and 0x2F gives 4, tens of kilowatts.
    const std::vector<Row> table = {
        {0x00, 0x07, {"Energy Wh"}, 0, -3},
        {0x08, 0x0F, {"Energy J"}, 1, 0},
        {0x10, 0x17, {"Volume m3"}, 2, -6},
        {0x18, 0x1F, {"Mass kg"}, 3, -3},
        {0x20, 0x23, With("On Time ", {"Seconds", "Minutes", "Hours", "Days"}), 4},
        {0x24, 0x27, With("Operating Time ", {"Seconds", "Minutes", "Hours", "Days"}), 5},
        {0x28, 0x2F, {"Power W"}, 6, -3},
        {0x30, 0x37, {"Power J/h"}, 7, 0},
        {0x38, 0x3F, {"Volume Flow m3/h"}, 8, -6},
        {0x40, 0x47, {"Volume Flow ext. m3/min"}, 9, -7},
        {0x48, 0x4F, {"Volume Flow ext. m3/s"}, 10, -9},
        {0x50, 0x57, {"Mass Flow kg/h"}, 11, -3},
        {0x58, 0x5B, {"Flow Temperature " + Degree + "C"}, 12, -3},
        {0x5C, 0x5F, {"Return Temperature " + Degree + "C"}, 13, -3},
        {0x60, 0x63, {"Temperature Difference K"}, 14, -3},
        {0x64, 0x67, {"External Temperature " + Degree + "C"}, 15, -3},
        {0x68, 0x6B, {"Pressure bar"}, 16, -3},
        // By data field: 4 is type F.
        {0x6C, 0x6D, {"Time Point Date and Time (Type F)"}, 20, No_E, false, true},
        {0x6E, 0x6E, {"Units for H.C.A."}, 22},
        {0x6F, 0x6F, {""}, -1},
        {0x70, 0x73, With("Averaging Duration ", {"Seconds", "Minutes", "Hours", "Days"}), 17},
        {0x74, 0x77, With("Actuality Duration ", {"Seconds", "Minutes", "Hours", "Days"}), 18},
        {0x78, 0x78, {"Fabrication No"}, 23},
        {0x79, 0x79, {"Identification"}, 24},
        {0x7A, 0x7A, {"Bus Address"}, 25},
        {0x7B, 0x7B, {""}, 19},
        {0x7C, 0x7C, {"Vif in following String"}, 21},
        {0x7D, 0x7D, {""}, 19},
        {0x7F, 0x7F, {"Manufacturer Specific"}, -1},
    };
    for (int code = 0; code <= 0x7F; ++code) {
        if (code == 0x7E)
            continue;  // "any VIF", a selection in a readout request, not a unit
        SCOPED_TRACE(code);
        const Row* r = Row_Of(table, code);
        // An assertion that ends the test, because the lines below use r without another check. A
        // code left out of the table thus fails here.
        ASSERT_NE(r, nullptr);
        const Reading got = Read(uint8_t(code), {});
        EXPECT_EQ(got.Description, Text_Of(*r, code));
        EXPECT_EQ(got.Type_Data, r->Index);
        // With no VIFE in the record, the second type code has to stay 0, whatever the VIF is.
        EXPECT_EQ(got.Type_Data_Vife, 0);
        EXPECT_EQ(got.Exponent, Exponent_Of(*r, code));
        EXPECT_EQ(got.Date, r->Date);
    }
    // The date's description follows its data field.
    const uint8_t date[] = {0x1E, 0x2D, 0x6A, 0x1E, 0x34, 0x00};
    // For these four data fields the number is also the length in bytes, so the six bytes above
    // are enough for the longest and the shorter fields use their beginning.
    const std::pair<int, const char*> by_field[] = {{2, "Time Point Date (Type G)"},
                                                     {4, "Time Point Date and Time (Type F)"},
                                                     {3, "Time Point Extended Time Point (Type J)"},
                                                     {6, "Time Point Extended Date and Time Point (Type I)"}};
    for (const auto& [field, text] : by_field) {
        // Both date codes are tried with each field to show that the choice of text rests on the
        // data field and not on which of the two VIFs came.
        for (uint8_t vif : {0x6C, 0x6D}) {
            // A new buffer for each reading, so no text of the reading before can count towards
            // this one.
            Record_Text_Buffer description;
            const Record_Value_Reading r = Read_Record_Value(vif, 0, field, date, {}, description);
            EXPECT_EQ(r.Description.toString().toStdString(), text) << field;
            EXPECT_EQ(r.Type_Data, 20);
        }
    }
}

// Texts are compared character by character, capitals and spacing included, so a changed text in
// the program needs the same change here.
TEST(Vif_Tables, Extension_Table_Of_VIF_FD)
{
    // The codes 0x23 and 0x76 to 0x7F have no row and must read as "Reserved". Voltage code 0x49
    // gives 9 - 9 = 0, whole volts, and current code 0x5C gives 12 - 12 = 0, whole amperes. The
    // tariff duration starts at 0x31, so it has three units and 0x32 takes the second, hours.
    const std::vector<Row> table = {
        {0x00, 0x03, {"Credit of (currency units)"}, 1, -3},
        {0x04, 0x07, {"Debit of (currency units)"}, 2, -3},
        {0x08, 0x08, {"Unique message Identification"}, 3},
        {0x09, 0x09, {"Device Type"}, 4},
        {0x0A, 0x0A, {"Manufacturer"}, 5},
        {0x0B, 0x0B, {"Parameter Set Identification"}, 6},
        {0x0C, 0x0C, {"Model Version"}, 7},
        {0x0D, 0x0D, {"Hardware Version Number"}, 8},
        {0x0E, 0x0E, {"Metrology (Firmware) Version Number"}, 9},
        {0x0F, 0x0F, {"Other Software Version Number"}, 10},
        {0x10, 0x10, {"Customer LOcation"}, 11},
        {0x11, 0x11, {"Customer"}, 12},
        {0x12, 0x12, {"Access Code User"}, 13},
        {0x13, 0x13, {"Access Code Operator"}, 14},
        {0x14, 0x14, {"Access Code System Operator"}, 15},
        {0x15, 0x15, {"Access Code Developer"}, 16},
        {0x16, 0x16, {"Password"}, 17},
        {0x17, 0x17, {"Error Flag (Binary)"}, 18},
        {0x18, 0x18, {"Error Mask"}, 19},
        {0x19, 0x19, {"Security Key"}, 126},
        {0x1A, 0x1A, {"Digital Output (Binary)"}, 20},
        {0x1B, 0x1B, {"Digital Input (Binary)"}, 21},
        {0x1C, 0x1C, {"Baudrate [Baud]"}, 22},
        {0x1D, 0x1D, {"Responce Delay Time [Bit-Times]"}, 23},
        {0x1E, 0x1E, {"Retry"}, 24},
        {0x1F, 0x1F, {"Remote Control (Device Specific e.g. Gas Value)"}, 127},
        {0x20, 0x20, {"First Storage Number for Cyclic Storage"}, 25},
        {0x21, 0x21, {"Last Storage Number for Cyclic Storage"}, 26},
        {0x22, 0x22, {"Size of Storage Block"}, 27},
        {0x24, 0x27, With("Storage Interval ", {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)"}), 28},
        {0x28, 0x28, {"Storage Interval Month(s)"}, 29},
        {0x29, 0x29, {"Storage Interval Year(s)"}, 30},
        {0x2A, 0x2A, {"Operator Specific Data"}, 128},
        {0x2B, 0x2B, {"Time Point Second (0 to 59)"}, 129},
        {0x2C, 0x2F, With("Duration Since Last Readout ", {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)"}), 31},
        {0x30, 0x30, {"Start (Date/Time) of Tariff"}, 32},
        {0x31, 0x33, With("Duration of Tariff ", {"Minute(s)", "Hour(s)", "Day(s)"}), 33},
        {0x34, 0x37, With("Period of Tariff ", {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)"}), 34},
        {0x38, 0x38, {"Period of Tariff Month(s)"}, 35},
        {0x39, 0x39, {"Period of Tariff Year(s)"}, 36},
        {0x3A, 0x3A, {"Dimensionless / No VIF"}, 37},
        {0x3B, 0x3B, {"Data Container for Wireless M-Bus Protocol"}, 130},
        {0x3C, 0x3F,
         With("Period of Nominal Data Transmissions ", {"Second(s)", "Minute(s)", "Hour(s)", "Day(s)"}), 131},
        {0x40, 0x4F, {"Electric Units Volts"}, 38, -9},
        {0x50, 0x5F, {"Electric Units A"}, 39, -12},
        {0x60, 0x60, {"Reset Counter"}, 40},
        {0x61, 0x61, {"Cumulation Counter"}, 41},
        {0x62, 0x62, {"Control Signal"}, 42},
        {0x63, 0x63, {"Day of Week"}, 43},
        {0x64, 0x64, {"Week Number"}, 44},
        {0x65, 0x65, {"Time Point of Day Change"}, 45},
        {0x66, 0x66, {"State of Parameter Activation"}, 46},
        {0x67, 0x67, {"Special Supplier Information"}, 47},
        {0x68, 0x6B, With("Duration Since Last Cumulation ", {"Hour(s)", "Day(s)", "Month(s)", "Year(s)"}), 48},
        {0x6C, 0x6F, With("Operating Time Battery ", {"Hour(s)", "Day(s)", "Month(s)", "Year(s)"}), 49},
        {0x70, 0x70, {"Date and Time of Battery Change"}, 50},
        {0x71, 0x71, {"RF Level Units: dBm"}, 132},
        {0x72, 0x72, {"Daylight Savings (Beginning, Ending, Deviation) Data Type K"}, 133},
        {0x73, 0x73, {"Listening Window Management Data Type L"}, 134},
        {0x74, 0x74, {"Remaining Battery Life Time (Days)"}, 135},
        {0x75, 0x75, {"Number Times the Meter Was Stopped"}, 136},
    };
    Expect_Extension_Table(0xFD, table);
}

TEST(Vif_Tables, Extension_Table_Of_VIF_FB)
{
    // Gaps such as 0x06 and 0x07 must read as "Reserved". Many ranges have only two codes: 0x00
    // and 0x01 give the exponents -1 and 0, and 0x10 and 0x11 give 2 and 3. Where the text already
    // holds the scale, as in "Volume 0,1 Feet 3", the exponent stays 0, or the factor would count
    // twice.
    const std::vector<Row> table = {
        {0x00, 0x01, {"Energy MWh"}, 51, -1},
        {0x02, 0x03, {"Reactive Energy kVARh"}, 137, 0},
        {0x04, 0x05, {"Apparent Energy kVAh"}, 138, 0},
        {0x08, 0x09, {"Energy GJ"}, 52, -1},
        {0x0C, 0x0F, {"Energy MCal"}, 139, -1},
        {0x10, 0x11, {"Volume m3"}, 53, 2},
        {0x14, 0x17, {"Reactive Power kVAR"}, 140, -3},
        {0x18, 0x19, {"Volume t"}, 54, 2},
        {0x1A, 0x1B, {"Relative Humidity %"}, 141, -1},
        {0x20, 0x20, {"Volume Feet 3"}, 142},
        {0x21, 0x21, {"Volume 0,1 Feet 3"}, 55},
        {0x22, 0x22, {"Volume 0,1 American Gallon"}, 56},
        {0x23, 0x23, {"Volume 1 American Gallon"}, 57},
        {0x24, 0x24, {"Volume Flow 0,001 American Gallon/min"}, 58},
        {0x25, 0x25, {"Volume Flow 1 American Gallon/min"}, 59},
        {0x26, 0x26, {"Volume Flow 1 American Gallon/h"}, 60},
        {0x28, 0x29, {"Power MW"}, 61, -1},
        {0x2A, 0x2A, {"Phase U-U (Volt. to Volt.)"}, 143},
        {0x2B, 0x2B, {"Phase U-I (Volt. to Current)"}, 144},
        {0x2C, 0x2F, {"Frequency Hz"}, 145, -3},
        {0x30, 0x31, {"Power GJ/h"}, 62, -1},
        {0x34, 0x37, {"Apparent Power kVA"}, 146, -3},
        {0x58, 0x5B, {"Flow Temperature " + Degree + "F"}, 63, -3},
        {0x5C, 0x5F, {"Return Temperature " + Degree + "F"}, 64, -3},
        {0x60, 0x63, {"Temperature Difference " + Degree + "F"}, 65, -3},
        {0x64, 0x67, {"External Temperature " + Degree + "F"}, 66, -3},
        {0x70, 0x73, {"Cold / Warm Temperature Limit " + Degree + "F"}, 67, -3},
        {0x74, 0x77, {"Cold / Warm Temperature Limit " + Degree + "C"}, 68, -3},
        {0x78, 0x7F, {"Cum. Max. of Active Power W"}, 69, -3},
    };
    Expect_Extension_Table(0xFB, table);
}

// Each combinable VIFE after "Volume m3" (VIF 0x93, 10^-3): its text
// appended, its index, its effect on the exponent or the date.
TEST(Vif_Tables, Combinable_VIFE_Table)
{
    // Only 0x70 to 0x77 and 0x7D change the exponent. The two rows that count their index up by
    // code run into the rows after them without a gap: 0x20 to 0x27 give 70 to 77, and 0x2C to
    // 0x38 give 80 to 92. Lower and upper limit rows share an index, so only the text separates
    // them.
    const std::vector<Row> table = {
        {0x00, 0x00, {" - None"}, 108},
        {0x01, 0x01, {" - Too Many DIFEs"}, 109},
        {0x02, 0x02, {" - Storage Number not Implemented"}, 110},
        {0x03, 0x03, {" - Unit Number not Implemented"}, 111},
        {0x04, 0x04, {" - Tariff Number not Implemented"}, 112},
        {0x05, 0x05, {" - Function not Implemented"}, 113},
        {0x06, 0x06, {" - Data Class not Implemented"}, 114},
        {0x07, 0x07, {" - Data Size not Implemented"}, 115},
        {0x0B, 0x0B, {" - Too Many VIFEs"}, 116},
        {0x0C, 0x0C, {" - Illegal VIF-Group"}, 117},
        {0x0D, 0x0D, {" - Illegal VIF-Exponent"}, 118},
        {0x0E, 0x0E, {" - VIF / DIF Mismatch"}, 119},
        {0x0F, 0x0F, {" - Unimplemented Action"}, 120},
        {0x15, 0x15, {" - No Data Available (Undefined Value)"}, 121},
        {0x16, 0x16, {" - Data Overflow"}, 122},
        {0x17, 0x17, {" - Data Underflow"}, 123},
        {0x18, 0x18, {" - Data Error"}, 124},
        {0x1C, 0x1C, {" - Premature End of Record"}, 125},
        {0x20, 0x27,
         With(" - Per ", {"Second", "Minute", "Hour", "Day", "Week", "Month", "Year", "Revolution / Measurement"}), 70,
         No_E, true},
        {0x28, 0x29,
         {" - Increment per Input Pulse on Input Channel 0", " - Increment per Input Pulse on Input Channel 1"}, 78},
        {0x2A, 0x2B,
         {" - Increment per Output Pulse on Output Channel 0", " - Increment per Output Pulse on Output Channel 1"},
         79},
        {0x2C, 0x38,
         {" - Per Liter", " - Per m3", " - Per kg", " - Per K (Kelvin)", " - Per kWh", " - Per GJ", " - Per kW",
          " - Per (K*l)(Kelvin * Litre)", " - Per V (Volt)", " - Per (A) (Ampere)", " - Multiplied by s",
          " - Multiplied by s / V", " - Multiplied by s / A"},
         80, No_E, true},
        {0x39, 0x39, {" - Start Date (/Time) of"}, 93},
        {0x3A, 0x3A,
         {" - VIF Contains Uncorrect Unit or Value at Metering Conditions Instead of Converted Unit"}, 94},
        {0x3B, 0x3B, {" - Accumulation Only if Positive Contributions (Forward Flow Contribution)"}, 95},
        {0x3C, 0x3C, {" - Accumulation of abs Value Only if Negative Contributions (Backward Flow)"}, 96},
        {0x3D, 0x3D, {" - Reserved for Alternate non-metric Unit System (according to Annex C)"}, 147},
        {0x3E, 0x3E, {" - Value at Base Conditions"}, 148},
        {0x40, 0x40, {" - Lower Limit Value"}, 97},
        {0x48, 0x48, {" - Upper Limit Value"}, 97},
        {0x41, 0x41, {" - # of Exceeds of Lower Limit"}, 98},
        {0x49, 0x49, {" - # of Exceeds of Upper Limit"}, 98},
        {0x42, 0x43,
         {" - Date(/Time) of Begin of First Lower Limit Exceed", " - Date(/Time) of End of First Lower Limit Exceed"},
         99, No_E, false, true},
        {0x46, 0x47,
         {" - Date(/Time) of Begin of Last Lower Limit Exceed", " - Date(/Time) of End of Last Lower Limit Exceed"}, 99,
         No_E, false, true},
        {0x4A, 0x4B,
         {" - Date(/Time) of Begin of First Upper Limit Exceed", " - Date(/Time) of End of First Upper Limit Exceed"},
         99, No_E, false, true},
        {0x4E, 0x4F,
         {" - Date(/Time) of Begin of Last Upper Limit Exceed", " - Date(/Time) of End of Last Upper Limit Exceed"}, 99,
         No_E, false, true},
        {0x50, 0x53, Numbered(" - Duration ", " of First Lower Limit Exceed"), 100},
        {0x54, 0x57, Numbered(" - Duration ", " of Last Lower Limit Exceed"), 100},
        {0x58, 0x5B, Numbered(" - Duration ", " of First Upper Limit Exceed"), 100},
        {0x5C, 0x5F, Numbered(" - Duration ", " of Last Upper Limit Exceed"), 100},
        {0x60, 0x63, Numbered(" - Duration ", " of First"), 101},
        {0x64, 0x67, Numbered(" - Duration ", " of Last"), 101},
        {0x68, 0x68, {" - Value During Lower Limit Exceed"}, 149},
        {0x6C, 0x6C, {" - Value During Upper Limit Exceed"}, 149},
        {0x69, 0x69, {" - Leakage Values"}, 150},
        {0x6D, 0x6D, {" - Overflow Values"}, 151},
        {0x6A, 0x6B, {" - Date(/Time) of Begin of First", " - Date(/Time) of End of First"}, 102, No_E, false, true},
        {0x6E, 0x6F, {" - Date(/Time) of Begin of Last", " - Date(/Time) of End of Last"}, 102, No_E, false, true},
        {0x70, 0x77,
         With(" - Moltiplicative Correction Factor: 10^(", {"-6)", "-5)", "-4)", "-3)", "-2)", "-1)", "0)", "1)"}),
         103, -6},
        // An additive constant is an offset in the VIF's unit: it does not scale.
        {0x78, 0x7B,
         With(" - Additive Correction Constant: 10^(",
              {"-3) * Unit of VIF", "-2) * Unit of VIF", "-1) * Unit of VIF", "0) * Unit of VIF"}),
         104},
        {0x7D, 0x7D, {" - Multiplicative Cerrection Factor: 10^(3)"}, 105, 3},
        {0x7E, 0x7E, {" - Future Value"}, 106},
        {0x7F, 0x7F, {" - Next VIFEs and Data of This Block Are Manufacturer Specific"}, 107},
    };
    for (int code = 0; code <= 0x7F; ++code) {
        // Its meaning needs a second VIFE, and the single one read in this loop would leave it
        // without.
        if (code == 0x7C)
            continue;  // the phase, below
        SCOPED_TRACE(code);
        const Row* r = Row_Of(table, code);
        // An unknown VIFE still adds a text to the unit before it, so the reserved text has the
        // same " - " in front, unlike the plain "Reserved" of the extension tables.
        const std::string text = r ? Text_Of(*r, code) : " - Reserved";
        // The VIFE's exponent is added to the -3 of the VIF. Factor code 0x72 gives 2 - 6 = -4 and
        // so -7 in all, while 0x7D adds 3 and brings the sum to 0.
        const int e = -3 + (r ? Exponent_Of(*r, code) : 0);
        // 0x93 is volume code 0x13 with bit 7 set, which announces the VIFE; the VIFE has that bit
        // clear and ends the chain.
        const Reading got = Read(0x93, {uint8_t(code)});
        EXPECT_EQ(got.Description, "Volume m3" + text);
        // A combinable VIFE refines the unit but does not replace it, so the type code of the
        // volume remains.
        EXPECT_EQ(got.Type_Data, 2);
        // Code 0x22 in the row from 0x20 gives 70 + 2 = 72. In a row without Index_By_Code, such
        // as 0x50 to 0x53, all the codes give 100.
        EXPECT_EQ(got.Type_Data_Vife, r ? r->Index + (r->Index_By_Code ? code - r->First : 0) : 0);
        EXPECT_EQ(got.Exponent, e);
        // The volume is no date by itself, so the flag can come only from the VIFE's row. The test
        // of r comes first because a reserved code has no row.
        EXPECT_EQ(got.Date, r && r->Date);
    }
    // VIFE 0x7C names the phase by the VIFE after it, and consumes it.
    const std::pair<uint8_t, const char*> phases[] = {
        {1, " - At Phase L1"},
        {2, " - At Phase L2"},
        {3, " - At Phase L3"},
        {4, " - At Neutral (N)"},
        {5, " - Between Phase L1 and L2"},
        {6, " - Between Phase L2 and L3"},
        {7, " - Between Phase L3 and L1"},
        {16, " - Accumulation of abs. Value for Both Positive and Negative Contribution (Absolute Count)"},
        {8, ""},
        {0, ""},
    };
    for (const auto& [next, text] : phases) {
        SCOPED_TRACE(next);
        // 0xFC is 0x7C with bit 7 set, so that another VIFE follows. If that one were also read as
        // a combinable VIFE, 1 would add " - Too Many DIFEs" with index 109, and 0 would add " -
        // None".
        const Reading got = Read(0x93, {0xFC, next});
        // A following code that names no phase, here 8 and 0, adds nothing at all, not even " -
        // Reserved". The std::string is needed because text is a plain pointer and two character
        // pointers cannot be added.
        EXPECT_EQ(got.Description, std::string("Volume m3") + text);
        // The phase shows in the description only: it sets no index of its own and leaves the
        // volume's exponent at -3.
        EXPECT_EQ(got.Type_Data_Vife, 0);
        EXPECT_EQ(got.Exponent, -3);
    }
}
