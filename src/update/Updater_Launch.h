#pragma once

#include "update/Ethernet_Update_File.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// Execute of the two update dialogs: prepare the updater's input, start it
// from the program folder and wait for it.

// What Execute of the Ethernet dialog runs for a product type.
struct Updater_Plan {
    enum Kind { Nothing, Parameter_File, Command_Line };
    Kind Prepare = Nothing;
    QString Program;  // full path in the program folder
    QStringList Arguments;  // for Command_Line
};

Updater_Plan Plan_Ethernet_Update(const Ethernet_Update_Input& in, const QString& app_dir);

struct Updater_Run {
    enum Status {
        Nothing_To_Do,  // the product type has no such update
        Ended,  // the updater ran and ended
        Failed,  // not started (file not written, program missing or still running) or timed out
    };
    Status Result = Nothing_To_Do;
    QString Message;  // for Failed, to show the user
};

// The message naming the first of the firmware images that is not a file in
// its folder, or nothing when all are there.
std::optional<QString> Missing_Firmware(const QStringList& images);

// Writes Ethernet_Update.xml into app_dir where the product type uses it
// (the updater is not started when it cannot be written), or builds the TCP
// command line, then starts the updater. With the firmware step ticked, a
// firmware image missing from MASTER is named and the updater not started.
Updater_Run Run_Ethernet_Update(const Ethernet_Update_Input& in, const QString& app_dir,
                                std::chrono::milliseconds wait_limit);

// The serial updater of 1 and 20 on the given port; not started either when
// the firmware step is ticked and its image is missing.
Updater_Run Run_Serial_Update(int product_type, const QString& port, const Update_Steps& steps, const QString& app_dir,
                              const QString& master_dir, const QString& project_dir,
                              std::chrono::milliseconds wait_limit);
