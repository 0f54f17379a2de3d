/*
 * Moves the values of the Set Communication dialog between the project's file and the controls.
 * Loading lays the file over a full set of defaults; saving writes the checked copy of the values,
 * not the ones passed in. The two ends are linked by the load result: whether the file was read
 * whole, and its error, come back on saving to decide if the user is asked first.
 */
#include "communication/Comm_Form.h"

#include "communication/Comm_Checks.h"
#include "communication/ParGen_File.h"
#include "communication/ParGen_Keys.h"
#include "communication/Used_Bytes.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"

Comm_Show Load_For_Show(const Project& project, const QString& template_dir)
{
    Comm_Show shown;
    Comm_Params& v = shown.Values;
    v = Default_Params();
    const ParGen_Read r = Read_ParGen(project.File(Project_File::ParGen), project.Product_Type, v);
    if (r.Result == Xml_Load::Damaged) {
        shown.Loaded_Whole = false;
        shown.Error = r.Error;
        // The read was given v to fill, so whatever it may have set before failing is dropped
        // here.
        v = Default_Params();
    }
    if (project.Product_Type == PT_PROFINET_MBus_Master && v.Flag(QStringLiteral("CB_PROFINET_Auto_Calc_Bytes")))
        Auto_Calc_Changed(project, template_dir, v, true);
    return shown;
}

void Auto_Calc_Changed(const Project& project, const QString& template_dir, Comm_Params& values, bool ticked)
{
    values.Set_Flag(QStringLiteral("CB_PROFINET_Auto_Calc_Bytes"), ticked);
    if (ticked)
        values.Set_Text(QStringLiteral("E_B_OUT_PROFINET"),
                        QString::number(Used_Bytes_Configuration(project, template_dir)));
}

Outcome Save_Comm_Params(const Project& project, const Comm_Params& values, bool loaded_whole, bool agreed,
                         const QString& read_error)
{
    // Saved as checked: what the check read past its blanks is saved without them.
    Comm_Params checked;
    if (Outcome check = Controllo_Dati(project.Product_Type, values, &checked); !check.Ok())
        return check;
    // Asked only once the checks have passed, so nobody agrees to an overwrite that the values
    // would then stop.
    if (!loaded_whole && !agreed) {
        QString why = QStringLiteral("The file %1 could not be read; the values shown are the defaults.")
                          .arg(project.File(Project_File::ParGen));
        if (!read_error.isEmpty())
            why += u'\n' + read_error;
        return Outcome::Question(Partial_Read_Question(why, project.File(Project_File::ParGen)));
    }
    return Write_ParGen(project.File(Project_File::ParGen), project.Product_Type, checked);
}
