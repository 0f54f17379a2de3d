/*
 * Asks for the middle part of the GSDML file name and puts the whole name together. The
 * constructor builds the fields and fills the two fixed labels; OK and the Return key both run
 * Btn_OKClick, which either reports a bad part and keeps the dialog open or fills Name_File_XML
 * and accepts. Cancel leaves Name_File_XML as it was, so read it after an accepted dialog.
 */
#include "exports/ui/TFProfinetFileName.h"

#include "exports/PROFINET_GSDML.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/Prompts.h"
#include "shell/Text_Ids.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLabel* Named_Label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
}  // namespace

TFProfinetFileName::TFProfinetFileName(QWidget* parent, const QDate& day)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FProfinetFileName"));
    setModal(true);
    auto* parts = new QWidget(this);
    auto* grid = new QGridLayout(parts);
    grid->setContentsMargins(0, 0, 0, 0);
    Label2 = Named_Label(parts, "Label2");
    Label4 = Named_Label(parts, "Label4");
    Label5 = Named_Label(parts, "Label5");
    L_XML_Fix1 = Named_Label(parts, "L_XML_Fix1");
    L_XML_Fix2 = Named_Label(parts, "L_XML_Fix2");
    E_XML_User = new QLineEdit(parts);
    E_XML_User->setObjectName(QStringLiteral("E_XML_User"));
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label4, 0, 1);
    grid->addWidget(Label5, 0, 2);
    grid->addWidget(L_XML_Fix1, 1, 0);
    grid->addWidget(E_XML_User, 1, 1);
    grid->addWidget(L_XML_Fix2, 1, 2);
    grid->setColumnStretch(1, 1);
    // Keep this ahead of the connects below, which use Btn_OK and Btn_Cancel.
    Build_Field_Dialog(this, parts, false, *this);
    setFixedSize(540, 205);

    // These two labels also hold data: Btn_OKClick reads the name's outer parts back from them, so
    // Set_Lang must leave them alone.
    L_XML_Fix1->setText(GSDML_Fixed_Part(State().Product_Type));
    L_XML_Fix2->setText(GSDML_Date_Part(day));

    connect(Btn_OK, &QPushButton::clicked, this, &TFProfinetFileName::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(E_XML_User, &QLineEdit::returnPressed, this, &TFProfinetFileName::Btn_OKClick);
    Set_Lang();
}

void TFProfinetFileName::Set_Lang()
{
    Set_Field_Dialog_Texts(this, *this,
                           {Txt::GSDML_Name_Caption, Txt::GSDML_Name_Desc, Txt::GSDML_Name_Label, Txt::GSDML_Name_OK,
                            Txt::GSDML_Name_Cancel});
    Label2->setText(Lang_Text(Txt::GSDML_Name_Fixed_Part));
    Label4->setText(Lang_Text(Txt::GSDML_Name_User_Part));
    Label5->setText(Lang_Text(Txt::GSDML_Name_Fixed_Date_Part));
}

void TFProfinetFileName::Btn_OKClick()
{
    const QString user = E_XML_User->text();
    if (const Outcome checked = Check_GSDML_User_Part(user); !checked.Ok()) {
        Ask().Error(checked.Text);
        return;
    }
    Name_File_XML = L_XML_Fix1->text();
    // The check lets a part of blanks through, and it adds nothing here. "abc" is joined as
    // "_abc", while "_abc" stays as typed.
    if (!user.trimmed().isEmpty())
        Name_File_XML += user.startsWith(QLatin1Char('_')) ? user : QLatin1Char('_') + user;
    Name_File_XML += L_XML_Fix2->text();
    accept();
}
