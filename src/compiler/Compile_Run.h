#pragma once

#include "compiler/Bank_Images.h"
#include "compiler/Compile_Error.h"
#include "shell/Project.h"

#include <QList>
#include <QString>
#include <vector>

// Something in the project the device will not take as the user may expect,
// which does not stop the compile: the file, section and rows it is about.
struct Compile_Warning {
    QString File;
    QString Section;
    QList<int> Rows;  // 1-based in the section
    QString Message;  // the text shown to the user
};

// One compile of a project: the images it composed and the flag of
// long object names it compiled with. Nothing survives from one run to the next.
struct Compile_Run {
    QString Template_Dir;  // given: where the template-based models' device templates lie
    Bank_Images Images;
    bool Long_Object_Names = false;
    bool Compiled = false;  // a driver ran to its end
    std::vector<Compile_Warning> Warnings;  // in the order they were found
    bool Holds_Secrets = false;  // an image carries SNMPv3 pass phrases or meter keys
};

// A product's compile: reads the project's files, composes the run's images.
using Compile_Driver = Compile_Status (*)(const Project& project, Compile_Run& run);
