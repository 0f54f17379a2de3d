#pragma once

#include <QString>

// The four update steps the user ticks in either update dialog.
struct Update_Steps {
    bool Firmware = true;
    bool Read_Firmware = true;
    bool Configuration = true;
    bool Read_Configuration = true;
};

// File paths handed to an updater: "dir/name" in the system's notation.
QString Updater_Path(const QString& dir, const QString& name);
