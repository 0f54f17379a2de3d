/*
 * Looks up a BACnet unit number in two constant tables, by type of data or, for type 19, by VIFE
 * index.
 */
#include "shell/MBus_Unit_Proposal.h"

namespace {

constexpr int No_Units = 95;
constexpr int Type_In_VIFE = 19;

// By type of data 0 to 25; type 19 is looked up by its VIFE.
constexpr int Unit_Of_Type[26] = {
    18, 16, 80, 39, No_Units, No_Units, 47,       No_Units, 135,      165,      85,       44,       62,
    62, 63, 62, 55, No_Units, No_Units, No_Units, No_Units, No_Units, No_Units, No_Units, No_Units, No_Units,
};

// First and Last are both included, and the ranges do not overlap, so their order has no effect.
// VIFE 65 lies in 63 to 67 and gives unit 64.
struct VIFE_Unit {
    int First;
    int Last;
    int Unit;
};

constexpr VIFE_Unit Unit_Of_VIFE[] = {
    {38, 38, 5},  {39, 39, 3},  {51, 51, 146}, {57, 57, 83}, {59, 59, 89},  {60, 60, 192},
    {61, 61, 49}, {63, 67, 64}, {68, 68, 62},  {69, 69, 47}, {70, 70, 101}, {71, 71, 100},
};

}  // namespace

int MBus_To_BACnet_Unit(int tod, int vife)
{
    if (tod < 0 || tod > 25)
        return No_Units;
    // For these types vife is ignored; the table's own entry for type 19 is never read.
    if (tod != Type_In_VIFE)
        return Unit_Of_Type[tod];
    for (const VIFE_Unit& v : Unit_Of_VIFE)
        if (vife >= v.First && vife <= v.Last)
            return v.Unit;
    return No_Units;
}
