/*
 * Shows the communication parameters as a column of collapsible boxes and carries the values
 * between the widgets and a Comm_Params. The constructor creates the widgets of each box and row
 * once, from the tables Comm_Boxes and Comm_Rows; RePosition_Objects then asks Compute_Layout
 * which of them to show and where. A widget's object name is also its key in Comm_Params, so
 * Values and Set_Values need no mapping. Showing the dialog loads the values through Form_Show, OK
 * hands them to Save_Comm_Params, and Is_Change decides whether Cancel asks first.
 */
#include "communication/ui/TFParGen.h"

#include "communication/Comm_Checks.h"
#include "communication/Comm_Form.h"
#include "communication/ParGen_Keys.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Screen_Fit.h"
#include "shell/ui/Show_Outcome.h"
#include "shell/ui/Text_Fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

// Read afresh at each call, but the lists and dot-key chains are set up from it in the
// constructor, so the product type has to be set before the dialog is built.
int Product_Type() { return State().Product_Type; }

// Edit limits of the form, in characters.
const struct {
    // Has to name a line edit created from the row table, since Set_Up_Controls casts the widget
    // statically.
    const char* Control;
    int Length;
} Edit_Limits[] = {
    {"E_BACnet_Name_Station", 32},  {"E_BACnet_Ser_Name_Station", 31},
    {"E_PROFINET_Name", 15},        {"E_SNMP_Name_of_Station", 15},
    {"E_SNMP_Contact", 16},         {"E_SNMP_Location", 16},
    {"E_PROFI_SNMP_User", 19},      {"E_PROFI_SNMP_Auth_Pass", 15},
    {"E_PROFI_SNMP_Priv_Pass", 15},
};

// Inputs that can never be changed.
const char* const Always_Disabled[] = {"E_PORT_PROFINET", "E_Port_EtherNetIP", "CB_Baud_PROFI_Slave", "CB_KNX_Type"};

// Choices that move boxes or rows.
const char* const Layout_Lists[] = {"CB_BACnet_Type", "CB_KNX_Type", "CB_SD_Wire_Present_MBus",
                                    "CB_PROFI_SNMP_Secure_Lev"};

// The boxes whose address edits form a dot-key chain, and the product types
// for which the chain is active (none given: every type). The second Ethernet
// port's edits form no chain.
const struct {
    Comm_Box Box;
    Product_Set Types;
} Chain_Boxes[] = {
    {Comm_Box::BACnet, {}},
    {Comm_Box::Modbus_TCP_Master, {PT_BACnet_ModbusTCP_Master}},
    {Comm_Box::PROFINET, {PT_BACnet_PROFINET}},
    {Comm_Box::EtherNetIP, {PT_BACnet_EtherNetIP}},
    {Comm_Box::SNMP_Manager, {PT_BACnet_SNMP_Manager}},
    {Comm_Box::Modbus_TCP_Slave, Modbus_TCP_Slave_Models},
};

// A negative Label_Text is no text id: the row then carries its literal in Fixed_Label, as a
// negative Caption_Text does for box titles.
QString Label_Text(const Row_Def& r) { return r.Label_Text < 0 ? r.Fixed_Label : Lang_Text(r.Label_Text); }

}  // namespace

// The order of the steps counts. Rows are children of the boxes, the set-up and the connections
// look widgets up by name, and RePosition_Objects needs the buttons and the filled lists. Set_Lang
// ends with a second layout, because only then are the full label texts known.
TFParGen::TFParGen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FParGen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Build_Title();
    Build_Boxes();
    Build_Rows();
    Build_Buttons();
    Set_Up_Controls();
    Connect_Controls();
    Build_Chains();
    Set_Values(Default_Params());
    RePosition_Objects();
    Set_Lang();
    // Setting the defaults fires the change signals, which raise this flag, so it is cleared last.
    Is_Change = false;
}

