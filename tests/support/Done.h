#pragma once

#include "platform/Outcome.h"

#include <gtest/gtest.h>

// Passes when the step is done; a failure shows the step's message.
inline ::testing::AssertionResult Done(const Outcome& o)
{
    if (o.Ok())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << o.Text.toStdString();
}
