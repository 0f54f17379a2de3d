#pragma once

#include "platform/Outcome.h"

#include <QString>

// Arvento.xml beside the program: the last project, the last device address,
// the language and the four options.

// Path of the settings file in App_Dir.
QString Settings_File_Path();

// Reads the file into the program state. A missing file or element gives the
// default of that value. A file that is refused (not well-formed, of another
// root, no regular file) also leaves every default; then the error names the
// file and the place, and the file is left as it is until a setting changes.
Outcome Load_Setting();

// Writes the file whole from the program state. The old file stays as it was
// when the write fails; the error then names the file and the reason. After a
// refused file nothing is written while the settings are those of the start;
// once one changed, the refused file is first kept beside under the name
// Arvento.refused.xml (numbered when that is taken), which the notice of the
// outcome names.
Outcome Save_Setting();
