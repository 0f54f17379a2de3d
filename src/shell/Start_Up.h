#pragma once

#include <QString>

// The widget-free part of the start-up that the main window's creation runs,
// in the order the window needs it. App_Dir is the program's folder; tests
// pass a temporary one.

struct Start_Up_Result {
    bool Project_Open = false;  // the last project was restored
    bool Timer_Enabled = false;  // the new-version timer runs
    QString Settings_Error;  // a damaged settings file: names file and place
    QString Language_Error;  // a language file refused: names it and why
};

// Step 3: App_Dir and the program folders beside it (MASTER, PROJECTS,
// LANGUAGE, and TEMPLATE for the template-based M-Bus master models), each
// created when missing. A folder that cannot be created is not reported.
void Create_Program_Folders(const QString& app_dir);

// Step 6: Main_Title, SW_Code and SW_Desc from the edition table.
void Set_Edition_Strings();

// Step 8: the project named by the settings file is open when its folder
// exists; otherwise no project is open and Project_Name keeps the stale name.
bool Restore_Last_Project();

// New-version timer: on when the internet and the update check are allowed
// and the edition has a software code to ask with.
bool Update_Timer_Enabled();

// Steps 1, 3, 4, 5, 6, 7, 8, 9, 11 and 12 on the program state (the window
// applies its own parts: layout, caption, labels and texts).
Start_Up_Result Start_Up(const QString& app_dir);
