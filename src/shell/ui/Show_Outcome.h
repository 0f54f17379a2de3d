#pragma once

#include "platform/Outcome.h"

#include <functional>

// Shows an engine step's outcome through Ask(): its error, or its question;
// on Yes the step runs once more, told that the user agreed; a done step's
// notice is shown last. True when the step is done.
bool Run_Shown(const std::function<Outcome(bool agreed)>& step);
