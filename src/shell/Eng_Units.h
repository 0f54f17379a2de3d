#pragma once

#include <QList>
#include <QString>

// BACnet engineering units (the Units property, BACnetEngineeringUnits):
// codes 0 to 236 with the standard's names, grouped in the 23 categories of
// the unit picker. Names and category names are not translated.
struct Eng_Unit {
    int Code;
    const char* Name;
};

struct Eng_Unit_Category {
    const char* Name;
    QList<Eng_Unit> Units;  // in the picker's order
};

// The name of a unit code, or "unknown" for every code outside the table.
QString Desc_Unit(int code);

// The 23 categories in the picker's order; every code is in exactly one.
const QList<Eng_Unit_Category>& Eng_Unit_Categories();
