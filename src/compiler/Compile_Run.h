#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"

// One compile of the open project: the images it composed and the flag of
// long object names it compiled with. Nothing survives from one run to the next.
struct Compile_Run {
    Bank_Images Images;
    bool Long_Object_Names = false;
    bool Compiled = false;  // a driver ran to its end
};

using Compile_Driver = Compile_Status (*)(Compile_Run& run);