// The scrolled client and the title at its head.
void TFParGen::Build_Title()
{
    Scroll = new QScrollArea(this);
    Scroll->setFrameShape(QFrame::NoFrame);
    // No horizontal bar is needed: RePosition_Objects widens the window by the width of the
    // vertical one.
    Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget hands it to the scroll area.
    Client = new QWidget;
    Scroll->setWidget(Client);
    // The client keeps the size that RePosition_Objects gives it instead of being stretched to the
    // view.
    Scroll->setWidgetResizable(false);

    L_SW_Code = new QLabel(State().SW_Code, Client);
    L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    L_SW_Code->setGeometry(16, 8, 280, 28);
    QFont big = L_SW_Code->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    L_SW_Code->setFont(big);
    L_SW_Desc = new QLabel(Client);
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    L_SW_Desc->setGeometry(16, 42, 280, 17);
}

// The boxes of the column, hidden until placed, each with its collapse and expand buttons.
void TFParGen::Build_Boxes()
{
    for (const Box_Def& b : Comm_Boxes()) {
        auto* box = new QGroupBox(Client);
        box->setObjectName(b.Name);
        box->hide();
        Boxes.insert(int(b.Id), box);
        auto* collapse = new QToolButton(box);
        // The first three characters of the box's name are dropped and replaced by the button
        // prefix.
        collapse->setObjectName(QStringLiteral("Btn_") + b.Name.mid(3) + QStringLiteral("_Collapse"));
        collapse->setText(QStringLiteral("-"));
        auto* expand = new QToolButton(box);
        expand->setObjectName(QStringLiteral("Btn_") + b.Name.mid(3) + QStringLiteral("_Expande"));
        expand->setText(QStringLiteral("+"));
        for (QToolButton* t : {collapse, expand}) {
            // Both buttons share one place; RePosition_Objects shows the one that fits the state
            // of the box.
            t->setGeometry(280, 10, 11, 11);
            t->setFocusPolicy(Qt::NoFocus);
        }
        expand->hide();
        Box_Buttons.insert(int(b.Id), {collapse, expand});
    }
}

// OK and Cancel stand below the box column, outside its scrolling.
void TFParGen::Build_Buttons()
{
    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press one of them.
    Btn_OK->setAutoDefault(false);
    Btn_Cancel->setAutoDefault(false);
}

// The lists, lengths, hidden passwords and fixed disabling of the controls.
void TFParGen::Set_Up_Controls()
{
    const int pt = Product_Type();
    // A key whose control no row creates gives only a warning; the dialog still opens and the
    // mismatch between the two tables shows in the log.
    for (const ParGen_Key& k : ParGen_Key_Table())
        if (!Controls.contains(k.Control))
            qWarning("Set Communication: no control %s", qPrintable(k.Control));
    // Combo_Entries is empty for a control that is no list, so it can be asked about each input
    // without looking at the row kind.
    for (const Row_Widgets& r : Rows)
        for (const QString& c : r.Def->Controls)
            if (const QStringList entries = Combo_Entries(c, pt); !entries.isEmpty())
                Fill_Combo(c, entries);
    // The limit also holds for text set by the program: a longer stored value is cut when
    // Set_Values puts it in.
    for (const auto& l : Edit_Limits)
        static_cast<QLineEdit*>(Control(QLatin1String(l.Control)))->setMaxLength(l.Length);
    for (const char* c : {"E_PROFI_SNMP_Auth_Pass", "E_PROFI_SNMP_Priv_Pass"})
        static_cast<QLineEdit*>(Control(QLatin1String(c)))->setEchoMode(QLineEdit::Password);
    // Disabled inputs still receive values in Set_Values and are still read by Values, so what
    // they hold is kept on saving.
    for (const char* c : Always_Disabled)
        Control(QLatin1String(c))->setEnabled(false);
    Control(QStringLiteral("CB_BACnet_Type"))->setEnabled(pt != PT_MBus_BACnet_Customer);
}

