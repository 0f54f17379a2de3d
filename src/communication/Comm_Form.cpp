#include "communication/Comm_Form.h"

#include "communication/Comm_Checks.h"
#include "communication/ParGen_File.h"
#include "communication/ParGen_Keys.h"
#include "communication/Used_Bytes.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"

Comm_Params Load_For_Show(int product_type, bool* loaded_whole)
{
    Comm_Params v = Default_Params();
    const ParGen_Read r = Read_ParGen(State().File(Project_File::ParGen), product_type, v);
    if (loaded_whole)
        *loaded_whole = r.Result != Xml_Load::Damaged;
    if (r.Result == Xml_Load::Damaged) {
        Ask().Error(r.Error);
        v = Default_Params();
    }
    if (product_type == PT_PROFINET_MBus_Master && v.Flag(QStringLiteral("CB_PROFINET_Auto_Calc_Bytes")))
        Auto_Calc_Changed(v, true);
    return v;
}

void Auto_Calc_Changed(Comm_Params& values, bool ticked)
{
    values.Set_Flag(QStringLiteral("CB_PROFINET_Auto_Calc_Bytes"), ticked);
    if (ticked)
        values.Set_Text(QStringLiteral("E_B_OUT_PROFINET"), QString::number(Used_Bytes_Configuration()));
}

bool Save_Comm_Params(int product_type, const Comm_Params& values, bool loaded_whole)
{
    // Saved as checked: what the check read past its blanks is saved without them.
    Comm_Params checked;
    if (!Controllo_Dati(product_type, values, &checked))
        return false;
    if (!loaded_whole && !Ask().Ask_Yes_No(Lang_Text(21)))
        return false;
    QString error;
    if (!Write_ParGen(State().File(Project_File::ParGen), product_type, checked, &error)) {
        Ask().Error(error);
        return false;
    }
    return true;
}
