#include "scan/ui/TFScanModbusStart.h"

#include "scan/Scan_View.h"
#include "shell/Lang_Texts.h"
#include "shell/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFScanModbusStart::TFScanModbusStart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FScanModbusStart"));
    setModal(true);
    E_StartModAdd = new QLineEdit(this);
    E_StartModAdd->setObjectName(QStringLiteral("E_StartModAdd"));
    E_StartModAdd->setText(QStringLiteral("1"));
    Build_Field_Dialog(this, E_StartModAdd, false, *this);
    resize(331, 162);
    connect(Btn_OK, &QPushButton::clicked, this, &TFScanModbusStart::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFScanModbusStart::Set_Lang()
{
    Set_Field_Dialog_Texts(this, *this, {1800, 1802, 1803, 1804, 1805});
    L_SW_Code->setText(Lang_Text(1801).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void TFScanModbusStart::Btn_OKClick()
{
    const std::optional<int> start = Start_Register_Of(E_StartModAdd->text());
    if (!start) {
        Ask().Error(Lang_Text(1806));
        return;
    }
    StartModAdd = *start;
    accept();
}