void TFParGen::Connect_Controls()
{
    for (const Box_Def& b : Comm_Boxes()) {
        const Comm_Box id = b.Id;
        const auto [collapse, expand] = Box_Buttons.value(int(id));
        // The handler only records the new state in Expanded and lets the layout follow from it.
        // Is_Change stays as it is, because no parameter has altered.
        connect(collapse, &QToolButton::clicked, this, [this, id] {
            Expanded.Collapse(id);
            RePosition_Objects();
        });
        connect(expand, &QToolButton::clicked, this, [this, id] {
            Expanded.Expand(id);
            RePosition_Objects();
        });
    }
    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OK_Click);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFParGen::Btn_Cancel_Click);
    // The PROFINET name of station is kept in lower case as it is typed.
    auto* profinet_name = static_cast<QLineEdit*>(Control(QStringLiteral("E_PROFINET_Name")));
    // textEdited fires for typing but not for setText, so the correction below does not call this
    // handler again.
    connect(profinet_name, &QLineEdit::textEdited, this, [profinet_name](const QString& t) {
        if (t != t.toLower()) {
            // setText moves the cursor to the end, so its place is put back. Typing "B" inside
            // "ac" gives "aBc" with the cursor at 2; it becomes "abc" with the cursor still at 2.
            const int pos = profinet_name->cursorPosition();
            profinet_name->setText(t.toLower());
            profinet_name->setCursorPosition(pos);
        }
    });
}

void TFParGen::Build_Rows()
{
    for (const Row_Def& r : Comm_Rows()) {
        QGroupBox* box = Boxes.value(int(r.Box));
        // Def keeps the address of the table row, and RePosition_Objects finds the row's place by
        // comparing that address. Labels and Inputs are filled in order of creation, and Place_Row
        // and Set_Lang pick them by position, so the order of calls in the switch must match
        // there.
        Row_Widgets w{&r, {}, {}};
        // Named by the row's key: "L_E_PORT", its second line "L_E_PORT_2",
        // the dots between octet edits "L_E_IP1_Dot1" to "L_E_IP1_Dot3".
        auto label = [&](const QString& suffix = QString()) {
            auto* l = new QLabel(box);
            l->setObjectName(QStringLiteral("L_") + r.Id + suffix);
            // A long edit's label in the SNMP box gets only 64 by 31 pixels in Place_Row and has
            // to wrap inside them.
            l->setWordWrap(r.Box == Comm_Box::SNMP);
            w.Labels << l;
            return l;
        };
        auto dots = [&] {
            for (int i = 1; i <= 3; ++i)
                label(QStringLiteral("_Dot%1").arg(i))->setText(QStringLiteral("."));
        };
        auto edit = [&](const QString& name) {
            auto* e = new QLineEdit(box);
            e->setObjectName(name);
            w.Inputs << e;
            return e;
        };
        auto combo = [&](const QString& name) {
            auto* c = new QComboBox(box);
            c->setObjectName(name);
            w.Inputs << c;
            return c;
        };
        auto check = [&](const QString& name) {
            auto* c = new QCheckBox(box);
            c->setObjectName(name);
            w.Inputs << c;
            return c;
        };
        switch (r.Kind) {
        case Row_Kind::Edit:
        case Row_Kind::Long_Edit:
            label();
            edit(r.Controls[0]);
            break;
        case Row_Kind::Two_Line_Edit:
            label();
            label(QStringLiteral("_2"));
            edit(r.Controls[0]);
            break;
        case Row_Kind::Combo:
            label();
            combo(r.Controls[0]);
            break;
        case Row_Kind::Check:
            check(r.Controls[0]);
            break;
        case Row_Kind::Check_Edit:
            check(r.Controls[0]);
            edit(r.Controls[1]);
            break;
        case Row_Kind::Check_Combo:
            check(r.Controls[0]);
            combo(r.Controls[1]);
            break;
        case Row_Kind::Address:
            label();
            for (const QString& c : r.Controls)
                edit(c);
            dots();
            break;
        case Row_Kind::Gateway:
            // The first control is the tick box and the rest are the octets, so the octets start
            // at input 1. The row has no caption label; its labels are just the three dots.
            check(r.Controls[0]);
            for (const QString& c : r.Controls.mid(1))
                edit(c);
            dots();
            break;
        case Row_Kind::Versions:
            label();
            for (const QString& c : r.Controls)
                check(c);
            break;
        }
        for (QWidget* input : w.Inputs) {
            // Names must be unique over all rows, as a second widget of the same name would
            // replace the first in the map.
            Controls.insert(input->objectName(), input);
            // textChanged and toggled also fire when the program sets a value, which is why
            // Set_Values raises Loading; activated fires only when the user picks an entry.
            if (auto* e = qobject_cast<QLineEdit*>(input))
                connect(e, &QLineEdit::textChanged, this, [this, e] { On_Change(e); });
            else if (auto* c = qobject_cast<QComboBox*>(input))
                connect(c, &QComboBox::activated, this, [this, c] { On_Change(c); });
            else if (auto* c = qobject_cast<QCheckBox*>(input))
                connect(c, &QCheckBox::toggled, this, [this, c](bool on) { On_Click(c, on); });
        }
        Rows << w;
        // Place_Row reads the row by index, so it must already be in Rows. The table's Top is a
        // first place only; the layout moves the rows it shows.
        Place_Row(int(Rows.size()) - 1, r.Top);
    }
}

