/*
 * Shows the byte map of one CAN frame at a time and passes the user's edits to the editor object
 * behind it. Each show by the program runs FormShow, which loads the project's maps, notes their
 * revision and selects the first frame. Selecting a frame refills the eight edits through
 * ListBox1Click, and Take_Edit carries a typed text back into the selected frame's map. Kind
 * decides the texts and when an edit is taken. OK closes the dialog only after the editor has been
 * confirmed.
 */
#include "tables/ui/CAN_Byte_Map_Dialog.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Show_Outcome.h"
#include "tables/ui/Table_Dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

CAN_Byte_Map_Dialog::CAN_Byte_Map_Dialog(CAN_Frames::Variant variant, const char* form_name, QWidget* parent)
    : QDialog(parent), Kind(variant), Maps(std::make_unique<CAN_Byte_Maps>(variant))
{
    Maps->Use_Project(State());
    setObjectName(QString::fromLatin1(form_name));
    setModal(true);
    resize(654, 508);
    Title = Make_Title_Panel(this);
    Buttons = Make_Button_Panel(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Title.P_Title);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName("StaticText1");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    left->addWidget(StaticText1);
    left->addWidget(ListBox1, 1);
    body->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    StaticText2 = new QLabel(this);
    StaticText2->setObjectName("StaticText2");
    right->addWidget(StaticText2);
    for (int n = 1; n <= 8; ++n) {
        Byte_Panel& p = Bytes[n - 1];
        p.Panel = new QFrame(this);
        p.Panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        p.Panel->setFixedHeight(44);
        auto* row = new QHBoxLayout(p.Panel);
        p.Before = new QLabel(p.Panel);
        // The two headings hold StaticText1 and 2, so the labels before the edits are 3 to 10,
        // those after them 11 to 18, and Label19 to 26 follow. Byte 1 has StaticText3,
        // StaticText11 and Label19.
        p.Before->setObjectName(QStringLiteral("StaticText%1").arg(n + 2));
        p.Edit = new QLineEdit(QStringLiteral("none"), p.Panel);
        p.Edit->setObjectName(QStringLiteral("Edit%1").arg(n));
        p.Edit->setFixedWidth(70);
        p.After = new QLabel(p.Panel);
        p.After->setObjectName(QStringLiteral("StaticText%1").arg(n + 10));
        p.Not_In_Use = new QLabel(p.Panel);
        p.Not_In_Use->setObjectName(QStringLiteral("Label%1").arg(n + 18));
        p.Not_In_Use->hide();
        row->addWidget(p.Before);
        row->addWidget(p.Edit);
        row->addWidget(p.After);
        row->addWidget(p.Not_In_Use);
        row->addStretch(1);
        right->addWidget(p.Panel);
        // The receive dialog takes an edit when it loses the focus, the send
        // dialog at every change the user makes.
        if (Kind == CAN_Frames::Receive)
            connect(p.Edit, &QLineEdit::editingFinished, this, [this, n] { Take_Edit(n); });
        else
            connect(p.Edit, &QLineEdit::textEdited, this, [this, n] { Take_Edit(n); });
    }
    right->addStretch(1);
    body->addLayout(right, 2);
    layout->addLayout(body, 1);
    layout->addWidget(Buttons.P_Button);

    // The row passed by the signal is dropped, because ListBox1Click asks the list for its current
    // row itself.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(Buttons.Btn_OK, &QPushButton::clicked, this, [this] { bitbtn1Click(); });
    // Calls the base class directly, as the dialog's own reject would ask about unsaved changes
    // first.
    connect(Buttons.Btn_Cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    // Comes last because it writes into the widgets made above.
    Set_Lang();
}

// Sets only texts that depend on the language, so it can run again at any time after construction;
// the software code is filled in by FormShow.
void CAN_Byte_Map_Dialog::Set_Lang()
{
    const CAN_Map_Texts& t = CAN_Map_Texts_Of(Kind);
    setWindowTitle(Lang_Text(t.Caption));
    Title.L_SW_Desc->setText(Lang_Text(t.Desc));
    Buttons.Btn_OK->setText(Lang_Text(t.OK));
    Buttons.Btn_Cancel->setText(Lang_Text(t.Cancel));
    StaticText1->setText(Lang_Text(t.Frames));
    StaticText2->setText(Lang_Text(t.Bytes));
    for (std::size_t n = 0; n < Bytes.size(); ++n) {
        Bytes[n].Before->setText(Lang_Text(t.Byte.at(n)));
        Bytes[n].After->setText(Lang_Text(t.Of_BACnet));
        Bytes[n].Not_In_Use->setText(Lang_Text(t.Not_In_Use));
    }
}

void CAN_Byte_Map_Dialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Loading again then would replace the maps in the middle of an edit.
    if (!event->spontaneous())
        FormShow();
}

