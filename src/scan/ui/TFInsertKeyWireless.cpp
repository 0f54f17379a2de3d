/*
 * Asks for the key of a wireless meter in a small frameless modal dialog. Each showing starts with
 * an empty field, typing is turned to upper case, and OK or Return closes the dialog only when
 * Check_Data accepts the text. The caller then fetches the bytes with Take_Key, once, because that
 * call also empties the field.
 */
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/Scan_Widgets.h"

#include "scan/Scan_View.h"
#include "shell/Lang_Texts.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {
// Upper case as typed; the key field takes nothing else.
class Upper_Case_Validator final : public QValidator {
public:
    using QValidator::QValidator;
    // Acceptable is returned for every text, so a wrong character is not stopped while typing;
    // Check_Data judges the whole text later. QLineEdit also emits returnPressed only for
    // acceptable input, which keeps Return working on a half-typed key and lets the user see the
    // reason for the refusal.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
}  // namespace

TFInsertKeyWireless::TFInsertKeyWireless(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FInsertKeyWireless"));
    setModal(true);
    auto* frame = Make<QFrame>(this, "Panel1");
    frame->setFrameShape(QFrame::Box);
    Label1 = Make<QLabel>(frame, "Label1");
    E_Key = Make<QLineEdit>(frame, "E_Key");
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
    connect(E_Key, &QLineEdit::returnPressed, this, &TFInsertKeyWireless::Btn_OKClick);
    Set_Lang();
}

void TFInsertKeyWireless::Set_Lang()
{
    Label1->setText(Lang_Text(Txt::Key_Label));
    Btn_OK->setText(Lang_Text(Txt::Key_OK));
    Btn_Cancel->setText(Lang_Text(Txt::Key_Cancel));
}

void TFInsertKeyWireless::showEvent(QShowEvent* event)
{
    E_Key->clear();
    E_Key->setFocus();
    QDialog::showEvent(event);
}

bool TFInsertKeyWireless::Check_Data(const QString& key)
{
    // Check_Key_Text gives 0 for a key it accepts, otherwise the number of the text that says why
    // not.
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

std::array<uint8_t, 16> TFInsertKeyWireless::Take_Key()
{
    // The conversion has to come before the clearing, which removes the only text it can read.
    const std::array<uint8_t, 16> key = Key_Bytes_Of(E_Key->text());
    E_Key->clear();
    return key;
}
