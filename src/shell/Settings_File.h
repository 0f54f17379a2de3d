#pragma once

#include <QString>

// Arvento.xml beside the program: the last project, the last device address,
// the language and the four options.

// Path of the settings file in App_Dir.
QString Settings_File_Path();

// Reads the file into the program state. A missing file or element gives the
// default of that value. A file that is not well-formed also leaves every
// default; then the result is false and *error names the file and the place.
bool Load_Setting(QString* error = nullptr);

// Writes the file whole from the program state. The old file stays as it was
// when the write fails; *error then names the file and the reason.
bool Save_Setting(QString* error = nullptr);
