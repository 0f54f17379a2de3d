/*
 * Tells whether a Description equals a name the MIB module uses itself: a fixed node name, or a
 * numbered prefix followed by digits 0 to 9 alone.
 */
#include "formats/SNMP_Trap.h"

namespace Formats::SNMP_Trap {

bool Is_MIB_Name(const QString& description)
{
    if (Holds(MIB_Node_Names, description))
        return true;
    for (Name prefix : MIB_Numbered_Names) {
        const QLatin1String p(prefix);
        // A bare prefix has no number to test: "trapval" is skipped here, "trapval12" matches,
        // "trapval1a" does not.
        if (!description.startsWith(p) || description.size() == p.size())
            continue;
        bool digits = true;
        for (QChar c : QStringView(description).mid(p.size()))
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digits)
            return true;
    }
    return false;
}

}  // namespace Formats::SNMP_Trap