// For a row with an edit or a list, top is the upper edge of the input within the box, and the
// label is set around it. A gateway differs: its tick box stands at top and the octets 20 pixels
// lower.
void TFParGen::Place_Row(int index, int top)
{
    const Row_Widgets& w = Rows[index];
    const QList<QWidget*>& in = w.Inputs;
    const QList<QWidget*>& lb = w.Labels;
    switch (w.Def->Kind) {
    case Row_Kind::Edit:
        Place_Beside(lb[0], in[0], QRect(16, top + 3, 130, 17), QRect(148, top, 132, 21));
        break;
    case Row_Kind::Long_Edit:
        // The SNMP rows stand too close for a label above the edit.
        if (w.Def->Box == Comm_Box::SNMP)
            lb[0]->setGeometry(16, top - 5, 64, 31);
        else
            lb[0]->setGeometry(16, top - 15, 264, 14);
        in[0]->setGeometry(82, top, 198, 21);
        break;
    case Row_Kind::Two_Line_Edit:
        lb[0]->setGeometry(16, top - 15, 264, 14);
        // Only the second line shares its row with the edit and may need breaking; the first has
        // the full width above.
        Place_Beside(lb[1], in[0], QRect(16, top + 3, 130, 17), QRect(148, top, 132, 21));
        break;
    case Row_Kind::Combo:
        Place_Beside(lb[0], in[0], QRect(16, top + 3, 130, 17), QRect(148, top, 132, 22));
        break;
    case Row_Kind::Check:
        in[0]->setGeometry(16, top, 264, 17);
        break;
    case Row_Kind::Check_Edit:
    case Row_Kind::Check_Combo:
        Place_Beside(in[0], in[1], QRect(16, top + 2, 130, 17),
                     QRect(148, top, 132, w.Def->Kind == Row_Kind::Check_Edit ? 21 : 22));
        break;
    case Row_Kind::Address:
    case Row_Kind::Gateway: {
        const bool gateway = w.Def->Kind == Row_Kind::Gateway;
        const int edits_top = gateway ? top + 20 : top;
        if (gateway)
            in[0]->setGeometry(16, top, 264, 17);
        else
            lb[0]->setGeometry(16, top - 17, 264, 15);
        // A gateway has a tick box before its octets, an address has a caption before its dots, so
        // the two lists are offset in opposite ways. Octets 60 wide stand at 16, 82, 148 and 214,
        // and the dots fill the gaps at 77, 143 and 209.
        const int first = gateway ? 1 : 0;
        for (int n = 0; n < 4; ++n)
            in[first + n]->setGeometry(16 + 66 * n, edits_top, 60, 21);
        for (int n = 0; n < 3; ++n)
            lb[(gateway ? 0 : 1) + n]->setGeometry(77 + 66 * n, edits_top + 4, 5, 17);
        break;
    }
    case Row_Kind::Versions:
        lb[0]->setGeometry(16, top, 64, 17);
        // A versions row needs three controls here and three entries in More_Texts for Set_Lang.
        for (int n = 0; n < 3; ++n)
            in[n]->setGeometry(82 + 66 * n, top, 60, 17);
        break;
    }
}

