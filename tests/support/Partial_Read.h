#pragma once

#include "shell/Lang_Texts.h"

#include <QString>
#include <gtest/gtest.h>

// The question before a file that was not read whole is replaced: what
// stopped the reading (the load's error, naming the file and the row), that
// Yes drops what was not read, then text 21.
inline testing::AssertionResult Asks_Over_Partial_Read(const QString& question, const QString& why)
{
    if (question.startsWith(why) && question.contains(QLatin1String("was not read whole")) &&
        question.contains(QLatin1String("what was not read is lost")) && question.endsWith(Lang_Text(21)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the question: " << question.toStdString()
                                       << "\nthe reason: " << why.toStdString();
}
