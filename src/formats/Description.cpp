/*
 * Looks names up by a linear, case-sensitive search and labels sections for messages; an empty
 * list holds no name.
 */
#include "formats/Description.h"

namespace Formats {

bool Holds(Names names, const QString& name)
{
    for (Name n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

QString Section::Label() const { return Element ? QString::fromLatin1(Element) : QStringLiteral("(root)"); }

}  // namespace Formats
