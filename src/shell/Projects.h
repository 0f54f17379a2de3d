#pragma once

#include "platform/Outcome.h"
#include "shell/Project.h"
#include <QString>

#include <QStringList>
#include <optional>

// Projects: folders directly under the projects folder (Projects_Root), each
// with a bin folder for the device images. The New and Open dialogs are thin
// views over these; they make the project they get the program's current one.

// A name that may become one folder or file directly inside its parent: not
// empty, no path separator, no "..", no character that file systems refuse
// (< > : " / \ | ? * and control characters), no blank at either end.
bool Is_Plain_Name(const QString& name);

// A name that stays one folder directly under Projects_Root: not empty, not
// "." or "..", no path separator. Looser than Is_Plain_Name, so that a folder
// named by hand still opens.
bool Is_Project_Folder_Name(const QString& name);

// New project: the name as typed. Refused with Txt::Project_Name_Empty for an
// empty name, Txt::Project_Folder_Exists for a folder that exists, in any
// letter case, Txt::Project_Name_Invalid for a name that is no plain folder
// name or whose folder cannot be created; otherwise creates
// the folder and its bin folder and sets project to it (Project_Name,
// Project_Dir, Set_Files; the product type stays). No project file is written.
Outcome Create_Project(const QString& projects_root, const QString& typed, Project& project);

// New template file name: the name typed, trimmed. Refused with
// Txt::Template_Name_Invalid (empty or no plain name),
// Txt::Template_Extension_Invalid (an extension other than .xml) or
// Txt::Template_Exists (the file exists, in any letter case); otherwise the
// full path inside template_dir, ".xml" appended when the name has no
// extension.
struct Template_Name {
    QString Path;  // empty when refused
    QString Error;
};
Template_Name New_Template_Name(const QString& template_dir, const QString& typed);

// The folder names under Projects_Root, sorted; empty when it cannot be read.
QStringList Load_Existing_Configuration(const QString& projects_root);
// Index of the name in the list, ignoring letter case; -1 when absent.
int Search_Open_Conf(const QStringList& names, const QString& name);
// Folder name of a project under the projects folder; empty when it is not open.
QString Open_Project_Folder_Name(const Project& project, const QString& projects_root);

// The chosen project as it opens (the product type of project stays); an
// empty name, or one whose folder is gone, gives no open project.
Project Open_Project_Named(Project project, const QString& projects_root, const QString& name);
