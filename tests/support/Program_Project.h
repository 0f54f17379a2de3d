#pragma once

#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "program/Arvento_Program.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QDir>
#include <memory>

// The whole program of one product type over a scratch folder, with project
// "p" open (its folder made, its file names set) and the message boxes
// answered by Prompts.
struct Program_Project {
    explicit Program_Project(int type)
    {
        Reset_State(type);
        Program = std::make_unique<Arvento_Program>(Folder.Path());
        State().Project_Name = "p";
        State().Project_Dir = Folder.Path("PROJECTS/p");
        QDir().mkpath(State().Project_Dir);
        Set_Files();
    }
    Temp_Folder Folder;
    Scripted_Prompts Prompts;
    std::unique_ptr<Arvento_Program> Program;
};
