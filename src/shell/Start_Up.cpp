/*
 * Fills the shared program state in a fixed order, where later steps read what earlier ones
 * stored. The folder step sets App_Dir, where the settings file lies; the settings then give the
 * project name and the options on which the timer and the last project depend. Product_Type is
 * read from the first step on and not set here, so it must be in place before the call. A refused
 * settings or language file does not stop the sequence; its error text goes back in the result.
 */
#include "shell/Start_Up.h"

#include "shell/Editions.h"
#include "shell/Lang_Texts.h"
#include "shell/Language_File.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/Projects.h"
#include "shell/Settings_File.h"
#include "shell/Version_Check.h"

#include "platform/Safe_File.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Returns the path whether or not the folder could be made, so the caller always has a name to
// store.
QString Program_Folder(const QString& app_dir, const char* name)
{
    const QString path = QDir(app_dir).filePath(QString::fromLatin1(name));
    QDir().mkdir(path);  // one level; a failure shows later, where the folder is used
    return path;
}
}  // namespace

void Create_Program_Folders(const QString& app_dir)
{
    Program_State& s = State();
    s.App_Dir = QDir::cleanPath(app_dir);
    s.Master_Dir = Program_Folder(s.App_Dir, "MASTER");
    s.Projects_Root = Program_Folder(s.App_Dir, "PROJECTS");
    s.Language_Dir = Program_Folder(s.App_Dir, "LANGUAGE");
    // Other products get an empty Template_Dir, and no folder is made for them.
    s.Template_Dir = Is_Template_MBus_Master(s.Product_Type) ? Program_Folder(s.App_Dir, "TEMPLATE") : QString();
}

void Set_Edition_Strings()
{
    Program_State& s = State();
    const Edition* e = Find_Edition(s.Product_Type);
    // A product without an edition clears all three strings, so none keeps an earlier value.
    s.Main_Title = e ? Edition_Main_Title(*e) : QString();
    s.SW_Code = e ? QString::fromUtf8(e->SW_Code) : QString();
    s.SW_Desc = e ? QString::fromUtf8(e->SW_Desc) : QString();
}

bool Restore_Last_Project()
{
    Program_State& s = State();
    // A name from the settings file that would lead out of PROJECTS is not opened.
    const QString folder = QDir(s.Projects_Root).filePath(s.Project_Name);
    // The folder test alone would not do: "../MASTER" leads to an existing folder and would pass
    // it.
    if (Is_Project_Folder_Name(s.Project_Name) && QFileInfo(folder).isDir()) {
        s.Project_Dir = folder;
        return true;
    }
    s.Project_Dir.clear();
    return false;
}

bool Update_Timer_Enabled()
{
    const Program_State& s = State();
    // Any option value other than 1 counts as off. The last term reads the first character of
    // SW_Code, which is zero for an empty code, so the pointer must not be null.
    return s.Opt_Enable_Internet == 1 && s.Opt_Enable_Update == 1 && *Version_Row_For(s.Product_Type).SW_Code;
}

Start_Up_Result Start_Up(const QString& app_dir)
{
    Start_Up_Result r;
    Program_State& s = State();
    Ignore_File_Size_Signal();  // a save past the file-size limit fails, and is told
    Lang_Texts().clear();  // 1
    Create_Program_Folders(app_dir);  // 3
    // Cleared before the settings are read, since the name they give is needed by
    // Restore_Last_Project.
    s.Project_Name.clear();  // 4
    r.Settings_Error = Load_Setting().Text;
    // Must follow Load_Setting, or it would judge the options as they were before the file was
    // read.
    r.Timer_Enabled = Update_Timer_Enabled();  // 5
    Set_Edition_Strings();  // 6
    r.Language_Error = Load_Language().Text;  // 7
    r.Project_Open = Restore_Last_Project();  // 8
    // The list object must already exist; it is emptied here, not created.
    s.Scan_Lists->Clear();  // 9
    Set_Files();  // 11
    s.MIB_Read_Desc_List.clear();  // 12
    s.MIB_Write_Desc_List.clear();
    return r;
}