void CAN_Byte_Map_Dialog::FormShow()
{
    Title.L_SW_Code->setText(State().SW_Code);
    Maps->Use_Project(State());  // the project open now
    Open_Table_Editor_Shown(*Maps);
    // Read after the loading, so changes made by the opening itself do not count as the user's.
    Opened_Revision = Maps->Rows.Revision();
    // Blocked to the end of the method, so clearing, filling and selecting do not each refill the
    // edits; the direct call at the end does it once.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    for (const CAN_Byte_Maps::Frame& f : Maps->Frames())
        ListBox1->addItem(f.Cob_Id);
    if (Maps->Frames().isEmpty()) {
        for (Byte_Panel& p : Bytes)
            p.Panel->setEnabled(false);
        return;
    }
    ListBox1->setCurrentRow(0);
    ListBox1Click();
}

bool CAN_Byte_Map_Dialog::Is_Changed() const
{
    // Catches what the maps have already taken. The edits' modified flags cover the rest, and
    // setText clears them at each refill.
    if (Maps->Rows.Revision() != Opened_Revision)
        return true;
    // A byte typed and not yet taken (the receive dialog takes it on leaving the edit).
    for (const Byte_Panel& p : Bytes)
        if (p.Edit->isModified())
            return true;
    return false;
}

void CAN_Byte_Map_Dialog::reject()
{
    if (May_Leave_Unsaved(Is_Changed()))
        QDialog::reject();
}

// Gives -1 when no frame is selected.
int CAN_Byte_Map_Dialog::Selected() const { return ListBox1->currentRow(); }

void CAN_Byte_Map_Dialog::ListBox1Click()
{
    const int f = Selected();
    // Disabling a panel can take the focus from its edit and so fire editingFinished. The edit
    // then still holds the former frame's text while the list already points to the new frame; the
    // flag makes Take_Edit ignore that signal.
    Filling = true;
    for (int n = 1; n <= 8; ++n) {
        Byte_Panel& p = Bytes[n - 1];
        // The test of f comes first so that -1 never reaches the maps as a frame index.
        const bool used = f >= 0 && Maps->In_Use(f, n);
        p.Panel->setEnabled(used);
        p.Not_In_Use->setVisible(!used);
        p.Edit->setText(f >= 0 ? Maps->Shown(f, n) : QStringLiteral("none"));
    }
    Filling = false;
}

void CAN_Byte_Map_Dialog::Take_Edit(int byte)
{
    if (Filling)
        return;
    QLineEdit* edit = Bytes[byte - 1].Edit;
    // Take gives a message only when it refuses the text. The edit then keeps what was typed and
    // gets the focus back, so the user can correct it.
    if (const std::optional<QString> refused = Maps->Take(Selected(), byte, edit->text())) {
        Ask().Error(*refused);
        edit->setFocus();
    }
}

void CAN_Byte_Map_Dialog::bitbtn1Click()
{
    // An edit still open is taken first, as leaving it would.
    for (int n = 1; n <= 8; ++n)
        if (Bytes[n - 1].Edit->hasFocus() && Kind == CAN_Frames::Receive)
            Take_Edit(n);
    // Any result but true leaves the dialog open with its maps.
    if (Run_Shown([this](bool agreed) { return Confirm_Table_Editor(*Maps, agreed); }))
        accept();
}
