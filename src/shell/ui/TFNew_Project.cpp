/*
 * Asks for one name and, depending on Type_Form, creates a project and makes it the current one,
 * or only works out the path of a template file. Type_Form must be set before the dialog is shown,
 * as each show picks its texts by it. A refused name is reported and the dialog stays open for
 * another try.
 */
#include "shell/ui/TFNew_Project.h"

#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Caption, description, label, OK, Cancel of each mode.
constexpr int Mode_Texts[2][5] = {
    {Txt::New_Project_Caption, Txt::New_Project_Desc, Txt::New_Project_Label, Txt::New_Project_OK,
     Txt::New_Project_Cancel},
    {Txt::New_Template_Caption, Txt::New_Template_Desc, Txt::New_Template_Label, Txt::New_Template_OK,
     Txt::New_Template_Cancel},
};

std::function<TFNew_Project*()>& Maker()
{
    static std::function<TFNew_Project*()> maker;
    return maker;
}
}  // namespace

// The maker is called each time, so keeping to a single dialog is the maker's task.
TFNew_Project* FNew_Project() { return Maker() ? Maker()() : nullptr; }

void Set_New_Project_Maker(std::function<TFNew_Project*()> maker) { Maker() = std::move(maker); }

TFNew_Project::TFNew_Project(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FNew_Project"));
    setModal(true);
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    // Has to run before the connects below, which use the buttons it sets up.
    Build_Field_Dialog(this, E_New_Proj, false, *this);
    setFixedSize(331, 162);

    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);

    Type_Form = 0;
    Set_Lang();
}

// A Type_Form other than 1 counts as a new project, as in Btn_OKClick.
void TFNew_Project::Set_Lang() { Set_Field_Dialog_Texts(this, *this, Mode_Texts[Type_Form == 1 ? 1 : 0]); }

void TFNew_Project::showEvent(QShowEvent* event)
{
    Set_Lang();
    E_New_Proj->clear();
    E_New_Proj->setFocus();
    QDialog::showEvent(event);
}

void TFNew_Project::Btn_OKClick()
{
    if (Type_Form == 1) {
        // The :: names the type, which the member Template_Name hides inside this class.
        const ::Template_Name name = New_Template_Name(State().Template_Dir, E_New_Proj->text());
        if (!name.Error.isEmpty()) {
            Ask().Error(name.Error);
            return;
        }
        Template_Name = name.Path;
        accept();
        return;
    }
    // Creation works on a local copy, so a failure leaves the current project as it was.
    Project project = State();
    if (const Outcome created = Create_Project(State().Projects_Root, E_New_Proj->text(), project); !created.Ok()) {
        Ask().Error(created.Text);
        return;
    }
    Set_Current_Project(project);
    accept();
}
