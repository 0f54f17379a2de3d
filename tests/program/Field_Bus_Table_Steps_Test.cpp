// The table steps of the field-bus editions as a user takes them: open the
// step from the main window, fill a row, OK; open it again and the row is
// there.

#include "program/Arvento_Program.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"
#include "support/Xml_Lint.h"
#include "tables/ui/TFDefOffset.h"
#include "tables/ui/TF_Rec_Info.h"
#include "tables/ui/TF_Sen_Info.h"
#include "tables/ui/Table_Dialog.h"
#include "tables/ui/Table_Grid_Model.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using B = Step_Button;

// One table step: the button that opens it, the file its OK writes, and the cells to type. An
// entry's place decides its column, so an untouched cell needs a "" to keep the later ones in
// place.
struct Step_Case {
    B Button;
    Project_File File;
    QStringList Row;  // typed into row 1 from column 1; "" leaves a cell as it is
};

// Types the row into the first grid of the dialog the step opens and presses
// OK; then opens the step again and reads row 1 back.
QStringList Fill_And_Reopen(TFArventoreFirmWare& w, const Step_Case& c)
{
    // Set before Btn_Click, which returns only once the dialog has been closed by the handler.
    When_Shown<Table_Dialog>([&c](Table_Dialog* d) {
        Table_Grid_Model* m = d->Grid_Model(0);
        // Entry 0 goes to column 1, as column 0 isn't typed into. Values go through the model's
        // setData with the edit role, from left to right, so a cell may rely on those before it.
        for (int col = 0; col < c.Row.size(); ++col)
            if (!c.Row[col].isEmpty())
                m->setData(m->index(0, col + 1), c.Row[col], Qt::EditRole);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    w.Btn_Click(c.Button);
    QStringList again;
    // The second opening has to show what the first one saved. It ends with Cancel, so that
    // reading back doesn't write the file again.
    When_Shown<Table_Dialog>([&](Table_Dialog* d) {
        Table_Grid_Model* m = d->Grid_Model(0);
        // Cells that weren't typed are returned as empty whatever the grid shows there, so the
        // result can be compared with c.Row as a whole.
        for (int col = 0; col < c.Row.size(); ++col)
            again << (c.Row[col].isEmpty() ? QString() : m->index(0, col + 1).data().toString());
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Cancel"), Qt::LeftButton);
    });
    w.Btn_Click(c.Button);
    return again;
}

// For dialogs that are only confirmed as they open. The result tells whether the dialog came up at
// all; the caller checks the file it wrote.
template <class Dialog>
bool OK_Writes(TFArventoreFirmWare& w, B button)
{
    bool seen = false;
    When_Shown<Dialog>([&seen](Dialog* d) {
        seen = true;
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
    });
    w.Btn_Click(button);
    return seen;
}

// All cases share one project and one main window, so a later step runs with the tables of the
// earlier ones already saved.
void Run_Steps(int type, const std::vector<Step_Case>& cases)
{
    Program_Project p(type);
    TFArventoreFirmWare& w = p.Program->Main_Window();
    for (const Step_Case& c : cases) {
        SCOPED_TRACE(c.Row.join(',').toStdString());
        EXPECT_EQ(Fill_And_Reopen(w, c), c.Row);
        // Checked after the reopening, when OK has already written the file.
        EXPECT_TRUE(Xmllint_Accepts(State().File(c.File)));
    }
    EXPECT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));
    // The CAN model has two further steps whose dialogs aren't a Table_Dialog, so they can't go
    // through Fill_And_Reopen.
    if (type == PT_BACnet_CAN) {
        EXPECT_TRUE(OK_Writes<TF_Rec_Info>(w, B::Btn_CAN_Rec_Info));
        EXPECT_TRUE(OK_Writes<TF_Sen_Info>(w, B::Btn_CAN_Send_Info));
        EXPECT_TRUE(Xmllint_Accepts(State().File(Project_File::CAN_Rec_Info)));
        EXPECT_TRUE(Xmllint_Accepts(State().File(Project_File::CAN_Send_Info)));
    }
    if (type == PT_BACnet_DeviceNet_Master) {
        EXPECT_TRUE(OK_Writes<TFDefOffset>(w, B::Btn_DNet_Offset));
        EXPECT_TRUE(Xmllint_Accepts(State().File(Project_File::DNETM_DefOff)));
    }
}

}  // namespace

TEST(Field_Bus_Table_Steps, CAN)
{
    // In the first row "0x100" goes to column 1 and "Engine" to column 5; the second has one more
    // cell before its text.
    Run_Steps(PT_BACnet_CAN,
              {{B::Btn_CAN_Rec_Frame, Project_File::CAN_Rec_Frames, {"0x100", "2.0A (11 bits)", "8", "1000", "Engine"}},
               {B::Btn_CAN_Send_Frame,
                Project_File::CAN_Send_Frames,
                {"0x101", "2.0B (29 bits)", "2", "On Timer", "100", "Valve"}}});
}

TEST(Field_Bus_Table_Steps, CANopen)
{
    // The gaps matter here: in the PDO row seven empty entries follow the third cell, which puts
    // "100" in column 11 and "Drive" in column 12.
    Run_Steps(
        PT_BACnet_CANopen,
        {{B::Btn_SDO_Server_CANopen, Project_File::SDO_Server_CANopen, {"0x2000", "0", "1", "0", "", "", "", "Temp"}},
         {B::Btn_SDO_Client_CANopen,
          Project_File::SDO_Client_CANopen,
          {"1", "0x1000", "0", "1", "100", "0", "", "", "", "Type"}},
         {B::Btn_PDO_CANopen,
          Project_File::PDO_CANopen,
          {"0x181", "1", "0", "", "", "", "", "", "", "", "100", "Drive"}}});
}

TEST(Field_Bus_Table_Steps, DeviceNet_Master)
{
    Run_Steps(PT_BACnet_DeviceNet_Master, {{B::Btn_DNet_Net, Project_File::DNETM_Net, {"5", "2", "2", "Drive"}}});
}

TEST(Field_Bus_Table_Steps, NMEA_2000)
{
    // "On Data Change" is the seventh entry and so goes to column 7, with "Out" in column 9.
    Run_Steps(PT_BACnet_NMEA2000,
              {{B::Btn_NMEA_Rec_Frame, Project_File::NMEA_Rec_Frames, {"127250", "0", "", "", "", "", "", "Heading"}},
               {B::Btn_NMEA_Send_Frame,
                Project_File::NMEA_Send_Frames,
                {"3", "1", "0", "", "", "", "On Data Change", "", "Out"}}});
}

TEST(Field_Bus_Table_Steps, J1939)
{
    // Both rows put their text in column 10, though the send row fills five cells before the gap
    // and the receive row three.
    Run_Steps(PT_BACnet_J1939, {{B::Btn_J1939_Rec_Frame,
                                 Project_File::J1939_Rec_Frames,
                                 {"0", "0xFEF1", "0", "", "", "", "", "", "", "Speed"}},
                                {B::Btn_J1939_Send_Frame,
                                 Project_File::J1939_Send_Frames,
                                 {"6", "0", "0xFEF1", "0", "8", "", "", "", "", "Temp"}}});
}
