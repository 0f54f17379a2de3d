#pragma once

#include "shell/Project.h"
#include "shell/Scan_Lists.h"
#include "shell/Web_Addresses.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// Program-wide state: the program's current project (its product type is
// fixed by the build and set once at start) and its settings. Each field has a
// short list of writers (start-up, the settings file, new/open project, the
// options and the Ethernet update dialog); nothing else assigns to it. Engines
// never read it: the program/ and ui/ layers hand them the project as a value.
struct Program_State : Project {
    QString Projects_Root;
    QString App_Dir;  // folder of the program file, no trailing separator
    QString Master_Dir;
    QString Language_Dir;
    QString Template_Dir;  // only for 1001 to 1003
    QString Main_Title;
    QString SW_Code;
    QString SW_Desc;
    QString Last_IP_Address = QStringLiteral("192.168.2.205");
    QString Language_Name = QStringLiteral("English");
    uint8_t Opt_Enable_Internet = 0;
    uint8_t Opt_Enable_Update = 0;
    uint8_t Opt_Jump_Field_Tables = 0;
    uint8_t Opt_Double_Click_Auto_Size = 0;
    // A settings file refused at start (damaged, of another root, no regular
    // file): why, and the settings as start-up left them. It is replaced only
    // once a setting changed, and kept beside under another name first.
    QString Settings_Refused;
    QStringList Settings_At_Start;
    // Where the new-version check asks and where its link leads; fixed for
    // the program, set by tests to a server of their own.
    QString Version_Query_URL = QString::fromLatin1(Web_Addresses::Version_Query);
    QString Download_Page_URL = QString::fromLatin1(Web_Addresses::Download_Page);

    // The meters of the last scan, shared with the scan worker (which keeps
    // its own reference, so a reset of the state leaves a running worker its
    // lists).
    std::shared_ptr<TScan_Lists> Scan_Lists = std::make_shared<TScan_Lists>();
    QStringList MIB_Read_Desc_List;
    QStringList MIB_Write_Desc_List;
};

// The one instance.
Program_State& State();

// Makes a project the program's current one (after New or Open).
inline void Set_Current_Project(const Project& project) { static_cast<Project&>(State()) = project; }

// Puts every field back to its default and sets the product type; the program
// calls it once before the main window exists, tests call it to start clean.
void Reset_State(int product_type);
