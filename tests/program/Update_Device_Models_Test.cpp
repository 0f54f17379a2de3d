// "Update Device" as a user reaches it on the Modbus TCP master, the CAN and
// the J1939 models: a new project, Set Communication OK, one row in each of
// their tables saved through the dialogs, then the update step.

#include "communication/ui/TFParGen.h"
#include "devices/Device_List.h"
#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "mbus/ui/TFTemplate_Creation.h"
#include "program/Arvento_Program.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFNew_Project.h"
#include "support/Child.h"
#include "support/New_Project_Steps.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"
#include "tables/Modbus_Requests.h"
#include "tables/ui/TFBACnetSetAccess.h"
#include "tables/ui/TFBACnetSetAccess_ModSlave.h"
#include "tables/ui/TFCAN_Rec_Frames.h"
#include "tables/ui/TFCAN_Send_Frame.h"
#include "tables/ui/TFReceiveJ1939.h"
#include "tables/ui/TFSetAccess.h"
#include "tables/ui/TFSetAccessTCP.h"
#include "tables/ui/TFTransmitJ1939.h"
#include "update/ui/TFBootTCP.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::pair<int, QString>>;  // column, text

// Opens a table step, types the cells into the first row of its first grid
// and saves with OK.
template <class Dialog>
void Fill_First_Row(Scripted_Prompts& prompts, TFArventoreFirmWare& w, Step_Button step,
                    const std::function<Cells(Dialog*)>& cells)
{
    // The handler is registered before the step button is clicked, because Btn_Click returns after
    // the dialog has been dealt with. Filling and saving therefore run inside the click at the end
    // of this function, and the references captured here are still alive then.
    When_Shown<Dialog>(
        [&](Dialog* d) {
            QAbstractItemModel* grid = d->Grid(0)->model();
            // The cells are asked for while the dialog is open, so a caller can look its column
            // numbers up in the dialog's own table. A cell that the model refuses is reported with
            // its column number, and the remaining cells are still typed.
            for (const auto& [column, text] : cells(d))
                EXPECT_TRUE(grid->setData(grid->index(0, column), text, Qt::EditRole)) << column;
            // OK validates the row and hides the dialog when it is accepted, so a dialog that is
            // still visible afterwards means a refusal.
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
            if (d->isVisible()) {  // the row was refused: told through the prompts
                // ADD_FAILURE records the failure without returning. That matters here, because
                // reject() must still run: a dialog left open would keep Btn_Click from returning
                // and the test would hang instead of failing.
                ADD_FAILURE() << "the table dialog stayed open: " << qPrintable(prompts.Errors.join('\n'));
                d->reject();
            }
        },
        Other_Window::Closed);
    w.Btn_Click(step);
}

// The object row shared by the CAN and J1939 tests. The unnamed dialog pointer is there to fit the
// callback type of Fill_First_Row; these columns are constants, so nothing has to be looked up in
// the dialog.
Cells One_Object(TFBACnetSetAccess_ModSlave*)
{
    return {{BACnet_Access::Data_Type, "Analog Input"},
            {BACnet_Access::Eng_Unit, "62"},
            {BACnet_Access::Position, "0"},
            {BACnet_Access::Length, "4"},
            {BACnet_Access::Mnemonic_Other, "T"}};
}

// One program with a fresh project of the given product type, used by the tests below. The member
// order matters: members are destroyed in reverse, so the program goes first, while the scripted
// prompts and the temporary folder it works with still exist.
struct Model_Run {
    Temp_Folder Folder;
    Scripted_Prompts Prompts;
    // Held by pointer because the program must be built in the constructor's body, after
    // Reset_State has set the product type. A plain member would be built before that.
    std::unique_ptr<Arvento_Program> Program;

    explicit Model_Run(int type)
    {
        // State() is shared by the whole process, so what an earlier test left there is replaced
        // before the program starts on it.
        Reset_State(type);
        Program = std::make_unique<Arvento_Program>(Folder.Path());
        TFArventoreFirmWare& w = Program->Main_Window();
        w.show();
        New_Project_With_ParGen(w);
    }
    TFArventoreFirmWare& Window() { return Program->Main_Window(); }

