/*
 * Asks for one start register and hands it over in StartModAdd, which changes only when the OK
 * handler gets a value from the typed text and accepts the dialog.
 */
#include "scan/ui/TFScanModbusStart.h"

#include "scan/Scan_View.h"
#include "shell/Lang_Texts.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"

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
    // Needs the edit to exist already; the buttons and labels used further down belong to the
    // Field_Dialog_Widgets base, passed as the last argument.
    Build_Field_Dialog(this, E_StartModAdd, false, *this);
    resize(331, 162);
    connect(Btn_OK, &QPushButton::clicked, this, &TFScanModbusStart::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFScanModbusStart::Set_Lang()
{
    Set_Field_Dialog_Texts(this, *this,
                           {Txt::Start_Register_Caption, Txt::Start_Register_Desc, Txt::Start_Register_Label,
                            Txt::Start_Register_OK, Txt::Start_Register_Cancel});
    L_SW_Code->setText(Lang_Text(Txt::Start_Register_Code).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void TFScanModbusStart::Btn_OKClick()
{
    const std::optional<int> start = Start_Register_Of(E_StartModAdd->text());
    // Without a value the dialog stays open and StartModAdd keeps what it had.
    if (!start) {
        Ask().Error(Lang_Text(Txt::Start_Register_Range_Error));
        return;
    }
    StartModAdd = *start;
    accept();
}
