/*
 * Drives three small input dialogs through their widgets, with scripted prompts catching the error
 * messages. Each test first enters a value the dialog must refuse, checks the message, then
 * corrects it and expects OK to accept. Texts are loaded before a dialog is built, since the
 * expected messages are looked up by number.
 */
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/TFModbusStartAdd_SD.h"
#include "scan/ui/TFScanModbusStart.h"
#include "shell/Lang_Texts.h"
#include "support/Child.h"
#include "support/Scripted_Prompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

TEST(TFInsertKeyWireless, KeyIsCheckedAndNeverShownAgain)
{
    Load_Default_Texts();
    Scripted_Prompts prompts;
    TFInsertKeyWireless d;
    d.show();
    auto* key = Child<QLineEdit>(&d, "E_Key");
    key->setText("000102030405060708090a0b0c0d0e0");  // 31 characters, upper-cased as typed
    EXPECT_EQ(key->text(), "000102030405060708090A0B0C0D0E0");
    Child<QPushButton>(&d, "Btn_OK")->click();
    EXPECT_EQ(prompts.Errors, QStringList{Lang_Text(1704)});
    EXPECT_TRUE(d.isVisible());
    key->setText("000102030405060708090A0B0C0D0E0F");
    Child<QPushButton>(&d, "Btn_OK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Taking the key also empties the field, which the next line checks.
    EXPECT_EQ(d.Take_Key()[15], 0x0F);
    EXPECT_TRUE(key->text().isEmpty());

    // This text is never confirmed with OK; hiding and showing alone must clear it.
    key->setText("FFFF");
    d.hide();
    d.show();
    EXPECT_TRUE(key->text().isEmpty());
}

TEST(TFModbusStartAdd_SD, RowsAreCheckedInOrder)
{
    Load_Default_Texts();
    Scripted_Prompts prompts;
    TFModbusStartAdd_SD d;
    EXPECT_EQ(d.Start_Registers(), QList<int32_t>(30, 1));  // before the first fill
    d.Fill({"5 - 12345678", "9 - 12345699"});
    auto* grid = Child<QTableWidget>(&d, "sga");
    EXPECT_EQ(grid->item(1, 0)->text(), "9 - 12345699");
    grid->item(1, 1)->setText("60000");
    d.show();
    Child<QPushButton>(&d, "Btn_OK")->click();
    ASSERT_EQ(prompts.Errors.size(), 1);
    // The message counts rows from 1, so the bad value in grid row 1 is reported as row 2.
    EXPECT_EQ(prompts.Errors[0], Lang_Text(2208) + "2" + Lang_Text(2210));
    EXPECT_TRUE(d.isVisible());
    grid->item(1, 1)->setText("100");
    Child<QPushButton>(&d, "Btn_OK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Row 0 was not touched and keeps its start register of 1.
    EXPECT_EQ(d.Start_Registers(), (QList<int32_t>{1, 100}));
}

TEST(TFScanModbusStart, StartRegisterInRange)
{
    Load_Default_Texts();
    Scripted_Prompts prompts;
    TFScanModbusStart d;
    d.show();
    auto* field = Child<QLineEdit>(&d, "E_StartModAdd");
    // 65536 is one more than 16 bits can hold.
    field->setText("65536");
    Child<QPushButton>(&d, "Btn_OK")->click();
    EXPECT_EQ(prompts.Errors, QStringList{Lang_Text(1806)});
    field->setText("40001");
    Child<QPushButton>(&d, "Btn_OK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.StartModAdd, 40001);
}
