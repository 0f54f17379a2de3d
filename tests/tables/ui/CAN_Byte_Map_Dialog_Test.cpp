/*
 * Drives the CAN receive and send byte map dialogs with simulated keys and clicks on child widgets
 * found by name. SetUp points the program state at files in a scratch folder, the dialogs built
 * afterwards work on those, and messages and questions land in Prompts. The two dialogs differ in
 * when typed text counts: the receive dialog takes it when the edit is left, the send dialog at
 * each keystroke. Tests that use the send dialog write its frames file before building it.
 */
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "tables/ui/TF_Rec_Info.h"
#include "tables/ui/TF_Sen_Info.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CAN_Byte_Map_Dialog_Test : public ::testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;

    void SetUp() override
    {
        Reset_State(7);
        Load_Default_Texts();
        State().Set_File(Project_File::CAN_Rec_Frames, Dir.Path("CAN_Rec_Frames.xml"));
        State().Set_File(Project_File::CAN_Rec_Info, Dir.Path("CAN_Rec_Info.xml"));
        State().Set_File(Project_File::CAN_Send_Frames, Dir.Path("CAN_Send_Frames.xml"));
        State().Set_File(Project_File::CAN_Send_Info, Dir.Path("CAN_Send_Info.xml"));
        // Lengths of 3 and 8 bytes give one frame with unused bytes and one without. No info file
        // is written, so the positions start as "none".
        Dir.Write("CAN_Rec_Frames.xml", R"x(<PROFINET_to_Receive_CAN><Receive_Frames>
  <row Cob_Id="0x100" Type="2.0A (11 bits)" Dimension="3" TimeOut="0" Mnemonic=""/>
  <row Cob_Id="0x200" Type="2.0A (11 bits)" Dimension="8" TimeOut="0" Mnemonic=""/>
</Receive_Frames></PROFINET_to_Receive_CAN>)x");
    }
    // Selecting the old text makes the first key replace it. The keys arrive one by one, so a
    // dialog that listens to each sees 6, 60 and 600.
    static void Type_Into(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

}  // namespace

TEST_F(CAN_Byte_Map_Dialog_Test, A_Frame_Shows_Its_Bytes_In_Use_And_The_Others_Not_In_Use)
{
    TF_Rec_Info d;
    // isVisible() is false for children of a window not yet shown, so the label checks need this.
    d.show();
    auto* list = Child<QListWidget>(&d, "ListBox1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "0x100");
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QByteArray panel = "Panel" + QByteArray::number(n);
        EXPECT_EQ(Child<QFrame>(&d, panel.constData())->isEnabled(), n <= 3);
        // Labels 19 to 26 belong to bytes 1 to 8; with 3 bytes in the frame, Label22 is the first
        // to show.
        const QByteArray label = "Label" + QByteArray::number(n + 18);
        EXPECT_EQ(Child<QLabel>(&d, label.constData())->isVisible(), n > 3);
        const QByteArray edit = "Edit" + QByteArray::number(n);
        EXPECT_EQ(Child<QLineEdit>(&d, edit.constData())->text(), "none");
    }
    list->setCurrentRow(1);
    EXPECT_TRUE(Child<QFrame>(&d, "Panel8")->isEnabled());
}

TEST_F(CAN_Byte_Map_Dialog_Test, Typed_Positions_Are_Taken_On_Leaving_The_Edit_Refused_Ones_Told_And_OK_Saves)
{
    TF_Rec_Info d;
    d.show();
    auto* edit1 = Child<QLineEdit>(&d, "Edit1");
    // One above the highest position, 5999, which the message quotes.
    Type_Into(edit1, "6000");
    QTest::keyClick(edit1, Qt::Key_Return);  // done with the edit
    ASSERT_EQ(Prompts.Errors, QStringList{Lang_Text(592) + "5999" + Lang_Text(591)});
    Type_Into(edit1, "$10");
    QTest::keyClick(edit1, Qt::Key_Return);
    EXPECT_EQ(Prompts.Errors.size(), 1);
    QTest::mouseClick(Child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // $10 was read as hexadecimal and is stored as 16; byte 2, left at "none", is stored as 65535.
    EXPECT_TRUE(Dir.Read("CAN_Rec_Info.xml").contains(R"(<row B1="16" B2="65535")"));

    TF_Rec_Info again;
    again.show();
    EXPECT_EQ(Child<QLineEdit>(&again, "Edit1")->text(), "16");
}

TEST_F(CAN_Byte_Map_Dialog_Test, The_Send_Dialog_Takes_Every_Keystroke)
{
    Dir.Write("CAN_Send_Frames.xml", R"x(<PROFINET_to_Send_CAN><Send_Frames>
  <row Cob_Id="1" Type="2.0A (11 bits)" Dimension="2" Send_Type="" Timer_Send="0" Mnemonic=""/>
</Send_Frames></PROFINET_to_Send_CAN>)x");
    TF_Sen_Info d;
    d.show();
    auto* edit = Child<QLineEdit>(&d, "Edit1");
    Type_Into(edit, "none");  // n, no and non are no numbers
    EXPECT_EQ(Prompts.Errors.size(), 3);
    Type_Into(edit, "600");  // 6 and 60 pass on the way
    EXPECT_EQ(Prompts.Errors.size(), 3);
    // The value is already in the editor although the edit was not left.
    EXPECT_EQ(d.Editor().Shown(0, 1), "600");
}

TEST_F(CAN_Byte_Map_Dialog_Test, Escape_Asks_Before_Losing_A_Change_In_Either_Dialog_And_Cancel_Does_Not)
{
    Dir.Write("CAN_Send_Frames.xml", R"x(<PROFINET_to_Send_CAN><Send_Frames>
  <row Cob_Id="1" Type="2.0A (11 bits)" Dimension="2" Send_Type="" Timer_Send="0" Mnemonic=""/>
</Send_Frames></PROFINET_to_Send_CAN>)x");
    TF_Rec_Info rec;
    TF_Sen_Info send;
    // The casts give both pointers one type, which the braced list needs for deduction.
    for (CAN_Byte_Map_Dialog* d : {static_cast<CAN_Byte_Map_Dialog*>(&rec), static_cast<CAN_Byte_Map_Dialog*>(&send)}) {
        SCOPED_TRACE(d->objectName().toStdString());
        // Both dialogs share Prompts, so the count of 2 at the end of the loop holds per dialog
        // only after clearing.
        Prompts.Questions.clear();
        d->show();
        auto* edit = Child<QLineEdit>(d, "Edit1");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);  // nothing changed: closes at once
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(Prompts.Questions.isEmpty());

        d->show();
        Type_Into(edit, "12");  // the receive dialog takes it only on leaving the edit
        Prompts.Answers = {false};
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(Prompts.Questions, QStringList{"Do you want to exit without saving changes?"});
        EXPECT_TRUE(d->isVisible());
        Prompts.Answers = {true};
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);

        d->show();
        Type_Into(edit, "13");
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Cancel"), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        // One question for each Escape after the change; Cancel added none.
        EXPECT_EQ(Prompts.Questions.size(), 2);
    }
    // SetUp created neither file, so their absence shows that none of these ways out saved
    // anything.
    EXPECT_FALSE(QFile::exists(Dir.Path("CAN_Rec_Info.xml")));
    EXPECT_FALSE(QFile::exists(Dir.Path("CAN_Send_Info.xml")));
}
