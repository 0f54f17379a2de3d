/*
 * Lets the user enter a start register for each meter before a scan result is saved. The caller
 * puts one row per meter into the grid with Fill, runs the dialog, and reads the registers and the
 * two check boxes after it was accepted. Row order is the only link between a register and its
 * meter, so the rows must stay in the order in which Fill received them.
 */
#include "scan/ui/TFModbusStartAdd_SD.h"
#include "scan/ui/Scan_Widgets.h"

#include "scan/Scan_View.h"
#include "shell/Lang_Texts.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int Initial_Start_Rows = 30;
}  // namespace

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
    // This has to run before the lines below: Label1, Btn_OK and Btn_Cancel come from the
    // Field_Dialog_Widgets base, which is handed over here as *this.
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
    Set_Field_Dialog_Texts(this, *this,
                           {Txt::Start_Rows_Caption, Txt::Start_Rows_Desc, Txt::Start_Rows_Desc, Txt::Start_Rows_OK,
                            Txt::Start_Rows_Cancel});
    CB_En_NodeState->setText(Lang_Text(Txt::Start_Rows_Node_State));
    CB_En_IndNum->setText(Lang_Text(Txt::Start_Rows_Ident_Number));
    sga->setHorizontalHeaderLabels({Lang_Text(Txt::Start_Rows_MBus_ID), Lang_Text(Txt::Start_Rows_Start_Address)});
}

// Replaces the whole content: the row count follows the list, and registers typed before go back
// to "1". The first column loses its editable flag, so only the register can be changed; setItem
// gives the grid ownership of the items and deletes those they replace.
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

// Collects the second column of all rows and has Check_Start_Rows judge them together, so one
// refused row keeps the dialog open. A cell without an item counts as an empty text.
bool TFModbusStartAdd_SD::Check_Data()
{
    QStringList rows;
    for (int r = 0; r < sga->rowCount(); ++r)
        rows << (sga->item(r, 1) ? sga->item(r, 1)->text() : QString());
    if (const Outcome checked = Check_Start_Rows(rows); !checked.Ok()) {
        Ask().Error(checked.Text);
        return false;
    }
    return true;
}

void TFModbusStartAdd_SD::Btn_OKClick()
{
    if (Check_Data())
        accept();
}

// Returns one number per grid row, in row order, so entry 0 belongs to the first id given to Fill.
// It does not check again, and it also works on a dialog that was never shown, where it reads the
// initial rows.
QList<int32_t> TFModbusStartAdd_SD::Start_Registers() const
{
    QList<int32_t> starts;
    for (int r = 0; r < sga->rowCount(); ++r)
        starts << Start_Row_Value(sga->item(r, 1) ? sga->item(r, 1)->text() : QString());
    return starts;
}

bool TFModbusStartAdd_SD::En_NodeState() const { return CB_En_NodeState->isChecked(); }
bool TFModbusStartAdd_SD::En_IdeNum() const { return CB_En_IndNum->isChecked(); }
