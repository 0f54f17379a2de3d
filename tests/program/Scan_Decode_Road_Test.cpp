/*
 * Drives the scan dialog through the main window, first against a simulated gateway on a loopback
 * address, then for two product types without scanning. The handlers given to When_Shown are
 * registered before the Btn_Click that opens their dialog, run while that call is still in
 * progress, and end the dialog so that the call can return. In the first test the saved network
 * file carries the meters from the scan to the editor and on into the compile, so those steps
 * depend on their order.
 */
#include "Scan_Road.h"
#include "compiler/ParGen_Reader.h"
#include "compiler/mbus/MBus_Network_Areas.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "program/Arvento_Program.h"
#include "scan/TMBusScanDecode.h"
#include "scan/ui/TFScanDecode.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"
#include "support/scan/Gateway_Simulator.h"
#include "update/ui/TFBootTCP.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Edition 1 as a user reaches it: a new project, Set Communication, Scan &
// Decode of the line behind a converter on 127.0.0.x, Save, the M-Bus
// editor showing the meters found, and Update Device compiling them.
TEST(Scan_Decode_Road, PrimaryScanSavedShownAndCompiled)
{
    Scan_Road road(PT_MBus_BACnet, "plant");
    TFArventoreFirmWare& w = road.Main();
    const Scripted_Prompts& prompts = road.Prompts;

    Gateway_Simulator sim(QHostAddress(QStringLiteral("127.0.0.31")));
    ASSERT_TRUE(sim.Bound());
    sim.Bus.Meters.push_back(Sim_Meter::Of(5, 0x12345678, {"04 13 2A 00 00 00"}));
    sim.Bus.Meters.push_back(
        Sim_Meter::Of(9, 0x12345699, {"04 13 01 00 00 00 1F", "04 13 02 00 00 00 1F", "04 13 03 00 00 00"}));

    // The checks inside the handler run only if the dialog comes up, so this flag makes the test
    // fail when it does not.
    bool scanned = false;
    When_Shown<TFScanDecode>([&](TFScanDecode* d) {
        // The converter's figures shrunk, and its port the simulator's.
        const Scan_Timing timing = Scan_Timing::Compressed();
        // The thread is replaced before the factory is set, because the factory belongs to the
        // thread's worker; the other way round it would go to the worker being replaced.
        d->Use_Scan_Thread(std::make_unique<Scan_Thread>(timing));
        const uint16_t port = sim.Port();
        // Port and timing are captured by value, as the factory is kept and called later. Only the
        // port is overridden, so the address typed into the dialog is still the one connected to.
        d->Thread().Worker()->Set_Transport_Factory([port, timing](const Wired_Scan_Params& p) {
            Wired_Scan_Params to_sim = p;
            to_sim.Converter_Port = port;
            return TMBusScanDecode::Make_Transport(to_sim, timing);
        });
        Type_Address(d, {"127", "0", "0", "31"});
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Start_Scan"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->Current_Screen() == 3; }, 30000));
        QAbstractItemModel* tree = Child<QTreeView>(d, "VST")->model();
        EXPECT_EQ(tree->rowCount(), 2);
        // EXPECT_EQ does not stop the handler. With fewer rows index(1, 0) would be invalid, and
        // rowCount of an invalid index counts the top-level rows instead of a meter's.
        if (tree->rowCount() == 2) {
            EXPECT_TRUE(
                tree->index(0, 0).data().toString().startsWith("Primary Address = 5 - Secondary Address = 12345678"));
            EXPECT_EQ(tree->rowCount(tree->index(0, 0)), 1);
            EXPECT_GE(tree->rowCount(tree->index(1, 0)), 3);  // three telegrams of meter 9
        }
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Save_Conf"), Qt::LeftButton);
        scanned = true;
        d->reject();
    });
    w.Btn_Click(Step_Button::Btn_ScanDecode);
    ASSERT_TRUE(scanned);
    EXPECT_EQ(prompts.Informations, QStringList{Lang_Text(1330)});
    EXPECT_EQ(sim.Current_Mode, Gateway_Simulator::Mode::Normal);

    QStringList shown;
    When_Shown<TFMeter_Bus>([&shown](TFMeter_Bus* d) {
        auto* tree = Child<QTreeWidget>(d, "TW");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i)
            shown << root->child(i)->text(0);
        d->reject();
    });
    w.Btn_Click(Step_Button::Btn_MBus);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("ID 5"));
    EXPECT_TRUE(shown[1].startsWith("ID 9"));

    bool update_dialog = false;
    When_Shown<TFBootTCP>([&update_dialog](TFBootTCP* d) {
        update_dialog = true;
        d->close();
    });
    w.Btn_Click(Step_Button::Btn_CreateBin);
    EXPECT_TRUE(update_dialog);
    EXPECT_TRUE(prompts.Errors.isEmpty()) << prompts.Errors.join('\n').toStdString();
    // size() is 0 for a file that does not exist, so this covers both an absent and an empty bank
    // file.
    EXPECT_GT(QFileInfo(State().Project_Dir + "/bin/bank3.bin").size(), 0);
    // What the compile took from the saved network: both meters, three telegrams each.
    ParGen_File pargen;
    MBus_Network network;
    // Both readers return a value that tests true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(Open_ParGen(State(), pargen));
    ASSERT_FALSE(Read_MBus_Network(State(), pargen, 0, network));
    ASSERT_EQ(network.Wired.size(), 2u);
    EXPECT_EQ(network.Wired[0].ID, 5u);
    EXPECT_EQ(network.Wired[1].ID, 9u);
    EXPECT_EQ(network.Wired[1].Cut_After, 3);
    EXPECT_EQ(network.Wired[0].Vars.size(), 1u);
}

// The step tells the dialog the project's device code, network file and
// scan kind; with a network already there it asks first, and No opens nothing.
TEST(Scan_Decode_Road, StepOfEachMBusModel)
{
    struct Edition {
        int Type;
        int Code;
        int Form_Type;
    };
    for (const Edition e : {Edition{PT_MBus_BACnet, 6, 0}, Edition{PT_wMBus_BACnet_Slave, 12, 1}}) {
        SCOPED_TRACE(e.Type);
        Program_Project p(e.Type);
        int shown = 0;
        When_Shown<TFScanDecode>([&](TFScanDecode* d) {
            ++shown;
            EXPECT_EQ(d->XML_Code_Dev, e.Code);
            EXPECT_EQ(d->Form_Type, e.Form_Type);
            EXPECT_EQ(d->FileName_MBus, State().File(Project_File::M_Bus));
            EXPECT_EQ(d->Current_Screen(), 1);
            d->reject();
        });
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_ScanDecode);
        EXPECT_EQ(shown, 1);

        {
            // The inner block closes the file, and so flushes it, before the step looks for it. A
            // bare root element is enough to count as an existing network.
            QFile network(State().File(Project_File::M_Bus));
            ASSERT_TRUE(network.open(QIODevice::WriteOnly));
            network.write("<M-Bus_Network/>");
        }
        p.Prompts.Answers = {false};
        // If a dialog did open, its own event loop would fire this timer, which reports the
        // failure and closes the dialog; otherwise Btn_Click would wait in it for good.
        QTimer::singleShot(0, [] {
            if (QWidget* opened = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "No opened " << opened->objectName().toStdString();
                opened->close();
            }
        });
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_ScanDecode);
        QCoreApplication::processEvents();  // the guard, when nothing opened
        EXPECT_EQ(p.Prompts.Questions, QStringList{Lang_Text(1278)});
        EXPECT_EQ(shown, 1);
    }
}
