#include "shell/ui/program/Update_Device_Step.h"

#include "compiler/Update_Device.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/program/Arvento_Program.h"

#include <QPushButton>

void Update_Device_Step(Arvento_Program& program)
{
    (void)program;
    const std::optional<Update_Plan> plan = Update_Device();
    if (!plan)
        return;  // the compile or the save has shown its message
    // The update dialogs (Ethernet or serial, as the plan says) open here.
}

void Apply_Enable_BDT_Table(TFArventoreFirmWare& main)
{
    const std::optional<bool> enabled = Enable_BDT_Table();
    if (QPushButton* b = main.Button(Step_Button::Btn_BACnet_BDT_Access); b && enabled)
        b->setEnabled(*enabled);
}
