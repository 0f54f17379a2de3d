#include "shell/ui/TFOpenConf.h"

#include "shell/Program_State.h"
#include "shell/Projects.h"
#include "shell/ui/Dialog_Panels.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TFOpenConf::TFOpenConf(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FOpenConf"));
    setModal(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Build_Field_Dialog(this, ListBox1, true, *this);
    resize(377, 351);

    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemClicked, this, &TFOpenConf::ListBox1Click);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    Set_Lang();
}

void TFOpenConf::Set_Lang() { Set_Field_Dialog_Texts(this, *this, {33, 34, 35, 36, 37}); }

void TFOpenConf::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFOpenConf::FormShow()
{
    Conf_List = Load_Existing_Configuration(State().Projects_Root);
    Name_Conf.clear();  // an empty list chooses nothing, not the last choice
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(Conf_List);
    const int found = Search_Open_Conf(Conf_List, Open_Project_Folder_Name(State(), State().Projects_Root));
    const int chosen = found >= 0 ? found : (Conf_List.isEmpty() ? -1 : 0);
    if (chosen >= 0) {
        ListBox1->setCurrentRow(chosen);
        Name_Conf = Conf_List[chosen];
    }
}

void TFOpenConf::ListBox1Click()
{
    if (const QListWidgetItem* item = ListBox1->currentItem())
        Name_Conf = item->text();
}
