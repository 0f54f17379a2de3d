/*
 * Carries the update step from the compile result to a dialog: an error ends it, messages only
 * inform, and the plan selects the serial or the TCP dialog. A second function sets one main
 * window button from the project state.
 */
#include "program/Update_Device_Step.h"

#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "update/Update_Device.h"
#include "update/ui/TFBootSer.h"
#include "update/ui/TFBootTCP.h"

#include <QPushButton>

void Update_Device_Step(Arvento_Program& program)
{
    const Update_Outcome outcome = Update_Device(State(), State().Template_Dir);
    if (!outcome) {
        Ask().Error(outcome.Error);
        return;
    }
    // A successful outcome has to carry a plan, since it is dereferenced from here on.
    const std::optional<Update_Plan>& plan = outcome.Plan;
    if (!plan->Nothing_Compiled.isEmpty())
        Ask().Information(plan->Nothing_Compiled);
    if (!plan->Warnings.isEmpty())
        Ask().Information(QStringLiteral("The bank files were written, but:\n\n") +
                          plan->Warnings.join(QStringLiteral("\n\n")));
    Form_Table& forms = program.Forms();
    if (plan->Dialog == Update_Dialog::Serial) {
        forms.Show<TFBootSer>();
        return;
    }
    if (TFBootTCP* tcp = forms.Find<TFBootTCP>()) {
        // Set before exec so that the dialog already has the type when it opens.
        if (plan->BACnet_Type)
            tcp->BACnetType = *plan->BACnet_Type;
        tcp->exec();
    }
}

void Apply_Enable_BDT_Table(TFArventoreFirmWare& main)
{
    // Without a value the button keeps its present state.
    const std::optional<bool> enabled = Enable_BDT_Table(State());
    if (QPushButton* b = main.Button(Step_Button::Btn_BACnet_BDT_Access); b && enabled)
        b->setEnabled(*enabled);
}
