#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"
#include "shell/Project.h"

// One compile of a project: the images it composed and the flag of
// long object names it compiled with. Nothing survives from one run to the next.
struct Compile_Run {
    Bank_Images Images;
    bool Long_Object_Names = false;
    bool Compiled = false;  // a driver ran to its end
};

// A product's compile: reads the project's files, composes the run's images.
using Compile_Driver = Compile_Status (*)(const Project& project, Compile_Run& run);
