/*
 * Builds the main window and its dialog table, connects the two through callbacks, and runs the
 * application around them. The window reports steps, language changes and showing; the makers let
 * other code reach a dialog without knowing the table.
 */
#include "program/Arvento_Program.h"

#include "mbus/ui/TFNewIDNode.h"
#include "mbus/ui/TFTemplate_Creation.h"
#include "program/Step_Dispatch.h"
#include "program/Update_Device_Step.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "shell/ui/TFNew_Project.h"
#include "shell/ui/Widget_Prompts.h"

#include <QApplication>

Arvento_Program::Arvento_Program(const QString& app_dir)
    : Main(std::make_unique<TFArventoreFirmWare>(app_dir)), Table(Main.get(), Program_Forms())
{
    Main->On_Step = [this](Step_Button b) { Dispatch_Step(*this, b); };
    Main->On_Change_Language = [this] { Table.Change_Language(); };
    Main->On_Show = [this] { Apply_Enable_BDT_Table(*Main); };
    Set_Eng_Unit_Maker([this] { return Table.Find<TFBACnet_Eng_Unit>(); });
    Set_New_ID_Node_Maker([this] { return Table.Find<TFNewIDNode>(); });
    Set_New_Project_Maker([this] { return Table.Find<TFNew_Project>(); });
    Set_Template_Creation_Maker([this] { return Table.Find<TFTemplate_Creation>(); });
}

// The makers capture this object, so they are emptied before the table and window they use are
// destroyed.
Arvento_Program::~Arvento_Program()
{
    Set_Eng_Unit_Maker({});
    Set_New_ID_Node_Maker({});
    Set_New_Project_Maker({});
    Set_Template_Creation_Maker({});
}

int Run_Arvento(int argc, char** argv, int product_type)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arvento"));
    Widget_Prompts prompts;
    Set_Prompts(&prompts);
    Reset_State(product_type);

    // The inner block destroys the window and its dialogs while the prompts are still set and the
    // QApplication still exists.
    int rc = 0;
    {
        Arvento_Program program(QCoreApplication::applicationDirPath());
        program.Main_Window().show();
        rc = app.exec();
    }
    Set_Prompts(nullptr);
    return rc;
}
