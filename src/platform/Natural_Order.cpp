/*
 * Walks both names side by side, comparing digit runs as numbers and other characters case-folded;
 * the first difference decides. Only the ASCII digits 0 to 9 form runs.
 */
#include "platform/Natural_Order.h"

namespace {
bool Is_Digit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

bool Natural_Less(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (Is_Digit(a[i]) && Is_Digit(b[j])) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && Is_Digit(a[ei]))
                ++ei;
            while (ej < b.size() && Is_Digit(b[ej]))
                ++ej;
            // Compare the runs by value without converting: strip zeros, then length, then digits.
            QStringView ra = QStringView(a).sliced(i, ei - i);
            QStringView rb = QStringView(b).sliced(j, ej - j);
            // One digit is kept, so "000" becomes "0". "007" against "12" leaves "7" and "12", and
            // the shorter run is the smaller number, whatever its size.
            while (ra.size() > 1 && ra.front() == u'0')
                ra = ra.sliced(1);
            while (rb.size() > 1 && rb.front() == u'0')
                rb = rb.sliced(1);
            if (ra.size() != rb.size())
                return ra.size() < rb.size();
            if (const int c = ra.compare(rb); c != 0)
                return c < 0;
            // Equal values: both runs are passed whole, though zeros may make their lengths
            // differ.
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // At least one name has ended: "a" comes before "ab".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;  // equal but for case or zeros: a fixed order all the same
}
