/*
 * Three modal dialogs of the scan: one takes a wireless meter's key, one a single start register,
 * one a start register for each meter. In each, OK checks the typed text and calls accept only
 * when it passes; a refused text brings an error message and leaves the dialog open. The result is
 * then fetched through Take_Key, StartModAdd or Start_Registers. Each constructor calls Set_Lang
 * last, because it writes into widgets that must exist by then.
 */
#include "scan/ui/Scan_Small_Dialogs.h"
#include "scan/ui/Scan_Widgets.h"

#include "scan/Scan_View.h"
#include "shell/Lang_Texts.h"
#include "shell/Prompts.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Upper case as typed; the key field takes nothing else.
class Upper_Case_Validator final : public QValidator {
public:
    using QValidator::QValidator;
    // The input is a reference, so the upper-case text replaces what was typed. No character is
    // turned away here; judging the text is left to Check_Data at OK.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

constexpr int Initial_Start_Rows = 30;
}  // namespace

TFInsertKeyWireless::TFInsertKeyWireless(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FInsertKeyWireless"));
    setModal(true);
    auto* frame = Make<QFrame>(this, "Panel1");
    frame->setFrameShape(QFrame::Box);
    Label1 = Make<QLabel>(frame, "Label1");
    E_Key = Make<QLineEdit>(frame, "E_Key");
    // Two hexadecimal digits for each of the key's 16 bytes.
    E_Key->setMaxLength(32);
    E_Key->setValidator(new Upper_Case_Validator(E_Key));
    Btn_OK = Make<QPushButton>(frame, "Btn_OK");
    Btn_Cancel = Make<QPushButton>(frame, "Btn_Cancel");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(Label1);
    row->addWidget(E_Key, 1);
    row->addWidget(Btn_OK);
    row->addWidget(Btn_Cancel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    resize(481, 47);
    connect(Btn_OK, &QPushButton::clicked, this, &TFInsertKeyWireless::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // QLineEdit emits returnPressed only while its validator accepts the text, which this one does
    // for any input, so Return gets the same check as the OK button.
    connect(E_Key, &QLineEdit::returnPressed, this, &TFInsertKeyWireless::Btn_OKClick);
    Set_Lang();
}

void TFInsertKeyWireless::Set_Lang()
{
    Label1->setText(Lang_Text(1700));
    Btn_OK->setText(Lang_Text(1701));
    Btn_Cancel->setText(Lang_Text(1702));
}

void TFInsertKeyWireless::showEvent(QShowEvent* event)
{
    E_Key->clear();
    E_Key->setFocus();
    QDialog::showEvent(event);
}

bool TFInsertKeyWireless::Check_Data(const QString& key)
{
    // Check_Key_Text gives 0 for a key that may be used, otherwise the number of the language text
    // saying why not.
    if (const int refused = Check_Key_Text(key)) {
        Ask().Error(Lang_Text(refused));
        return false;
    }
    return true;
}

void TFInsertKeyWireless::Btn_OKClick()
{
    if (Check_Data(E_Key->text()))
        accept();
}

// Call it once after the dialog was accepted and before it is shown again: the bytes are read
// first, then the field is cleared, so a second call would find no key.
std::array<uint8_t, 16> TFInsertKeyWireless::Take_Key()
{
    const std::array<uint8_t, 16> key = Key_Bytes_Of(E_Key->text());
    E_Key->clear();
    return key;
}

TFScanModbusStart::TFScanModbusStart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FScanModbusStart"));
    setModal(true);
    E_StartModAdd = new QLineEdit(this);
    E_StartModAdd->setObjectName(QStringLiteral("E_StartModAdd"));
    E_StartModAdd->setText(QStringLiteral("1"));
    // This constructor makes no buttons of its own; the connects below need the ones this call
    // sets up, so it must run before them.
    Build_Field_Dialog(this, E_StartModAdd, false, *this);
    resize(331, 162);
    connect(Btn_OK, &QPushButton::clicked, this, &TFScanModbusStart::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFScanModbusStart::Set_Lang()
{
    Set_Field_Dialog_Texts(this, *this, {1800, 1802, 1803, 1804, 1805});
    // In texts with mnemonics Qt writes a literal ampersand as two; here "A && B" becomes "A & B".
    L_SW_Code->setText(Lang_Text(1801).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void TFScanModbusStart::Btn_OKClick()
{
    const std::optional<int> start = Start_Register_Of(E_StartModAdd->text());
    if (!start) {
        Ask().Error(Lang_Text(1806));
        return;
    }
    // Set only for a valid text, so after a refusal or Cancel it still holds the last accepted
    // value, 1 at first.
    StartModAdd = *start;
    accept();
}

TFModbusStartAdd_SD::TFModbusStartAdd_SD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FModbusStartAdd_SD"));
    setModal(true);
    auto* body = new QWidget(this);
    CB_En_NodeState = Make<QCheckBox>(body, "CB_En_NodeState");
    CB_En_IndNum = Make<QCheckBox>(body, "CB_En_IndNum");
    sga = Make<QTableWidget>(body, "sga");
    sga->setColumnCount(2);
    sga->setColumnWidth(0, 200);
    sga->setColumnWidth(1, 200);
    sga->verticalHeader()->setVisible(false);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(CB_En_NodeState);
    boxes->addWidget(CB_En_IndNum);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes);
    layout->addWidget(sga, 1);
    Build_Field_Dialog(this, body, true, *this);
    Label1->hide();
    resize(511, 336);
    // Until a scan fills it, the grid holds rows of no meter, start register 1.
    Fill(QStringList(Initial_Start_Rows, QString()));
    connect(Btn_OK, &QPushButton::clicked, this, &TFModbusStartAdd_SD::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFModbusStartAdd_SD::Set_Lang()
{
    Set_Field_Dialog_Texts(this, *this, {2200, 2201, 2201, 2206, 2207});
    CB_En_NodeState->setText(Lang_Text(2202));
    CB_En_IndNum->setText(Lang_Text(2203));
    sga->setHorizontalHeaderLabels({Lang_Text(2204), Lang_Text(2205)});
}

// Replaces every row, so registers typed earlier go back to 1. The table owns the items and
// deletes those it replaces. Only the register column can be edited; the meter's text is
// read-only.
void TFModbusStartAdd_SD::Fill(const QStringList& meter_ids)
{
    sga->setRowCount(int(meter_ids.size()));
    for (int r = 0; r < meter_ids.size(); ++r) {
        auto* id = new QTableWidgetItem(meter_ids[r]);
        id->setFlags(id->flags() & ~Qt::ItemIsEditable);
        sga->setItem(r, 0, id);
        sga->setItem(r, 1, new QTableWidgetItem(QStringLiteral("1")));
    }
}

bool TFModbusStartAdd_SD::Check_Data()
{
    QStringList rows;
    // A cell without an item gives a null pointer and is checked as an empty text. The rows are
    // collected first because Check_Start_Rows judges them together; it returns the message
    // itself, or an empty string when all pass.
    for (int r = 0; r < sga->rowCount(); ++r)
        rows << (sga->item(r, 1) ? sga->item(r, 1)->text() : QString());
    if (const QString refused = Check_Start_Rows(rows); !refused.isEmpty()) {
        Ask().Error(refused);
        return false;
    }
    return true;
}

void TFModbusStartAdd_SD::Btn_OKClick()
{
    if (Check_Data())
        accept();
}

// Reads the grid as it stands, without running Check_Data. Entry r belongs to the meter that Fill
// put in row r, so the order of the meter list must be kept when the two are matched.
QList<int32_t> TFModbusStartAdd_SD::Start_Registers() const
{
    QList<int32_t> starts;
    for (int r = 0; r < sga->rowCount(); ++r)
        starts << Start_Row_Value(sga->item(r, 1) ? sga->item(r, 1)->text() : QString());
    return starts;
}

// Both ticks are read straight from the boxes, and Fill leaves them as they are.
bool TFModbusStartAdd_SD::En_NodeState() const { return CB_En_NodeState->isChecked(); }
bool TFModbusStartAdd_SD::En_IdeNum() const { return CB_En_IndNum->isChecked(); }