// Breaks or widens a label that is too long for its column and gives the input the rest of the
// row. It starts from Full_Texts and not from the widget's own text, which an earlier layout may
// already have broken.
void TFParGen::Place_Beside(QWidget* label, QWidget* input, const QRect& label_place, const QRect& input_place)
{
    // Inputs keep room for their values; a label never takes more of the row.
    constexpr int least_input = 60;
    auto* check = qobject_cast<QCheckBox*>(label);
    int indicator = 0;
    if (check) {
        QStyleOptionButton o;
        o.initFrom(check);
        o.rect = QRect(QPoint(), label_place.size());
        // The part of the width that the tick mark and its spacing take, as the current style
        // draws them; the text has only the remainder.
        indicator =
            label_place.width() - check->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, check).width();
    }
    const QFontMetrics metrics = label->fontMetrics();
    // The widest a label may become while the input keeps 60 pixels and a gap of 2. For a label at
    // 16 and an input from 148 to 280 that is 280 - 60 - 2 - 16 = 202.
    const int widest = input_place.right() + 1 - least_input - 2 - label_place.left();
    const Column_Fit fit =
        Fit_Column(metrics, Full_Texts.value(label), label_place.width() - indicator, widest - indicator, 2);
    if (check)
        check->setText(fit.Text);
    else if (auto* l = qobject_cast<QLabel*>(label))
        l->setText(fit.Text);
    // Setting the standard places again also undoes a widening left from an earlier, longer text.
    if (fit.Lines == 1) {
        label->setGeometry(label_place);
        input->setGeometry(input_place);
        return;
    }
    // Two lines, centred on the input; a wider column narrows the input from the left.
    const int width = std::max(label_place.width(), fit.Width + indicator);
    const int height = std::max(label_place.height(), fit.Lines * metrics.lineSpacing() + (check ? 2 : 0));
    // An input at 40 with height 21 has its centre at 50, so a label 32 high starts at 34.
    const int centre = input_place.top() + input_place.height() / 2;
    label->setGeometry(label_place.left(), centre - height / 2, width, height);
    // The right edge stays put and the input never starts left of its standard place. A label 160
    // wide at 16 gives max(148, 178) = 178, which leaves an input of 102 up to 280.
    const int left = std::max(input_place.left(), label_place.left() + width + 2);
    input->setGeometry(left, input_place.top(), input_place.right() + 1 - left, input_place.height());
}

// Replaces the entries and selects the first one. An earlier choice is lost, so a stored value has
// to be set after the list is filled. A control that is no list is left alone.
void TFParGen::Fill_Combo(const QString& control, const QStringList& entries)
{
    auto* c = qobject_cast<QComboBox*>(Control(control));
    if (!c)
        return;
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(entries);
    c->setCurrentIndex(0);
}

void TFParGen::Build_Chains()
{
    const int pt = Product_Type();
    for (const auto& cb : Chain_Boxes) {
        if (!cb.Types.Empty() && !cb.Types.Has(pt))
            continue;
        // The octets are strung together in table order, so the dot leads from the last octet of
        // one address to the first of the next. A gateway's tick box is left out by mid(1).
        QStringList chain;
        for (const Row_Def& r : Comm_Rows())
            if (r.Box == cb.Box && (r.Kind == Row_Kind::Address || r.Kind == Row_Kind::Gateway))
                chain << (r.Kind == Row_Kind::Gateway ? r.Controls.mid(1) : r.Controls);
        Chains << chain;
    }
    // Every address edit swallows the dot, also outside an active chain.
    for (const Row_Widgets& r : Rows)
        if (r.Def->Kind == Row_Kind::Address || r.Def->Kind == Row_Kind::Gateway)
            for (QWidget* in : r.Inputs)
                if (qobject_cast<QLineEdit*>(in))
                    in->installEventFilter(this);
}

