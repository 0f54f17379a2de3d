#pragma once

#include <QString>

// Order of names as people read them: letters without regard to case, runs
// of digits by their value ("ttyS2" before "ttyS10", "b2" before "B10").
bool Natural_Less(const QString& a, const QString& b);
