/*
 * Carries out the export steps: each gets a target file name from a save dialog, asks before
 * replacing an existing file, calls the writer and passes its result to Show. Steps that can fail
 * on the project's own data check it first, so the user is not asked for a name in vain. A
 * cancelled dialog or a refused replacement ends the step silently, with nothing written.
 */
#include "program/Export_Steps.h"

#include "exports/BACnet_EDE.h"
#include "exports/CANopen_EDS.h"
#include "exports/Objects_Map.h"
#include "exports/PROFIBUS_GSD.h"
#include "exports/PROFINET_GSDML.h"
#include "exports/SNMP_MIB.h"
#include "exports/Template_Exports.h"
#include "exports/ui/TFProfinetFileName.h"
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace {
// An error goes to the error prompt. A success is reported only when Written_Message has something
// to say; an empty text shows nothing.
void Show(const Export_Result& r)
{
    if (!r.Ok())
        Ask().Error(r.Error);
    else if (const QString told = Written_Message(r); !told.isEmpty())
        Ask().Information(told);
}

// What the exports are given beside the project.
Export_Context Program_Context()
{
    Export_Context c;
    c.Template_Dir = State().Template_Dir;
    return c;
}

// The CSV save dialog of the main window: the full name to write, empty when
// the user cancels or does not want the file replaced.
QString Ask_CSV_File_Name()
{
    const QString chosen = Ask().Save_File_Name({}, State().Project_Dir, QStringLiteral("CSV (MS-DOS) (*.csv)"), {});
    if (chosen.isEmpty())
        return {};
    const QString file = With_CSV_Extension(chosen);
    // The test uses the name after the extension step, since that is the file the writer will
    // replace, not necessarily the one chosen in the dialog.
    if (QFileInfo::exists(file) && !Ask().Ask_Yes_No_Cancel(Lang_Text(Txt::Overwrite_Question)))
        return {};
    return file;
}
}  // namespace

void BACnet_Objects_Map(Arvento_Program&)
{
    // A product type without a map layout is turned away before the save dialog opens.
    if (Objects_Map_Unlaid(State().Product_Type)) {
        Ask().Error(Objects_Map_Unlaid_Message());
        return;
    }
    if (const QString file = Ask_CSV_File_Name(); !file.isEmpty())
        Show(Write_Objects_Map_CSV(State(), file));
}

void BACnet_EDE_File(Arvento_Program&)
{
    if (const QString file = Ask_CSV_File_Name(); !file.isEmpty())
        Show(Write_EDE_File(State(), file, Program_Context()));
}

void PROFINET_Map_236(Arvento_Program&)
{
    if (const QString file = Ask_CSV_File_Name(); !file.isEmpty())
        Show(Write_Register_Map_CSV(State(), file, Program_Context()));
}

void Export_PROFIBUS_GSD(Arvento_Program&)
{
    GSD_Sizes sizes;
    // The sizes are read once, here, and handed to the writer below; a failed read shows its error
    // and ends the step.
    if (const Export_Result r = Read_GSD_Sizes(State(), sizes); !r.Ok()) {
        Show(r);
        return;
    }
    const QString chosen =
        Ask().Save_File_Name({}, State().Project_Dir, QStringLiteral("Generic Station Description (*.gsd)"), {});
    if (chosen.isEmpty())
        return;
    const QString file = With_GSD_Extension(chosen);
    if (QFileInfo::exists(file) && !Ask().Ask_Yes_No(Lang_Text(Txt::GSD_Overwrite_Question)))
        return;
    Show(Write_GSD_File(file, sizes, Build_Export_Settings()));
}

void PROFINET_XML(Arvento_Program& program)
{
    GSDML_Values values;
    if (const Export_Result r = Read_GSDML_Values(State(), values); !r.Ok()) {
        Show(r);
        return;
    }
    // An empty warning goes straight on. Otherwise the user must accept it before any file name is
    // asked for, and a no ends the step.
    if (const QString warning = GSDML_Frame_Warning(values);
        !warning.isEmpty() && !Ask().Ask_Yes_No(warning + QStringLiteral("\n\nWrite the file all the same?")))
        return;
    TFProfinetFileName* dialog = program.Forms().Find<TFProfinetFileName>();
    // The values read above travel along, so the file is written from the same values the warning
    // was judged on.
    if (dialog && dialog->exec() == QDialog::Accepted)
        Export_PROFINET_XML(dialog->Name_File_XML, values);
}

void Export_PROFINET_XML(const QString& name_file_xml, const GSDML_Values& values)
{
    // The fixed name serves as both the filter and the suggestion. If the user picks
    // /work/other.xml while name_file_xml is device.xml, the result is /work/device.xml.
    const QString chosen = Ask().Save_File_Name({}, State().Project_Dir,
                                                QStringLiteral("PROFINET XML (%1)").arg(name_file_xml), name_file_xml);
    if (chosen.isEmpty())
        return;
    // Only the folder is taken from the dialog: the file keeps its name.
    const QString file = QDir(QFileInfo(chosen).absolutePath()).filePath(name_file_xml);
    // This tests the rebuilt path. The user may have chosen a new name in a folder that already
    // holds a file under the fixed one.
    if (QFileInfo::exists(file) && !Ask().Ask_Yes_No(Lang_Text(Txt::GSDML_Overwrite_Question)))
        return;
    Show(Write_GSDML_File(file, State().Product_Type, values, Build_Export_Settings()));
}

void Build_EDS_File(Arvento_Program&)
{
    const QString chosen =
        Ask().Save_File_Name({}, State().Project_Dir, QStringLiteral("Electronic Data Sheet (*.eds)"), {});
    if (chosen.isEmpty())
        return;
    const QString file = With_Extension(chosen, QStringLiteral(".eds"));
    // Cancel and no have the same effect here: the existing file stays as it is.
    if (QFileInfo::exists(file) && !Ask().Ask_Yes_No_Cancel(Lang_Text(Txt::Overwrite_Question)))
        return;
    Show(Write_EDS_File(State(), file));
}

void Export_SNMP_MIB(Arvento_Program&)
{
    const QString chosen =
        Ask().Save_File_Name({}, State().Project_Dir, QStringLiteral("Management Information Base (*.mib)"), {});
    if (chosen.isEmpty())
        return;
    // The extension is settled before the existence test, so the question concerns the very file
    // that Write_MIB_File receives.
    const QString file = With_Extension(chosen, QStringLiteral(".mib"));
    if (QFileInfo::exists(file) && !Ask().Ask_Yes_No(Lang_Text(Txt::MIB_Overwrite_Question)))
        return;
    Show(Write_MIB_File(State(), file, Build_Export_Settings()));
}
