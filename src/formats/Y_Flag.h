#pragma once

#include <QStringView>

namespace Formats {

// A flag cell holds "Y" when set; "N", an empty cell or any other text is not
// set. Each file's reader and editor hold its flags to one of these
// comparisons with "Y".
enum class Y_Match {
    Exact,  // "Y" only
    Any_Case,  // "Y" or "y"
    Trimmed_Any_Case,  // either, blanks around it allowed
};

// Whether a flag cell's text is "Y" under that comparison.
inline bool Is_Y(QStringView text, Y_Match match)
{
    if (match == Y_Match::Trimmed_Any_Case)
        text = text.trimmed();
    return text.size() == 1 && (text[0] == u'Y' || (match != Y_Match::Exact && text[0] == u'y'));
}

}  // namespace Formats
