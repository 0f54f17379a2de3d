// The step dispatch of the main window. A step either runs one of the
// routines below or shows the dialog whose registration row (Form_Table.cpp)
// lists it.
// The main window has already refused every step but New, Open, Information,
// Options and Close while no project is open, and closes itself on Close.

#include "program/Step_Dispatch.h"

#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "mbus/ui/TFTemplate_Creation.h"
#include "program/Arvento_Program.h"
#include "program/Export_Steps.h"
#include "program/Update_Device_Step.h"
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/TFModbusStartAdd_SD.h"
#include "scan/ui/TFScanDecode.h"
#include "scan/ui/TFScanModbusStart.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/Prompts.h"
#include "shell/Scan_Choices.h"
#include "shell/Text_Ids.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/TFOpenConf.h"

#include <QFileInfo>

namespace {
struct Step_Routine {
    Step_Button Button;
    void (*Run)(Arvento_Program& program);
};

// The steps that are routines rather than one dialog.
const Step_Routine Step_Routines[] = {
    {Step_Button::Btn_New, Create_New_Project},
    {Step_Button::Btn_Open, Open_Project},
    {Step_Button::Btn_CreateBin, Update_Device_Step},
    {Step_Button::Btn_ScanDecode, Scan_Decode},
    {Step_Button::Btn_MBus, MBus_Step},
    {Step_Button::Btn_BACnet_Objects_Map, BACnet_Objects_Map},
    {Step_Button::Btn_BACnet_EDE_File, BACnet_EDE_File},
    {Step_Button::Btn_PROFIBUS_GSD, Export_PROFIBUS_GSD},
    {Step_Button::Btn_PROFINET_Map, PROFINET_Map_236},
    {Step_Button::Btn_CANopen_EDS, Build_EDS_File},
    {Step_Button::Btn_PROFINET_XML, PROFINET_XML},
    {Step_Button::Btn_SNMP_MIB, Export_SNMP_MIB},
};
}  // namespace

void Dispatch_Step(Arvento_Program& program, Step_Button button)
{
    for (const Step_Routine& r : Step_Routines) {
        if (r.Button == button) {
            r.Run(program);
            return;
        }
    }
    Form_Table& forms = program.Forms();
    const int row = forms.Row_Of_Step(button);
    if (row < 0)
        return;
    QDialog* form = forms.Made_Form(row);
    if (!form)
        return;  // a row without a maker
    const int result = form->exec();
    if (const auto after = forms.Rows()[row].After_Step)
        after(program, result);
}

bool Confirm_Scan_Decode()
{
    const QString file = State().File(Project_File::M_Bus);
    return file.isEmpty() || !QFileInfo::exists(file) ||
           Ask().Ask_Yes_No(Lang_Text(Txt::Scan_Replaces_Network_Question));
}

void Scan_Decode(Arvento_Program& program)
{
    if (!Confirm_Scan_Decode())
        return;
    Form_Table& forms = program.Forms();
    TFScanDecode* scan = forms.Find<TFScanDecode>();
    if (!scan)
        return;
    scan->XML_Code_Dev = Scan_XML_Code_Dev(State());
    scan->FileName_MBus = State().File(Project_File::M_Bus);
    scan->Form_Type = Scan_Form_Type(State());
    scan->Key_Dialog = [&forms] { return forms.Find<TFInsertKeyWireless>(); };
    scan->Start_Dialog = [&forms] { return forms.Find<TFScanModbusStart>(); };
    scan->Start_Rows_Dialog = [&forms] { return forms.Find<TFModbusStartAdd_SD>(); };
    scan->exec();
}

void MBus_Step(Arvento_Program& program)
{
    // The M-Bus to BACnet models edit their network; the template-based
    // masters their device list, whose Template button opens the template
    // editor.
    Form_Table& forms = program.Forms();
    if (Is_MBus_Family(State().Product_Type)) {
        forms.Show<TFMeter_Bus>();
    } else if (Is_Template_MBus_Master(State().Product_Type)) {
        TFConf_BAC_MBus_Brisanti* list = forms.Find<TFConf_BAC_MBus_Brisanti>();
        list->Show_Template_Editor = [&forms] { forms.Show<TFTemplate_Creation>(); };
        list->exec();
    }
}

void Create_New_Project(Arvento_Program& program)
{
    TFNew_Project* dialog = program.Forms().Find<TFNew_Project>();
    if (dialog && dialog->exec() == QDialog::Accepted)
        program.Main_Window().Show_Project_Lines();
}

void Open_Project(Arvento_Program& program)
{
    TFOpenConf* dialog = program.Forms().Find<TFOpenConf>();
    // OK with nothing chosen (no project folders) keeps the open project.
    if (!dialog || dialog->exec() != QDialog::Accepted || dialog->Name_Conf.isEmpty())
        return;
    Set_Current_Project(Open_Project_Named(State(), State().Projects_Root, dialog->Name_Conf));
    program.Main_Window().Show_Project_Lines();
}
