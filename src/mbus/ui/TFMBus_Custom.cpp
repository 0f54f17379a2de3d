/*
 * Lays out a modal dialog with a template picker and device list on the left, a five-column table
 * beside them and a row of buttons below. The constructor creates the widgets in code and connects
 * Cancel to reject. Each resize goes through resizeEvent to ACGResize, which shares the table's
 * free width between its last two columns.
 */
#include "mbus/ui/TFMBus_Custom.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFMBus_Custom::TFMBus_Custom(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FMBus_Custom"));
    setWindowTitle(QStringLiteral("FMBus_Custom"));
    setModal(true);
    resize(800, 480);
    auto* layout = new QVBoxLayout(this);

    auto* titles = new QHBoxLayout;
    titles->addWidget(new QLabel(QStringLiteral("M-Bus Network"), this));
    L_MBus_NumByte = new QLabel(QStringLiteral("Bytes Used : 0"), this);
    L_MBus_NumByte->setObjectName(QStringLiteral("L_MBus_NumByte"));
    L_MBus_NumByte->setVisible(false);
    titles->addWidget(L_MBus_NumByte);
    titles->addStretch(1);
    layout->addLayout(titles);

    auto* middle = new QHBoxLayout;
    PList_Device = new QFrame(this);
    PList_Device->setObjectName(QStringLiteral("PList_Device"));
    auto* left = new QVBoxLayout(PList_Device);
    left->addWidget(new QLabel(QStringLiteral("Add Template"), PList_Device));
    CB_Add_Template = new QComboBox(PList_Device);
    CB_Add_Template->setObjectName(QStringLiteral("CB_Add_Template"));
    left->addWidget(CB_Add_Template);
    Btn_Add_Template = new QPushButton(QStringLiteral("Add"), PList_Device);  // does nothing
    Btn_Add_Template->setObjectName(QStringLiteral("Btn_Add_Template"));
    left->addWidget(Btn_Add_Template);
    left->addWidget(new QLabel(QStringLiteral("List of Devices"), PList_Device));
    LB = new QListWidget(PList_Device);
    LB->setObjectName(QStringLiteral("LB"));
    left->addWidget(LB, 1);
    middle->addWidget(PList_Device);

    // Starts without rows. The column order matters to ACGResize, which keeps columns 0 to 2 as
    // they are and widens 3 and 4.
    ACG = new QTableWidget(0, 5, this);
    ACG->setObjectName(QStringLiteral("ACG"));
    ACG->setHorizontalHeaderLabels({QStringLiteral("N"), QStringLiteral("Frame"), QStringLiteral("Position"),
                                    QStringLiteral("Object Name"), QStringLiteral("Description")});
    ACG->verticalHeader()->setVisible(false);
    middle->addWidget(ACG, 1);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    Btn_OK = new QPushButton(QStringLiteral("OK"), this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Import_Network = new QPushButton(QStringLiteral("Import Network"), this);  // no handler
    Btn_Import_Network->setObjectName(QStringLiteral("Btn_Import_Network"));
    buttons->addWidget(Btn_Import_Network);
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    layout->addLayout(buttons);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Splits the width left by the first three columns equally between the last two, holding back 4
// pixels. With fixed at 300 and a viewport of 700, each gets (700 - 300 - 4) / 2 = 198.
void TFMBus_Custom::ACGResize()
{
    const int fixed = ACG->columnWidth(0) + ACG->columnWidth(1) + ACG->columnWidth(2);
    const int client = ACG->viewport()->width();
    // Too narrow a table keeps its present widths. The smallest width that passes leaves 165
    // pixels, so the two columns are never set below (165 - 4) / 2 = 80.
    if (fixed + 164 >= client)
        return;
    const int width = (client - fixed - 4) / 2;
    ACG->setColumnWidth(3, width);
    ACG->setColumnWidth(4, width);
}

// The resize call in the constructor acts on a hidden window, so its event arrives when the dialog
// is shown, by which time ACG exists.
void TFMBus_Custom::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ACGResize();
}