bool TFParGen::eventFilter(QObject* watched, QEvent* event)
{
    // Compares the text and not the key code, so any key that types a dot counts. The cast below
    // holds because the filter is installed on line edits only.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String(".")) {
        Dot_Key(static_cast<QWidget*>(watched));
        // The dot is swallowed even when Dot_Key finds nowhere to go, so it never lands in an
        // octet.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Moves the focus one octet along the chain that holds the edit. Only the direct neighbour is
// tried: if it is hidden or disabled the focus stays, with no search further on.
bool TFParGen::Dot_Key(QWidget* edit)
{
    for (const QStringList& chain : Chains) {
        const qsizetype i = chain.indexOf(edit->objectName());
        // Passes over chains without this edit and the end of a chain: in one of 12 octets, index
        // 11 has no successor.
        if (i < 0 || i + 1 >= chain.size())
            continue;
        auto* next = qobject_cast<QLineEdit*>(Control(chain[i + 1]));
        if (next && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            // With the old octet selected, the next digit typed replaces it.
            next->selectAll();
            return true;
        }
    }
    return false;
}

Comm_Params TFParGen::Values() const
{
    // Takes in hidden and disabled controls too, so parameters of collapsed or unused boxes are
    // not lost on saving.
    Comm_Params v;
    for (auto it = Controls.begin(); it != Controls.end(); ++it) {
        if (auto* e = qobject_cast<QLineEdit*>(it.value()))
            v.Set_Text(it.key(), e->text());
        else if (auto* c = qobject_cast<QComboBox*>(it.value()))
            v.Set_Index(it.key(), c->currentIndex());
        else if (auto* c = qobject_cast<QCheckBox*>(it.value()))
            v.Set_Flag(it.key(), c->isChecked());
    }
    return v;
}

// Sets only the controls named in values; others keep their contents, and a key without a widget
// is passed over.
void TFParGen::Set_Values(const Comm_Params& values)
{
    // While this is set, On_Change and On_Click neither lay out the form nor recalculate the
    // output bytes, which would otherwise work on half-loaded values and could overwrite the
    // loaded byte count.
    Loading = true;
    for (auto it = values.All().begin(); it != values.All().end(); ++it) {
        QWidget* w = Control(it.key());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(it.value());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(values.Index(it.key()));
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(values.Flag(it.key()));
    }
    // On_Click returns early during loading, so the byte count is enabled or disabled here to
    // match the loaded flag.
    Control(QStringLiteral("E_B_OUT_PROFINET"))
        ->setEnabled(!values.Flag(QStringLiteral("CB_PROFINET_Auto_Calc_Bytes")));
    Loading = false;
}

void TFParGen::On_Change(QObject* sender)
{
    // Raised even during loading, so a caller of Set_Values has to clear it afterwards, as the
    // constructor and Form_Show do.
    Is_Change = true;
    if (Loading)
        return;
    for (const char* c : Layout_Lists)
        if (sender->objectName() == QLatin1String(c))
            RePosition_Objects();
}

void TFParGen::On_Click(QObject* sender, bool checked)
{
    Is_Change = true;
    if (Loading)
        return;
    if (sender->objectName() == QLatin1String("CB_PROFINET_Auto_Calc_Bytes")) {
        Comm_Params v = Values();
        // Runs for ticking and unticking alike. It works on a copy of the form's values, of which
        // only the output byte count is written back; that field is open to typing while the
        // automatic count is off.
        Auto_Calc_Changed(State(), State().Template_Dir, v, checked);
        static_cast<QLineEdit*>(Control(QStringLiteral("E_B_OUT_PROFINET")))
            ->setText(v.Text(QStringLiteral("E_B_OUT_PROFINET")));
        Control(QStringLiteral("E_B_OUT_PROFINET"))->setEnabled(!checked);
    } else if (sender->objectName() == QLatin1String("CB_PROFI_SNMP_Ver3")) {
        RePosition_Objects();
    }
}

QToolButton* TFParGen::Collapse_Button(Comm_Box box) const { return Box_Buttons.value(int(box)).first; }
QToolButton* TFParGen::Expand_Button(Comm_Box box) const { return Box_Buttons.value(int(box)).second; }

// Lays out the whole form from the live controls and the expanded boxes. It has to run after any
// change of these, of the language or of the screen area; no input value changes, so it can be
// repeated freely.
void TFParGen::RePosition_Objects()
{
    const auto index = [this](const char* c) {
        return static_cast<QComboBox*>(Control(QLatin1String(c)))->currentIndex();
    };
    Layout_Choices choices;
    choices.BACnet_Type = index("CB_BACnet_Type");
    choices.Wire_Present = index("CB_SD_Wire_Present_MBus");
    choices.SNMP_V3 = static_cast<QCheckBox*>(Control(QStringLiteral("CB_PROFI_SNMP_Ver3")))->isChecked();
    choices.Security_Level = index("CB_PROFI_SNMP_Secure_Lev");
    Layout = Compute_Layout(Product_Type(), Expanded, choices);

    for (const Box_Def& b : Comm_Boxes()) {
        QGroupBox* box = Box(b.Id);
        const Box_Place* p = Layout.Find(b.Id);
        // A box the layout leaves out is hidden together with its rows, which keep their values.
        if (!p) {
            box->hide();
            continue;
        }
        box->setGeometry(8, p->Top, 296, p->Height);
        box->setTitle(p->Caption_Text < 0 ? b.Fixed_Caption : Lang_Text(p->Caption_Text));
        Collapse_Button(b.Id)->setVisible(p->Expanded);
        Expand_Button(b.Id)->setVisible(!p->Expanded);
        for (int i = 0; i < Rows.size(); ++i) {
            if (Rows[i].Def->Box != b.Id)
                continue;
            // -1 stands for a row without a place, while 0 is a valid one. Such a row is not
            // moved; its labels and inputs are hidden together.
            int top = -1;
            for (const Row_Place& r : p->Rows)
                if (r.Row == Rows[i].Def)
                    top = r.Top;
            if (top >= 0)
                Place_Row(i, top);
            for (QWidget* w : Rows[i].Labels + Rows[i].Inputs)
                w->setVisible(top >= 0);
        }
        box->show();
    }
    // The client ends where the layout puts the buttons, since these are children of the dialog
    // and not of the scrolled part.
    Client->setFixedSize(Layout.Client_Width, Layout.Buttons_Top);

    // Taller than the screen: the box column scrolls, the buttons stay in view.
    const QRect area = Screen_Area ? *Screen_Area : Available_Area(this);
    // The screen area has to hold the title bar and frame as well, so their height is taken off
    // before fitting.
    const Comm_Window fit = Fit_Window(Layout, area.height() - Frame_Extra_Height(this));
    int width = Layout.Client_Width;
    Scroll->setVerticalScrollBarPolicy(fit.Scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The bar gets room of its own, so it does not cover the right edge of the boxes.
    if (fit.Scrolls)
        width += Scroll->verticalScrollBar()->sizeHint().width();
    Scroll->setGeometry(0, 0, width, fit.Column_Height);
    Btn_OK->setGeometry(74, fit.Column_Height, 112, 28);
    Btn_Cancel->setGeometry(192, fit.Column_Height, 112, 28);
    setFixedSize(width, fit.Height);
    // Before the dialog is shown its final position is not known; showEvent makes the correction
    // then.
    if (isVisible())
        Keep_Inside(this, area);
}

void TFParGen::Set_Screen_Area(const QRect& area)
{
    // From now on this area replaces the measured one, both in the layout and in showEvent.
    Screen_Area = area;
    RePosition_Objects();
}

void TFParGen::Set_Lang()
{
    setWindowTitle(Lang_Text(Txt::Comm_Caption));
    L_SW_Desc->setText(Lang_Text(Txt::Comm_Desc));
    Btn_OK->setText(Lang_Text(Txt::Comm_OK));
    Btn_Cancel->setText(Lang_Text(Txt::Comm_Cancel));
    // The texts in full: the layout breaks those too wide for their place.
    const auto text = [this](QWidget* w, const QString& t) {
        // Recorded in full because Place_Beside writes broken text into the widget and needs the
        // original for the next layout.
        Full_Texts.insert(w, t);
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setText(t);
    };
    for (const Row_Widgets& r : Rows) {
        const Row_Def& d = *r.Def;
        // A gateway's labels are its dots, which must not be overwritten; its text goes to the
        // tick box further down.
        if (!r.Labels.isEmpty() && d.Kind != Row_Kind::Gateway)
            text(r.Labels[0], Label_Text(d));
        if (d.Kind == Row_Kind::Two_Line_Edit)
            text(r.Labels[1], Lang_Text(d.More_Texts[0]));
        // Tested before the general case: the first input of a versions row is a tick box too and
        // would otherwise get the row's label.
        if (d.Kind == Row_Kind::Versions)
            for (int n = 0; n < 3; ++n)
                text(r.Inputs[n], Lang_Text(d.More_Texts[n]));
        else if (qobject_cast<QCheckBox*>(r.Inputs[0]))
            text(r.Inputs[0], Label_Text(d));
    }
    for (const Box_Def& b : Comm_Boxes()) {
        Collapse_Button(b.Id)->setToolTip(Lang_Text(Txt::Comm_Collapse));
        Expand_Button(b.Id)->setToolTip(Lang_Text(Txt::Comm_Expand));
    }
    // Has to come before the layout, which reads the selected entry of this list as Wire_Present.
    Fill_Combo(QStringLiteral("CB_SD_Wire_Present_MBus"),
               Combo_Entries(QStringLiteral("CB_SD_Wire_Present_MBus"), Product_Type()));
    RePosition_Objects();
}

void TFParGen::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; loading again then would throw away the user's edits.
    if (!event->spontaneous())
        Form_Show();
    QDialog::showEvent(event);
    // Laid out anew for the loaded choices after it was centred: keep it on the screen.
    Keep_Inside(this, Screen_Area ? *Screen_Area : Available_Area(this));
}

void TFParGen::Form_Show()
{
    const Comm_Show shown = Load_For_Show(State(), State().Template_Dir);
    if (!shown.Error.isEmpty())
        Ask().Error(shown.Error);  // the damaged file; its defaults are shown
    // Both are kept until OK, where Save_Comm_Params is told how the loading went.
    Loaded_Whole = shown.Loaded_Whole;
    Read_Error = shown.Error;
    // Set_Values holds back the layout and raises Is_Change, so the layout is run and the flag
    // cleared after it, in this order.
    Set_Values(shown.Values);
    RePosition_Objects();
    Is_Change = false;
    Scroll->verticalScrollBar()->setValue(0);
}

void TFParGen::Btn_OK_Click()
{
    // The form is read each time the function is called, so the values saved are those shown at
    // that moment. If the run does not succeed, the dialog stays open with the edits.
    if (!Run_Shown(
            [this](bool agreed) { return Save_Comm_Params(State(), Values(), Loaded_Whole, agreed, Read_Error); }))
        return;
    // The notices come after saving and only inform; the dialog closes whatever they say.
    if (const QStringList notices = Device_Name_Notices(Product_Type(), Values()); !notices.isEmpty())
        Ask().Information(notices.join(u'\n'));
    accept();
}

void TFParGen::Btn_Cancel_Click()
{
    // Without changes it closes at once, otherwise only after a yes. A value altered and typed
    // back still counts as a change.
    if (!Is_Change || Ask().Ask_Yes_No(Lang_Text(Txt::Exit_Without_Saving_Question)))
        reject();
}

void TFParGen::keyPressEvent(QKeyEvent* event)
{
    // Escape asks like Cancel; Enter does not press OK by itself.
    if (event->key() == Qt::Key_Escape) {
        // QDialog itself would reject on Escape at once, without looking at Is_Change.
        Btn_Cancel_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
