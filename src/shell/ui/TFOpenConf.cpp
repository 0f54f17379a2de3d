/*
 * Lists the project folders and keeps the chosen name in Name_Conf for the caller to read after
 * OK. Each show reads the folders again and pre-selects a row; from then on clicks and arrow keys
 * update the name through ListBox1Click. The dialog opens no project itself.
 */
#include "shell/ui/TFOpenConf.h"

#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/Text_Ids.h"
#include "shell/ui/Dialog_Panels.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFOpenConf::TFOpenConf(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FOpenConf"));
    setModal(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Build_Field_Dialog(this, ListBox1, true, *this);
    // The list would otherwise receive Enter first, so the filter sees the key before it.
    ListBox1->installEventFilter(this);
    // Parented to the viewport, so the text lies inside the list's frame, and the layout below
    // keeps it at the list's width.
    L_No_Conf = new QLabel(ListBox1->viewport());
    L_No_Conf->setObjectName(QStringLiteral("L_No_Conf"));
    L_No_Conf->setWordWrap(true);
    L_No_Conf->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* over = new QVBoxLayout(ListBox1->viewport());
    over->setContentsMargins(8, 8, 8, 8);
    over->addWidget(L_No_Conf);
    over->addStretch();
    L_No_Conf->hide();
    resize(377, 351);

    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemClicked, this, &TFOpenConf::ListBox1Click);
    // Covers the arrow keys; itemClicked above also reports a click on the row that is already
    // current.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    Set_Field_Dialog_Texts(this, *this,
                           {Txt::Open_Project_Caption, Txt::Open_Project_Desc, Txt::Open_Project_List_Label,
                            Txt::Open_Project_OK, Txt::Open_Project_Cancel});
}

void TFOpenConf::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

bool TFOpenConf::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Without a current row Enter gets the normal handling. Otherwise the key is used up here,
        // so that neither the list nor the dialog acts on it a second time.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ListBox1->currentItem()) {
            ListBox1Click();
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {
// What the empty list shows: where the program looks for projects and how
// one gets there (the partner edition creates none of its own).
QString No_Configuration_Text()
{
    // Native separators are for reading only; the search for projects uses Projects_Root as it is.
    const QString folder = QDir::toNativeSeparators(State().Projects_Root);
    QString text =
        QStringLiteral("No configuration found in %1.\n\nEvery configuration is a folder there. ").arg(folder);
    if (State().Product_Type == PT_BACnet_Modbus_Master_Partner)
        return text + QStringLiteral("Copy the folder of a configuration (from another computer or a backup) into "
                                     "it, then open it here.");
    return text + QStringLiteral("Create the first one with \"%1\" in the main window, or copy the folder of a "
                                 "configuration into it.")
                      .arg(Lang_Text(Txt::Step_New_Configuration));
}
}  // namespace

// Rebuilds list and choice together. With no folder found Name_Conf stays empty while OK is still
// connected to accept, so a caller has to expect an empty name.
void TFOpenConf::FormShow()
{
    Conf_List = Load_Existing_Configuration(State().Projects_Root);
    Name_Conf.clear();  // an empty list chooses nothing, not the last choice
    // Clearing and filling would emit currentRowChanged and run ListBox1Click in between; with the
    // signals blocked, Name_Conf is set by hand below.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(Conf_List);
    L_No_Conf->setText(Conf_List.isEmpty() ? No_Configuration_Text() : QString());
    L_No_Conf->setVisible(Conf_List.isEmpty());
    const int found = Search_Open_Conf(Conf_List, Open_Project_Folder_Name(State(), State().Projects_Root));
    // The open project's row if it is listed, else the first: with three folders and found = -1
    // row 0 is chosen, with no folders -1, which selects nothing.
    const int chosen = found >= 0 ? found : (Conf_List.isEmpty() ? -1 : 0);
    if (chosen >= 0) {
        ListBox1->setCurrentRow(chosen);
        Name_Conf = Conf_List[chosen];
    }
}

void TFOpenConf::ListBox1Click()
{
    // Without a current item the last name is kept.
    if (const QListWidgetItem* item = ListBox1->currentItem())
        Name_Conf = item->text();
}