    // Update Device: true when the Ethernet update dialog opened.
    bool Update_Device()
    {
        // The local flag can be returned straight after the click, since the handler has run by
        // then if the dialog appeared. It stays false when the step ends without that dialog, for
        // instance after a compile error.
        bool opened = false;
        When_Shown<TFBootTCP>([&](TFBootTCP* d) {
            opened = true;
            d->close();
        });
        Window().Btn_Click(Step_Button::Btn_CreateBin);
        return opened;
    }
    // Reads a compiled file from the bin folder of the current project. A file that cannot be
    // opened gives an empty array, so callers assert the size before they index into the result or
    // take pointers from it.
    QByteArray Bank(const char* name) const
    {
        QFile f(State().Project_Dir + "/bin/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST(Update_Device_Models, ModbusTcpMasterFromNewProjectToTheUpdateDialog)
{
    Model_Run m(PT_BACnet_ModbusTCP_Master);
    ASSERT_EQ(State().Project_Name, "plant");
    // Written out instead of going through Fill_First_Row, with the name put in the
    // Mnemonic_Master column. The check for a refused row is the same: report it, then reject so
    // that the click can return.
    When_Shown<TFBACnetSetAccess>(
        [](TFBACnetSetAccess* d) {
            QAbstractItemModel* read = d->Grid(0)->model();
            read->setData(read->index(0, BACnet_Access::Data_Type), "Analog Input", Qt::EditRole);
            read->setData(read->index(0, BACnet_Access::Eng_Unit), "62", Qt::EditRole);
            // Position 0 is given again in the request table below, so the object and the Modbus
            // request name the same place.
            read->setData(read->index(0, BACnet_Access::Position), "0", Qt::EditRole);
            read->setData(read->index(0, BACnet_Access::Length), "4", Qt::EditRole);
            read->setData(read->index(0, BACnet_Access::Mnemonic_Master), "T", Qt::EditRole);
            QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
            if (d->isVisible()) {
                ADD_FAILURE() << "the table dialog stayed open";
                d->reject();
            }
        },
        Other_Window::Closed);
    m.Window().Btn_Click(Step_Button::Btn_ModTCPM_BACnet_SetAccess);
    Fill_First_Row<TFSetAccessTCP>(m.Prompts, m.Window(), Step_Button::Btn_ModTCPM_SetAccess,
                                   [](TFSetAccessTCP* d) -> Cells {
                                       // Columns are found by name in the table being edited, so
                                       // the test does not depend on their order. The reference
                                       // stays valid while the cells are built, because the dialog
                                       // is still open.
                                       const Table_Model& t = d->Edited().Read;
                                       return {{t.Column_Of("IP_Address"), "192.168.0.20"},
                                               {t.Column_Of("Port"), "502"},
                                               {t.Column_Of("Slave_ID"), "1"},
                                               {t.Column_Of("Type"), "Holding Register"},
                                               {t.Column_Of("Address"), "0"},
                                               {t.Column_Of("NPoint"), "1"},
                                               {t.Column_Of("PollTime"), "1000"},
                                               {t.Column_Of("MaxError"), "3"},
                                               {t.Column_Of("Position"), "0"}};
                                   });
    // Errors accumulate in the prompts. Checking them before the update step separates a table
    // that was refused from a compile that failed, and stops the test before it compiles half a
    // project.
    ASSERT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    EXPECT_TRUE(m.Update_Device());
    EXPECT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    const QByteArray bank1 = m.Bank("bank1.bin");
    // An assertion, because the offsets read below lie inside this size.
    ASSERT_EQ(bank1.size(), 0x19000);
    // The first request record starts at 0x10800, with port and server address from its byte 14
    // on, both low byte first. Port 502 is 0x01F6, stored as f6 01. The address parts 192, 168, 0
    // and 20 are c0, a8, 00 and 14, stored in reverse as 14 00 a8 c0.
    EXPECT_EQ(bank1.mid(0x10800 + 14, 6).toHex(' '), "f6 01 14 00 a8 c0");
    // The two parts for each processor add up to the whole image: 2048 is 0x800, and 0x800 +
    // 0x18800 = 0x19000, the size of bank1.bin.
    for (const char* f : {"bank1_K64.bin", "bank1_ESP32.bin"})
        EXPECT_EQ(m.Bank(f).size(), 2048) << f;
    for (const char* f : {"bank2_K64.bin", "bank2_ESP32.bin"})
        EXPECT_EQ(m.Bank(f).size(), 0x18800) << f;
}

TEST(Update_Device_Models, CanFromNewProjectToTheUpdateDialog)
{
    Model_Run m(PT_BACnet_CAN);
    Fill_First_Row<TFBACnetSetAccess_ModSlave>(m.Prompts, m.Window(), Step_Button::Btn_CAN_BACnet_SetAccess,
                                               One_Object);
    // The receive and send tables are filled with different identifiers and different frame types,
    // so the image checks can tell the two frames apart and see how the type is stored.
    Fill_First_Row<TFCAN_Rec_Frames>(m.Prompts, m.Window(), Step_Button::Btn_CAN_Rec_Frame,
                                     [](TFCAN_Rec_Frames* d) -> Cells {
                                         return {{CAN_Frames::Cob_Id, "0x123"},
                                                 {CAN_Frames::Type, "2.0B (29 bits)"},
                                                 {CAN_Frames::Dimension, "2"},
                                                 {d->Edited().Time_Column(), "100"}};
                                     });
    Fill_First_Row<TFCAN_Send_Frame>(m.Prompts, m.Window(), Step_Button::Btn_CAN_Send_Frame,
                                     [](TFCAN_Send_Frame* d) -> Cells {
                                         return {{CAN_Frames::Cob_Id, "0x10"},
                                                 {CAN_Frames::Type, "2.0A (11 bits)"},
                                                 {CAN_Frames::Dimension, "1"},
                                                 {CAN_Frames::Dimension + 1, "On Timer"},
                                                 {d->Edited().Time_Column(), "500"}};
                                     });
    ASSERT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    EXPECT_TRUE(m.Update_Device());
    EXPECT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    const QByteArray bank1 = m.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    // The identifier is stored low byte first, with the top bit marking a 29-bit frame: 0x123 as
    // 2.0B becomes 0x80000123, in the file 23 01 00 80.
    EXPECT_EQ(bank1.mid(0x10800, 4).toHex(' '), "23 01 00 80");
    // The send frame follows the receive frame 0x20 bytes later. As an 11-bit frame it leaves the
    // top bit clear, so 0x10 is stored as 10 00 00 00.
    EXPECT_EQ(bank1.mid(0x10820, 4).toHex(' '), "10 00 00 00");
    // The count covers both directions, one received and one sent. The cast keeps the comparison
    // independent of whether char is signed.
    EXPECT_EQ(uint8_t(bank1[0x18800 + 112]), 2);  // two frames
}

TEST(Update_Device_Models, J1939FromNewProjectToTheUpdateDialog)
{
    Model_Run m(PT_BACnet_J1939);
    Fill_First_Row<TFBACnetSetAccess_ModSlave>(m.Prompts, m.Window(), Step_Button::Btn_J1939_BACnet_SetAccess,
                                               One_Object);
    Fill_First_Row<TFReceiveJ1939>(
        m.Prompts, m.Window(), Step_Button::Btn_J1939_Rec_Frame, [](TFReceiveJ1939* d) -> Cells {
            const PGN_Table& t = d->Edited();
            // 65262 is 0xFEEE, which is easy to recognise in the image bytes checked below. The
            // transmit row uses the same PGN, so the two identifiers differ by priority and source
            // address.
            return {{t.Col_Of("DP"), "0"}, {t.Col_Of("PGN"), "65262"}, {t.Col_Of("SA"), "0"}};
        });
    Fill_First_Row<TFTransmitJ1939>(m.Prompts, m.Window(), Step_Button::Btn_J1939_Send_Frame,
                                    [](TFTransmitJ1939* d) -> Cells {
                                        const PGN_Table& t = d->Edited();
                                        return {{t.Col_Of("Priority"), "6"},
                                                {t.Col_Of("DP"), "0"},
                                                {t.Col_Of("PGN"), "65262"},
                                                {t.Col_Of("SA"), "0x80"},
                                                {t.Col_Of("TP_NByte"), "8"}};
                                    });
    ASSERT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    EXPECT_TRUE(m.Update_Device());
    EXPECT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    const QByteArray bank1 = m.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    // The 29-bit identifier is put together from the row's fields and stored low byte first. With
    // source address 0, PGN 0xFEEE and no priority given it is 0x00FEEE00, so the file holds 00 ee
    // fe 00.
    EXPECT_EQ(bank1.mid(0x10800, 4).toHex(' '), "00 ee fe 00");
    // Transmitted frames start 0x4000 bytes after the received ones. Priority 6 shifted left by 26
    // gives 0x18000000, the PGN shifted by 8 gives 0x00FEEE00, and the source address adds 0x80:
    // together 0x18FEEE80, stored as 80 ee fe 18.
    EXPECT_EQ(bank1.mid(0x14800, 4).toHex(' '), "80 ee fe 18");
}

TEST(Update_Device_Models, TemplateBasedMasterFromATemplateToTheUpdateDialog)
{
    Model_Run m(PT_BACnetIP_Slave_MBus_Master);
    // One request of five bytes, 10 5B FE 59 16, matching the Frame Length column. Its fourth byte
    // is the M-Bus checksum: 5B + FE = 159, of which the low byte 59 is kept.
    const QString csv =
        m.Folder.Write("requests.csv", "Step;Frame Num;Frame Length;Frame;Change Byte;Reply;Next;Vars\r\n"
                                       "1;1;5;105BFE5916;5;229;0;1\r\n");
    // The device list's Template button: a template of the node state, the
    // identification number and one analog value of frame 1, made and saved.
    When_Shown<TFConf_BAC_MBus_Brisanti>([&](TFConf_BAC_MBus_Brisanti* list) {
        // The handlers are nested in the order the windows open: the template editor is opened
        // from the device list, so its handler is set up there, before the button that opens it is
        // clicked.
        When_Shown<TFTemplate_Creation>([&](TFTemplate_Creation* e) {
            const QList<QStringList> rows = {
                {"0", "0", "1", "0", "5", "0", "0", "", "", "0", "NS xx' yy' zzz'", "Node State"},
                {"0", "0", "4", "0", "2", "0", "0", "", "", "0", "ID xx' yy' zzz'", "Ident"},
                {"1", "19", "4", "0", "2", "0", "0", "", "13", "0", "Meter xx' Floor yy' Room zzz' Energy", "E"},
            };
            QAbstractItemModel* objects = e->Grid(Template_Tables::Objects_Table)->model();
            // Cells go in from column 1 on, hence c + 1; column 0 is left as the grid has it. Row
            // r of the list is row r of the grid, so the frame 1 value comes third.
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c)
                    objects->setData(objects->index(r, c + 1), rows[r][c], Qt::EditRole);
            // The requests page is brought to the front, and the file name and the answer to the
            // question are queued, before Import is clicked. The prompts are answered while that
            // click is being handled, so setting them afterwards would be too late.
            Child<QTabWidget>(e, "PageControl1")->setCurrentIndex(Template_Tables::Requests_Table);
            m.Prompts.File_Names = {csv};
            m.Prompts.Answers = {true};
            QTest::mouseClick(Child<QPushButton>(e, "Btn_Import"), Qt::LeftButton);
            // The template gets its name through the same small dialog that names a new project.
            // Return confirms it, and "Meter" becomes the file Meter.xml that is checked below.
            When_Shown<TFNew_Project>([](TFNew_Project* n) {
                QTest::keyClicks(Child<QLineEdit>(n, "E_New_Proj"), "Meter");
                QTest::keyClick(Child<QLineEdit>(n, "E_New_Proj"), Qt::Key_Return);
            });
            QTest::mouseClick(Child<QPushButton>(e, "Btn_Create_Template"), Qt::LeftButton);
            // The template is already on disk at this point, so Cancel merely closes the editor
            // and lets the click on LbButton1 return.
            QTest::mouseClick(Child<QPushButton>(e, "Btn_Cancel"), Qt::LeftButton);
        });
        QTest::mouseClick(Child<QPushButton>(list, "LbButton1"), Qt::LeftButton);
        // The template is offered from the next opening on.
        QTest::mouseClick(Child<QPushButton>(list, "Btn_Cancel"), Qt::LeftButton);
    });
    m.Window().Btn_Click(Step_Button::Btn_MBus);
    ASSERT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    ASSERT_TRUE(QFile::exists(State().Template_Dir + "/Meter.xml"));

    // Two devices of that template, OK.
    When_Shown<TFConf_BAC_MBus_Brisanti>([](TFConf_BAC_MBus_Brisanti* list) {
        // On the second opening the new template is already the selected one, so the devices can
        // be added without choosing it.
        EXPECT_EQ(Child<QComboBox>(list, "CB_Sel_Template")->currentText(), "Meter.xml");
        // Each Add takes the identifier standing in the field at that moment, so the text is set
        // before every click.
        for (const char* id : {"5", "6"}) {
            Child<QLineEdit>(list, "E_MBus_ID")->setText(QString::fromLatin1(id));
            QTest::mouseClick(Child<QPushButton>(list, "Btn_Add"), Qt::LeftButton);
        }
        QTest::mouseClick(Child<QPushButton>(list, "Btn_OK"), Qt::LeftButton);
        if (list->isVisible()) {
            ADD_FAILURE() << "the device list stayed open";
            list->reject();
        }
    });
    m.Window().Btn_Click(Step_Button::Btn_MBus);
    ASSERT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    // The list is read back from the saved file, not from the dialog, so this checks what the
    // compile will work from. The second device is inspected because it shows that a later Add
    // keeps its own identifier and its place.
    const Device_List_Read saved = Read_Device_List(State().File(Project_File::M_Bus_Custom_BR));
    ASSERT_TRUE(saved.Ok()) << qPrintable(saved.Error);
    ASSERT_EQ(saved.List.Devices.size(), 2);
    EXPECT_EQ(saved.List.Devices[1].ID_MBus, "6");
    EXPECT_EQ(saved.List.Devices[1].Template, "Meter.xml");

    EXPECT_TRUE(m.Update_Device());
    EXPECT_TRUE(m.Prompts.Errors.isEmpty()) << qPrintable(m.Prompts.Errors.join('\n'));
    // Two nodes of one read variable each, one request set of one request, and
    // three objects (the converter's reset object and the two analog values):
    // 2048 + 2 x 34 + 2 x 10 + 33 + 3 x 24 + 120 bytes.
    const QByteArray bank3 = m.Bank("bank3.bin");
    ASSERT_EQ(bank3.size(), 2361);
    // Reads a 32-bit value, low byte first, directly from the array's memory without a bounds
    // check. The size assertion above is what keeps these offsets valid.
    auto u32 = [&bank3](int at) { return qFromLittleEndian<quint32>(bank3.constData() + at); };
    EXPECT_EQ(u32(264), 2u);  // nodes
    EXPECT_EQ(u32(180), 2u);  // analog values
    EXPECT_EQ(u32(184), 1u);  // binary values: the reset object
    // Node records start at 2048 and take 34 bytes each, with the address at byte 3, so the second
    // one is at 2048 + 34 + 3 = 2085.
    EXPECT_EQ(u32(2048 + 34 + 3), 6u);  // the second node's address
    const QByteArray bank4 = m.Bank("bank4.bin");
    // One name slot of 128 bytes for each of the three objects.
    ASSERT_EQ(bank4.size(), 3 * 128);
    // Slot 0 belongs to the reset object, so the first meter's value is at 128. The template's xx,
    // yy and zzz have become 01, 01 and 001, joined to the word before them: "Meter xx'" gives
    // "Meter01'". The length 34 is given explicitly so that the closing zero is compared too.
    EXPECT_EQ(bank4.mid(128, 34), QByteArray("Meter01' Floor01' Room001' Energy\0", 34));
}
