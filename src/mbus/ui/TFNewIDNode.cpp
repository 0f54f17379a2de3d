/*
 * Edits a node address and lets OK close the dialog only once Check_New_Node_ID finds nothing
 * wrong with it. Preset loads the mode and the texts, showing the dialog makes FormShow pick the
 * rows that fit the mode, and Fields returns the texts as typed. Nodes and Product_Type feed the
 * check, so they must be set before OK is pressed. Instance holds one shared dialog, which its
 * constructor registers and its destructor withdraws.
 */
#include "mbus/ui/TFNewIDNode.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
TFNewIDNode* Instance = nullptr;
// A function-local static is built on the first call, so a maker can be set even while other
// static objects are still being initialised.
std::function<TFNewIDNode*()>& Maker()
{
    static std::function<TFNewIDNode*()> maker;
    return maker;
}
}  // namespace

TFNewIDNode::TFNewIDNode(QWidget* parent) : QDialog(parent)
{
    setObjectName("FNewIDNode");
    resize(265, 195);
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;
    const Button_Panel buttons = Make_Button_Panel(this);
    LbButton2 = buttons.Btn_OK;
    LbButton2->setObjectName("LbButton2");
    LbButton4 = buttons.Btn_Cancel;
    LbButton4->setObjectName("LbButton4");

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    RB_ID_Pri = new QRadioButton(this);
    RB_ID_Pri->setObjectName("RB_ID_Pri");
    RB_ID_Pri->setChecked(true);
    RB_ID_Sec = new QRadioButton(this);
    RB_ID_Sec->setObjectName("RB_ID_Sec");
    E_New_Node_ID_Pri = new QLineEdit(QStringLiteral("1"), this);
    E_New_Node_ID_Pri->setObjectName("E_New_Node_ID_Pri");
    E_New_Node_ID_Sec = new QLineEdit(QStringLiteral("1"), this);
    E_New_Node_ID_Sec->setObjectName("E_New_Node_ID_Sec");
    L_wMBus_Add = new QLabel(this);
    L_wMBus_Add->setObjectName("L_wMBus_Add");
    E_wMBus_Add = new QLineEdit(QStringLiteral("1"), this);
    E_wMBus_Add->setObjectName("E_wMBus_Add");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(P_Title);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 6, 10, 6);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(RB_ID_Pri, 1, 0);
    grid->addWidget(E_New_Node_ID_Pri, 1, 1);
    grid->addWidget(RB_ID_Sec, 2, 0);
    grid->addWidget(E_New_Node_ID_Sec, 2, 1);
    grid->addWidget(L_wMBus_Add, 3, 0);
    grid->addWidget(E_wMBus_Add, 3, 1);
    column->addLayout(grid);
    column->addStretch(1);
    column->addWidget(buttons.P_Button);

    connect(LbButton2, &QPushButton::clicked, this, [this] { LbButton2Click(); });
    connect(LbButton4, &QPushButton::clicked, this, &QDialog::reject);
    // Set_Lang writes to the labels and buttons through their pointers, so it can run only after
    // they have been created.
    Set_Lang();
    // The first dialog stays the shared one; a second made while it lives does not replace it.
    if (!Instance)
        Instance = this;
}

TFNewIDNode::~TFNewIDNode()
{
    if (Instance == this)
        Instance = nullptr;
}

void TFNewIDNode::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::New_Node_ID_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::New_Node_ID_Desc));
    LbButton2->setText(Lang_Text(Txt::New_Node_ID_OK));
    LbButton4->setText(Lang_Text(Txt::New_Node_ID_Cancel));
    Label1->setText(Lang_Text(Txt::New_Node_ID_Select));
    RB_ID_Pri->setText(Lang_Text(Txt::New_Node_ID_Primary));
    RB_ID_Sec->setText(Lang_Text(Txt::New_Node_ID_Secondary));
    L_wMBus_Add->setText(Lang_Text(Txt::New_Node_ID_Wireless_Address));
}

// The two radio buttons share a parent and so exclude each other: checking one clears the other.
// The mode is only stored here; the visible rows follow at the next FormShow.
void TFNewIDNode::Preset(const New_Node_ID& id)
{
    Form_Type = id.Mode;
    (id.Secondary_Chosen ? RB_ID_Sec : RB_ID_Pri)->setChecked(true);
    E_New_Node_ID_Pri->setText(id.Primary);
    E_New_Node_ID_Sec->setText(id.Secondary);
    E_wMBus_Add->setText(id.Wireless_Address);
}

New_Node_ID TFNewIDNode::Fields() const
{
    return {Form_Type, RB_ID_Sec->isChecked(), E_New_Node_ID_Pri->text(), E_New_Node_ID_Sec->text(),
            E_wMBus_Add->text()};
}

void TFNewIDNode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and need no new set-up.
    if (!event->spontaneous())
        FormShow();
}

void TFNewIDNode::FormShow()
{
    const bool wired = Form_Type != New_ID_Wireless;
    for (QWidget* w : {static_cast<QWidget*>(RB_ID_Pri), static_cast<QWidget*>(RB_ID_Sec),
                       static_cast<QWidget*>(E_New_Node_ID_Pri), static_cast<QWidget*>(E_New_Node_ID_Sec)})
        w->setVisible(wired);
    L_wMBus_Add->setVisible(!wired);
    E_wMBus_Add->setVisible(!wired);
}

void TFNewIDNode::LbButton2Click()
{
    // The check returns 0 for a usable address, otherwise the id of the text to show. Returning
    // without accept() keeps the dialog open with the entries intact.
    if (const int text = Check_New_Node_ID(Fields(), Product_Type, Nodes)) {
        Ask().Error(Lang_Text(text));
        return;
    }
    accept();
}

TFNewIDNode* FNewIDNode()
{
    // The maker's return value is ignored: the constructor it runs sets Instance. Without a maker
    // the result stays nullptr, which callers must expect.
    if (!Instance && Maker())
        Maker()();
    return Instance;
}

void Set_New_ID_Node_Maker(std::function<TFNewIDNode*()> maker) { Maker() = std::move(maker); }
