#include "shell/ui/TFOpenConf.h"

#include "shell/Lang_Texts.h"
#include "shell/Projects.h"
#include "shell/ui/Dialog_Panels.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TFOpenConf::TFOpenConf(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FOpenConf"));
    setModal(true);
    const Title_Panel title = Make_Title_Panel(this);
    P_Title = title.P_Title;
    L_SW_Code = title.L_SW_Code;
    L_SW_Desc = title.L_SW_Desc;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    const Button_Panel buttons = Make_Button_Panel(this);
    P_Button = buttons.P_Button;
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;

    Lay_Out_Dialog(this, title, Label1, ListBox1, true, buttons);
    resize(377, 351);

    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemClicked, this, &TFOpenConf::ListBox1Click);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(Lang_Text(33));
    L_SW_Desc->setText(Lang_Text(34));
    Label1->setText(Lang_Text(35));
    Btn_OK->setText(Lang_Text(36));
    Btn_Cancel->setText(Lang_Text(37));
}

void TFOpenConf::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFOpenConf::FormShow()
{
    Conf_List = Load_Existing_Configuration();
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(Conf_List);
    const int found = Search_Open_Conf(Conf_List, Open_Project_Folder_Name());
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
