/*
 * Runs the scan dialog from start to saved file, for the wired and the wireless edition. Some
 * tests feed it meters and progress directly, as the scan thread would; others run a real scan
 * thread against a fake transport, a busy port or a simulated converter. The meters live in the
 * scan lists of the program state, which the dialog, the scan thread and the tests share under a
 * lock. Current_Screen() tells how far the dialog is: 1 before a scan, 2 during a wired scan, 3
 * with its results, 4 during a wireless reception and 5 with its results.
 */
#include "compiler/ParGen_Reader.h"
#include "compiler/mbus/MBus_Network_Areas.h"
#include "mbus/MBus_Network.h"
#include "scan/Add_Wired_Answer.h"
#include "scan/Scan_Frames.h"
#include "scan/Scan_Reports.h"
#include "scan/Slave_MBus.h"
#include "scan/TMBusScanDecode.h"
#include "scan/Wireless_Reception.h"
#include "scan/Wireless_Scan.h"
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/TFScanDecode.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "support/Child.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"
#include "support/scan/Converter_Bytes.h"
#include "support/scan/Scan_Fakes.h"
#include "support/scan/Wireless_Fixtures.h"
#include "support/scan/Wireless_Simulator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace {

// A meter's answer: the long frame of one telegram with an 8-digit BCD
// energy record (DIF 0C, VIF 06).
Wired_Telegram Telegram(int index, uint8_t primary, uint32_t identification)
{
    // The frame is the same for every call, so meters made here differ only in index, primary
    // address and identification. A test that expects address 9 or 12345699 therefore proves that
    // these come from the fields and not from the frame.
    Wired_Telegram t;
    t.Meter_Index = index;
    t.New_Meter = true;
    t.Primary_Address = primary;
    t.Identification = identification;
    t.Manufacturer = 0x0443;
    t.Version = 2;
    t.Medium = 4;
    t.Frame = Hex("68 15 15 68 08 05 72 78 56 34 12 43 04 02 04 00 00 00 00 0C 06 78 56 34 12 00 16");
    return t;
}

// Holds one shown dialog with its own folder and scripted prompts. D is declared last and so
// destroyed first, while the folder and the prompts still exist.
struct Scan_Dialog {
    Temp_Folder Folder;
    Scripted_Prompts Prompts;
    std::unique_ptr<TFScanDecode> D;

    explicit Scan_Dialog(int product_type = PT_MBus_BACnet)
    {
        // The state is reset before the dialog is built, so no meters or file names of an earlier
        // test reach it.
        Reset_State(product_type);
        Load_Default_Texts();
        D = std::make_unique<TFScanDecode>();
        // Device code and form type go together with the product type: 12 and 1 for the wireless
        // edition, 6 and 0 for the wired one. They are set before show(), as is the file name that
        // Save writes to.
        D->XML_Code_Dev = product_type == PT_wMBus_BACnet_Slave ? 12 : 6;
        D->Form_Type = product_type == PT_wMBus_BACnet_Slave ? 1 : 0;
        D->FileName_MBus = Folder.Path("M_Bus.xml");
        D->show();
    }
    TScan_Lists& Lists() { return *State().Scan_Lists; }
    // A primary scan that found meters 5 and 9, as the scan thread keeps and
    // reports them.
    void Wired_Scan_Ended()
    {
        // Screen 2 comes first, as in a real scan, and Scan_Ended moves on from there to the
        // results.
        D->Form_Style(2);
        Wired_Answer_Writer meters(State().Scan_Lists);
        // Address 4 is reported without a meter being added, so it gets a line in the list of
        // addresses but no node in the tree: three lines, two meters.
        D->Update_Scan_Progress({2, 4, 0, 1});
        meters.Add_Wired_Answer(Telegram(0, 5, 0x12345678));
        D->Update_Scan_Progress({2, 5, 1, 1});
        meters.Add_Wired_Answer(Telegram(1, 9, 0x12345699));
        D->Update_Scan_Progress({2, 9, 1, 1});
        D->Scan_Ended({});
    }
    QByteArray Saved() const { return Folder.Read("M_Bus.xml"); }
};

}  // namespace

TEST(TFScanDecode, WiredResultsAreShownTickedAndSaved)
{
    // Follows two found meters from the result tree through their ticks into the saved file, then
    // reads that file with the compiler's own reader.
    Scan_Dialog s;
    s.Wired_Scan_Ended();
    EXPECT_EQ(s.D->Current_Screen(), 3);
    auto* lines = Child<QListWidget>(s.D.get(), "LB_AvailableDevice");
    ASSERT_EQ(lines->count(), 3);
    // The first line is address 4, which did not answer, in red; address 5 follows in blue.
    EXPECT_EQ(lines->item(0)->text(), "ID = 4\t[NOT FOUND]");
    EXPECT_EQ(lines->item(0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(lines->item(1)->foreground().color(), QColor(Qt::blue));

    QAbstractItemModel* tree = Child<QTreeView>(s.D.get(), "VST")->model();
    ASSERT_EQ(tree->rowCount(), 2);
    EXPECT_TRUE(tree->index(1, 0).data().toString().startsWith("Primary Address = 9 - Secondary Address = 12345699"));
    // The tree has three levels: a meter, its records, and the details of a record. This is the
    // first record of the first meter.
    const QModelIndex record = tree->index(0, 0, tree->index(0, 0));
    ASSERT_EQ(tree->rowCount(tree->index(0, 0)), 1);
    // The record holds the BCD number 12345678 and its VIF 06 counts in kWh, so the value in Wh is
    // 12345678 * 1000 = 12345678000.
    EXPECT_EQ(record.data().toString().toStdString(), "Value = 12345678000 - Type = Energy Wh (U0S0T0)");
    ASSERT_EQ(tree->rowCount(record), 12);
    // The last of the twelve details shows the data bytes in the order they were sent, 78 56 34
    // 12, and not as the number 12345678.
    EXPECT_EQ(tree->index(11, 0, record).data().toString().toStdString(), "DATA = $78563412");
    EXPECT_EQ(tree->index(11, 0, record).data(Qt::CheckStateRole), QVariant()) << "a detail has no tick";
    EXPECT_FALSE(Child<QPushButton>(s.D.get(), "Btn_Save_Node_Conf")->isVisible());  // device code 6

    // Unticking meter 9 and the record of meter 5 reaches the meters.
    EXPECT_TRUE(tree->setData(tree->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    // setData with the check state role is what a click on the tick box does. The model must
    // return true, which means it took the change.
    EXPECT_TRUE(tree->setData(record, Qt::Unchecked, Qt::CheckStateRole));
    {
        // The lock is held just for this block, so it is released before the click on Save, which
        // writes out these same meters.
        TScan_Lists::Locked l = s.Lists().Lock();
        ASSERT_EQ(l.Slave_MBus_List.size(), 2);
        // Unticking a record leaves its meter enabled; the two ticks are kept separately.
        EXPECT_TRUE(l.Slave_MBus_List[0]->Enable);
        EXPECT_FALSE(l.Slave_MBus_List[0]->List_Var[0]->Enable);
        EXPECT_FALSE(l.Slave_MBus_List[1]->Enable);
    }
    Child<QPushButton>(s.D.get(), "Btn_Save_Conf")->click();
    EXPECT_EQ(s.Prompts.Informations, QStringList{Lang_Text(1330)});
    // Unticked meters and records are still written, only marked as not enabled, so both nodes
    // must come back.
    const MBus_Read r = Read_MBus_Network(s.D->FileName_MBus, PT_MBus_BACnet);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    ASSERT_EQ(r.Nodes.size(), 2);
    EXPECT_EQ(r.Nodes[0].Node_ID_Primary, 5);
    EXPECT_FALSE(r.Nodes[0].Var_List[0].Enable);
    EXPECT_FALSE(r.Nodes[1].Enable);
    // The identification 0x12345699 is BCD: its hex digits are read as the decimal number
    // 12345699.
    EXPECT_EQ(r.Nodes[1].Node_ID_Secondary, 12345699);
}

TEST(TFScanDecode, ExistingFileIsAddedToReplacedOrLeft)
{
    // Saving over an existing file asks first: Cancel leaves it byte for byte, No replaces it with
    // the scanned meters, Yes adds them to it.
    Scan_Dialog s;
    s.Wired_Scan_Ended();
    // One meter, as the network editor would have saved it. It makes the outcomes distinct: 2
    // nodes after replacing, 1 + 2 = 3 after adding.
    const QByteArray editor = "<M-Bus_Network>\n  <Nodo Enable_Node=\"1\" ID_Primary=\"1\" Descrizione=\"Boiler\">\n"
                              "    <Variabile Enable=\"1\" Desc=\"Flow\" Type=\"13\" Fun_Field=\"0\" Dim=\"2\"/>\n"
                              "  </Nodo>\n</M-Bus_Network>\n<!--SW_VERSION = 1.614-->\n";
    auto* save = Child<QPushButton>(s.D.get(), "Btn_Save_Conf");
    // Counts the nodes by reading the file again, so the count also shows that the result is a
    // file the compiler can read.
    const auto nodes = [&s] { return Read_MBus_Network(s.D->FileName_MBus, PT_MBus_BACnet).Nodes.size(); };

    s.Folder.Write("M_Bus.xml", editor);
    s.Prompts.Replies = {Prompts::Reply::Cancel};
    save->click();
    EXPECT_EQ(s.Saved(), editor);
    EXPECT_EQ(s.Prompts.Questions, QStringList{Lang_Text(1337)});

    // The file needs no rewriting here, because Cancel has just been shown to leave it as it was.
    s.Prompts.Replies = {Prompts::Reply::No};
    save->click();
    EXPECT_EQ(nodes(), 2);

    // The answer No has replaced the editor's file, so it is put back before trying Yes.
    s.Folder.Write("M_Bus.xml", editor);
    s.Prompts.Replies = {Prompts::Reply::Yes};
    save->click();
    EXPECT_EQ(nodes(), 3);
    EXPECT_TRUE(s.Prompts.Errors.isEmpty());
}

TEST(TFScanDecode, NothingToSaveSaysSo)
{
    // A scan that found no meter must give a message and create no file.
    Scan_Dialog s;
    s.D->Form_Style(2);
    s.D->Scan_Ended({});
    Child<QPushButton>(s.D.get(), "Btn_Save_Conf")->click();
    ASSERT_EQ(s.Prompts.Informations.size(), 1);
    EXPECT_TRUE(s.Prompts.Informations[0].contains("nothing to save"));
    EXPECT_FALSE(QFile::exists(s.D->FileName_MBus));
}

TEST(TFScanDecode, StartChecksItsFieldsAndAConverterThatDoesNotAnswerEndsTheScan)
{
    // Two bad fields in turn must keep the scan from starting; then a scan starts with defaults
    // and ends because nothing answers.
    Scan_Dialog s;
    s.D->Use_Scan_Thread(std::make_unique<Scan_Thread>(Scan_Timing::Compressed()));
    // The factory is called for the scan thread, so what it notes down is guarded by a mutex.
    std::mutex m;
    // Both start values differ from the ones expected at the end, 3 and -1, so the last checks
    // fail if the factory was never called.
    int cut_after = -1;
    int reset_byte = 0;
    s.D->Thread().Worker()->Set_Transport_Factory([&](const Wired_Scan_Params& p) {
        std::lock_guard l(m);
        cut_after = p.Cut_After;
        reset_byte = p.App_Reset_Byte;
        return std::make_unique<Fake_Transport>();  // never answers
    });
    Child<QCheckBox>(s.D.get(), "CB_Opt_App_Reset")->setChecked(true);
    // 256 is the first number that does not fit in a byte.
    Child<QLineEdit>(s.D.get(), "E_Opt_App_Reset_Byte")->setText("256");
    Child<QPushButton>(s.D.get(), "Btn_Start_Scan")->click();
    EXPECT_EQ(s.Prompts.Errors, QStringList{Lang_Text(1343)});
    EXPECT_EQ(s.D->Current_Screen(), 1);
    EXPECT_FALSE(s.D->Thread().Worker()->InScan());

    s.Prompts.Errors.clear();
    // The box stays ticked but its byte is now empty. That is accepted and reaches the scan as -1.
    Child<QLineEdit>(s.D.get(), "E_Opt_App_Reset_Byte")->clear();
    // With the reset byte in order, the next check is reached: 251 is out of range and refused
    // with the range text.
    Child<QLineEdit>(s.D.get(), "E_Opt_Cut_After")->setText("251");
    Child<QPushButton>(s.D.get(), "Btn_Start_Scan")->click();
    EXPECT_EQ(s.Prompts.Errors, QStringList{Cut_After_Range_Text()});
    EXPECT_EQ(s.D->Current_Screen(), 1);
    EXPECT_FALSE(s.D->Thread().Worker()->InScan());

    s.Prompts.Errors.clear();
    // Text that is no number is not refused: the scan runs with 3, as the last lines check.
    Child<QLineEdit>(s.D.get(), "E_Opt_Cut_After")->setText("x");
    Child<QPushButton>(s.D.get(), "Btn_Start_Scan")->click();
    EXPECT_EQ(s.D->Current_Screen(), 2);
    // Called directly instead of through the button. The second start must be refused without
    // disturbing the running scan.
    s.D->StartScan();  // pressed again while it runs
    EXPECT_EQ(s.Prompts.Errors, QStringList{Lang_Text(1326)});
    EXPECT_TRUE(s.D->Thread().Worker()->InScan());

    // The scan thread reports its end through the event loop, so the test has to keep that loop
    // turning while it waits. Without an answer the dialog goes back to screen 1, not to the
    // results.
    ASSERT_TRUE(QTest::qWaitFor([&s] { return s.D->Current_Screen() == 1; }, 10000));
    // Only the last message is compared, since the refused second start has left one before it.
    EXPECT_EQ(s.Prompts.Errors.last(), Lang_Text(1329));
    std::lock_guard l(m);
    EXPECT_EQ(cut_after, 3);
    EXPECT_EQ(reset_byte, -1);
}

TEST(TFScanDecode, AScanThatCannotStartSaysWhy)
{
    // Another program holds the UDP port the scan would listen on.
    Scan_Dialog s;
    QUdpSocket holder;
    // Keeps the socket on the local machine's own addresses, whatever proxy the application may be
    // set to use.
    holder.setProxy(QNetworkProxy::NoProxy);
    // Port 0 lets the system choose a free port, so the test does not depend on a fixed number
    // being available.
    ASSERT_TRUE(holder.bind(QHostAddress(QStringLiteral("127.0.47.1")), 0));
    const uint16_t busy = holder.localPort();
    const Scan_Timing timing = Scan_Timing::Compressed();
    s.D->Use_Scan_Thread(std::make_unique<Scan_Thread>(timing));
    // Builds the real transport, but on the address and port that are already taken. The values
    // are captured by copy, as the factory is called later for the scan thread.
    s.D->Thread().Worker()->Set_Transport_Factory([busy, timing](const Wired_Scan_Params& p) {
        Wired_Scan_Params here = p;
        here.Local_Address = QStringLiteral("127.0.47.1");
        here.Local_Port = busy;
        return TMBusScanDecode::Make_Transport(here, timing);
    });
    Child<QPushButton>(s.D.get(), "Btn_Start_Scan")->click();
    ASSERT_TRUE(QTest::qWaitFor([&s] { return s.D->Current_Screen() == 1; }, 10000));
    ASSERT_EQ(s.Prompts.Errors.size(), 1);
    // Only the start is compared; what follows the colon is left open.
    EXPECT_TRUE(s.Prompts.Errors[0].startsWith(QStringLiteral("Cannot open UDP port %1 on 127.0.47.1: ").arg(busy)))
        << s.Prompts.Errors[0].toStdString();
}

TEST(TFScanDecode, WirelessGridKeyAndTicks)
{
    // Goes through the wireless grid without a radio: rows and their colours, key entry, the note
    // on a full list, and the ticks.
    Scan_Dialog s(PT_wMBus_BACnet_Slave);
    Child<QComboBox>(s.D.get(), "CB_ScanMethod")->setCurrentIndex(1);
    auto* port = Child<QLineEdit>(s.D.get(), "E_Port");
    EXPECT_EQ(port->text(), "10001");
    EXPECT_TRUE(port->isReadOnly());

    std::vector<std::shared_ptr<TSlave_wMBus>> meters;
    for (int i = 0; i < 2; ++i) {
        // The shared list and this vector point to the same two meters, so a tick made in the
        // dialog can be checked here at the end.
        auto w = std::make_shared<TSlave_wMBus>();
        // The grid shows the address as eight hex digits, so the second meter, 0x1000 + 1, appears
        // as 00001001.
        w->ALA_Address = 0x1000 + i;
        // Only the second meter is encrypted, which gives its row the red cell and the first row
        // the green one below.
        w->Cripted = i == 1;
        w->List_Var.Append();
        meters.push_back(w);
        s.Lists().Lock().Slave_wMBus_List.append(w);
    }
    s.D->Form_Style(5);
    for (int i = 0; i < 2; ++i)
        s.D->Wireless_Meter_Heard({i, *meters[size_t(i)]});
    s.D->Wireless_Meter_Heard({0, *meters[0]});  // a meter already in the grid keeps its row
    s.D->Wireless_Meter_Heard({-1, {}});  // no meter
    auto* grid = Child<QTableWidget>(s.D.get(), "ASG_Wireless");
    // Neither the repeated report of meter 0 nor the index -1 may add a row.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 8)->text(), "00001001");
    EXPECT_EQ(grid->item(1, 3)->background().color(), QColor(255, 187, 185));
    EXPECT_EQ(grid->item(0, 3)->background().color(), QColor(168, 255, 168));

    // A plain meter's row opens no key entry; an encrypted one's does.
    std::array<uint8_t, 16> downloaded{};
    // Stays at -1 until a key is handed over, so it also shows when no key entry took place.
    int downloaded_for = -1;
    // Stands in for handing the key to the scan thread: it notes the meter's index and the key,
    // and reports the key as taken.
    s.D->Insert_Wireless_Key = [&](int index, const std::array<uint8_t, 16>& key) {
        downloaded_for = index;
        downloaded = key;
        return TWireless_Key_Insert{TWireless_Key_Insert::Taken};
    };
    s.D->ASG_WirelessDblClickCell(0);
    EXPECT_EQ(downloaded_for, -1);
    // Prepared before the double click, because that call returns only after the key dialog has
    // been filled in and closed.
    When_Shown<TFInsertKeyWireless>([](TFInsertKeyWireless* k) {
        Child<QLineEdit>(k, "E_Key")->setText("00112233445566778899AABBCCDDEEFF");
        Child<QPushButton>(k, "Btn_OK")->click();
    });
    s.D->ASG_WirelessDblClickCell(1);
    EXPECT_EQ(downloaded_for, 1);
    // The typed digits become bytes in pairs from the left: 00, 11, 22 and so on, up to FF in byte
    // 15.
    EXPECT_EQ(downloaded[1], 0x11);
    EXPECT_EQ(downloaded[15], 0xFF);
    EXPECT_TRUE(s.Prompts.Errors.isEmpty());
    // A key the scan thread does not take is not dropped without a word.
    s.D->Insert_Wireless_Key = [](int, const std::array<uint8_t, 16>&) {
        // The key itself is valid, so the dialog accepts it; the refusal comes afterwards and must
        // reach the user as a message.
        return TWireless_Key_Insert{TWireless_Key_Insert::No_Position};
    };
    When_Shown<TFInsertKeyWireless>([](TFInsertKeyWireless* k) {
        Child<QLineEdit>(k, "E_Key")->setText("00112233445566778899AABBCCDDEEFF");
        Child<QPushButton>(k, "Btn_OK")->click();
    });
    s.D->ASG_WirelessDblClickCell(1);
    ASSERT_EQ(s.Prompts.Errors.size(), 1);
    EXPECT_TRUE(s.Prompts.Errors[0].contains("no free position")) << s.Prompts.Errors[0].toStdString();

    // A full list of meters is told below the grid.
    auto* note = Child<QLabel>(s.D.get(), "L_Wireless_Note");
    EXPECT_FALSE(note->isVisible());
    s.D->Wireless_List_Full(1000);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith("1000 meters are listed")) << note->text().toStdString();

    // The tick reaches the meter the tree shows, whatever row the grid is on.
    s.D->ASG_WirelessClickCell(0);
    // Moves the current cell to the second meter while the tree still shows the first. A dialog
    // that looked up the meter by the current row would untick the wrong one.
    grid->setCurrentCell(1, 0);
    QAbstractItemModel* tree = Child<QTreeView>(s.D.get(), "VST_Wireless")->model();
    ASSERT_EQ(tree->rowCount(), 1);
    tree->setData(tree->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    // The child of the meter's node is its record. Both ticks must change meter 0 and leave meter
    // 1 alone.
    tree->setData(tree->index(0, 0, tree->index(0, 0)), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(meters[0]->Enable);
    EXPECT_FALSE(meters[0]->List_Var[0]->Enable);
    EXPECT_TRUE(meters[1]->Enable);
    EXPECT_TRUE(meters[1]->List_Var[0]->Enable);
}

// Both editions take the converter's address from the BACnet side of
// Set Communication, the wireless one for its reception too.
TEST(TFScanDecode, ShowingTakesTheConverterAddressFromParGen)
{
    for (const int product_type : {PT_MBus_BACnet, PT_wMBus_BACnet_Slave}) {
        Scan_Dialog s(product_type);
        // The address is read when the dialog is shown, and the fixture has already shown it once.
        // It is hidden here so that the second show() finds the file named below.
        s.D->hide();
        State().Set_File(Project_File::ParGen,
                         s.Folder.Write("ParGen.xml", "<Par_Gen><BACnet_IP1>10</BACnet_IP1><BACnet_IP2>1</BACnet_IP2>"
                                                      "<BACnet_IP3>2</BACnet_IP3></Par_Gen>"));
        if (product_type == PT_wMBus_BACnet_Slave)
            Child<QComboBox>(s.D.get(), "CB_ScanMethod")->setCurrentIndex(1);
        s.D->show();
        // The file gives parts 1 to 3 of the address and leaves out the fourth, so both cases, a
        // key present and a key absent, are seen in one pass.
        EXPECT_EQ(Child<QLineEdit>(s.D.get(), "E_IP1")->text(), "10") << product_type;
        EXPECT_EQ(Child<QLineEdit>(s.D.get(), "E_IP3")->text(), "2") << product_type;
        EXPECT_EQ(Child<QLineEdit>(s.D.get(), "E_IP4")->text(), "205");  // no key: the field keeps its text
        EXPECT_EQ(s.D->Current_Screen(), 1);
    }
}

// Selecting a row leaves the grid's headers as they were, each one wide
// enough for its text.
TEST(TFScanDecode, WirelessGridHeadersStayReadableWhenARowIsSelected)
{
    Scan_Dialog s(PT_wMBus_BACnet_Slave);
    Child<QComboBox>(s.D.get(), "CB_ScanMethod")->setCurrentIndex(1);
    s.D->Form_Style(5);
    s.D->resize(1400, 600);
    auto meter = std::make_shared<TSlave_wMBus>();
    s.Lists().Lock().Slave_wMBus_List.append(meter);
    s.D->Wireless_Meter_Heard({0, *meter});
    auto* grid = Child<QTableWidget>(s.D.get(), "ASG_Wireless");
    QHeaderView* header = grid->horizontalHeader();
    // Lets pending layout and paint events run before the picture is taken; otherwise a late
    // layout could differ from the second picture for reasons other than the selection.
    QApplication::processEvents();
    const QImage before = header->grab().toImage();
    grid->selectRow(0);
    QApplication::processEvents();
    // Compares the header pixel by pixel, so a change of font, colour or width on selection would
    // show.
    EXPECT_EQ(header->grab().toImage(), before);
    for (int c = 0; c < grid->columnCount(); ++c)
        EXPECT_GE(header->sectionSize(c),
                  header->fontMetrics().horizontalAdvance(grid->horizontalHeaderItem(c)->text()))
            << grid->horizontalHeaderItem(c)->text().toStdString();
}

// Showing the results makes one image per kind of line, shared by every line.
TEST(TFScanDecode, ResultTreeLinesShareOneImagePerKind)
{
    Scan_Dialog s;
    s.D->Form_Style(2);
    Wired_Answer_Writer meters(State().Scan_Lists);
    for (int m = 0; m < 2; ++m)
        meters.Add_Wired_Answer(Telegram(m, uint8_t(m + 1), 0x12345600u + uint32_t(m)));
    s.D->Scan_Ended({});
    QAbstractItemModel* tree = Child<QTreeView>(s.D.get(), "VST")->model();
    ASSERT_EQ(tree->rowCount(), 2);
    // Copies of one icon share its cache key, while an icon made anew gets another. Equal keys
    // therefore mean that the image was not made again for the second line.
    const auto image = [](const QModelIndex& i) { return i.data(Qt::DecorationRole).value<QIcon>().cacheKey(); };
    const QModelIndex first = tree->index(0, 0, tree->index(0, 0));
    const QModelIndex second = tree->index(0, 0, tree->index(1, 0));
    EXPECT_EQ(image(tree->index(0, 0)), image(tree->index(1, 0)));
    EXPECT_EQ(image(first), image(second));
    // The first detail of one meter's record is compared with the last detail of the other's, so
    // sharing holds across details as well as across meters.
    EXPECT_EQ(image(tree->index(0, 0, first)), image(tree->index(11, 0, second)));
    // Without this check, one image used for every kind of line would pass too.
    EXPECT_NE(image(tree->index(0, 0)), image(first));
}

// Closing the dialog during a scan with a converter that leaves the disable
// commands unanswered: the window is not held while the scan thread sends
// all three, and the loop parks once they are through.
TEST(TFScanDecode, ClosingDuringAScanDoesNotWaitForTheClosingSequence)
{
    std::atomic<int> requests{0};  // before the dialog: its thread counts until it ends
    std::atomic<int> disables{0};
    Scan_Dialog s;
    Scan_Timing timing = Scan_Timing::Compressed();
    // Three unanswered commands make the closing last about 3 * 1500 = 4500 ms, long enough to see
    // that reject() returns before it is over.
    timing.Gateway_Ms = 1500;  // each unanswered disable command holds the closing this long
    s.D->Use_Scan_Thread(std::make_unique<Scan_Thread>(timing));
    TMBusScanDecode* scan = s.D->Thread().Worker();
    std::atomic<int> sends{0};
    // -1 means that the mark has not been reached; a value from 0 up is the number of sends
    // counted at that moment.
    std::atomic<int> sends_at_mark{-1};
    // Called for each scan, so the second scan below gets a new transport with the same counters
    // and its own mark.
    scan->Set_Transport_Factory([&](const Wired_Scan_Params&) {
        auto t = std::make_unique<Fake_Transport>();
        Mark_After_The_First_Steps(timing, [&] { sends_at_mark = sends.load(); });
        // Answers the enable command and the set-up, so that the scan gets going. Disable commands
        // are counted without an answer, and whatever is left counts as a request to a meter.
        t->On_Send = [&](const QByteArray& bytes, Fake_Transport& to) {
            ++sends;
            if (bytes == Converter_Bytes::Enable_Analyzer)
                to.Answer(Converter_Bytes::Analyzer_Enabled);
            else if (bytes.startsWith("Varnel_S_M:"))
                to.Answer(Converter_Bytes::Done);
            else if (bytes == Converter_Bytes::Disable_Analyzer)
                ++disables;
            else
                ++requests;
        };
        return t;
    });
    Child<QPushButton>(s.D.get(), "Btn_Start_Scan")->click();
    // Two requests show that the set-up is through and the scan is under way when the dialog
    // closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests.load() >= 2; }, 10000));

    s.D->reject();
    // If reject() waited for the closing sequence, the scan would already be over here.
    EXPECT_TRUE(scan->InScan());  // the closing sequence runs on in the scan thread
    ASSERT_TRUE(scan->Wait_Idle(30000));
    EXPECT_EQ(disables.load(), 3);

    // Parked: a scan started now sends nothing until the dialog shows again.
    const int before = requests.load();
    const int sent_before = sends.load();
    // Set back so that the wait below cannot be satisfied by the mark of the first scan.
    sends_at_mark = -1;
    // Starts the scan on the worker directly, past the dialog, which is closed at this point.
    ASSERT_TRUE(scan->Start_Scan({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sends_at_mark.load() >= 0; }, 10000));
    // By the time of the mark a scan that was not parked would have sent something; the unchanged
    // count shows that it is held.
    EXPECT_EQ(sends_at_mark.load(), sent_before);
    EXPECT_EQ(requests.load(), before);
    EXPECT_EQ(disables.load(), 3);
    // Showing the dialog releases the loop, and the scan that was waiting starts to send its
    // requests.
    s.D->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests.load() > before; }, 10000));
    s.D->reject();
}

// Type 21 as a user does it: a reception on the converter simulated on a
// free loopback address, an encrypted meter heard, its key typed on its row
// (the radio module gets it and the next telegram reads), Stop, Save, and the
// compile taking the meter with its key.
TEST(TFScanDecode, WirelessReceptionKeyAndSave)
{
    using namespace wireless_fixtures;
    Scan_Dialog s(PT_wMBus_BACnet_Slave);
    // Filled in by the call below with the address the program is to use on its side.
    QString local;
    const std::unique_ptr<Wireless_Simulator> simulator =
        Wireless_Simulator::On_Free_Addresses({rmTelit, {}, 10001, true, {}}, local);
    ASSERT_TRUE(simulator);
    Wireless_Simulator& sim = *simulator;
    const Scan_Timing timing = Scan_Timing::Compressed();
    s.D->Use_Scan_Thread(std::make_unique<Scan_Thread>(timing));
    s.D->Thread().Worker()->Set_Transport_Factory([timing, local](const Wired_Scan_Params& p) {
        Wired_Scan_Params here = p;
        here.Local_Address = local;  // the simulator holds the port on its own address
        return TMBusScanDecode::Make_Transport(here, timing);
    });
    Child<QComboBox>(s.D.get(), "CB_ScanMethod")->setCurrentIndex(1);
    const QStringList ip = (local.chopped(1) + '2').split('.');
    for (int i = 0; i < 4; ++i)
        Child<QLineEdit>(s.D.get(), QByteArray("E_IP" + QByteArray::number(i + 1)).constData())->setText(ip[i]);
    // The module listens once its set-up (and later each key download) is
    // through; the phases are counted in this thread, as the dialog gets them.
    int listened = 0;
    // Adds 1 for each change to the scanning phase. The queued connection runs the lambda in the
    // dialog's thread, so the plain int needs no lock.
    QObject::connect(
        s.D->Thread().Worker(), &TMBusScanDecode::Phase_Changed, s.D.get(),
        [&listened](Scan_Phase p) { listened += p == Scan_Phase::Scanning; }, Qt::QueuedConnection);
    // Waits for at least this many changes since the start, so a phase reached before the call
    // counts too.
    const auto listening = [&listened](int times) { return QTest::qWaitFor([&] { return listened >= times; }, 10000); };
    Child<QPushButton>(s.D.get(), "Btn_Start_Scan")->click();
    EXPECT_EQ(s.D->Current_Screen(), 4);
    ASSERT_TRUE(listening(1));

    auto* grid = Child<QTableWidget>(s.D.get(), "ASG_Wireless");
    const std::vector<uint8_t> telegram = Datagram(Mode_5);
    const QByteArray bytes(reinterpret_cast<const char*>(telegram.data()), qsizetype(telegram.size()));
    // The meter sends again and again, as a meter does, until the program has heard it.
    const auto heard_until = [&](const std::function<bool()>& done) {
        // Each pass sends the telegram, lets events run for 50 ms and then tests the condition,
        // for up to 10 seconds. A telegram lost while the module is not listening does no harm.
        return QTest::qWaitFor(
            [&] {
                sim.Push(bytes);
                QTest::qWait(50);
                return done();
            },
            10000);
    };
    ASSERT_TRUE(heard_until([grid] { return grid->rowCount() == 1; }));
    EXPECT_EQ(grid->item(0, 8)->text(), "12345678");
    EXPECT_EQ(grid->item(0, 3)->background().color(), QColor(255, 187, 185));  // encrypted

    When_Shown<TFInsertKeyWireless>([](TFInsertKeyWireless* k) {
        Child<QLineEdit>(k, "E_Key")->setText("000102030405060708090A0B0C0D0E0F");
        Child<QPushButton>(k, "Btn_OK")->click();
    });
    s.D->ASG_WirelessDblClickCell(0);
    // The key download interrupts listening, so the count reaches 2 only once the module is
    // listening again with the key.
    ASSERT_TRUE(listening(2));
    // The cell turns from red to green when a telegram has been read with the key. The item is
    // checked for null first, as the cell may have none at that moment.
    ASSERT_TRUE(heard_until(
        [grid] { return grid->item(0, 3) && grid->item(0, 3)->background().color() == QColor(168, 255, 168); }));

    Child<QPushButton>(s.D.get(), "Btn_Stop_Scan")->click();
    ASSERT_TRUE(QTest::qWaitFor([&s] { return s.D->Current_Screen() == 5; }, 10000));
    // After Stop the module must be back in normal operation, not left in its set-up.
    EXPECT_FALSE(sim.In_Configuration_Mode());
    Child<QPushButton>(s.D.get(), "Btn_Save_Conf")->click();
    EXPECT_EQ(s.Prompts.Informations, QStringList{Lang_Text(1330)});

    // From here on the saved file is treated as the compiler would treat it: a project of the same
    // product type that names the M-Bus file just written.
    Project p;
    p.Product_Type = PT_wMBus_BACnet_Slave;
    p.Project_Dir = s.Folder.Path();
    p.Set_File(Project_File::M_Bus, s.D->FileName_MBus);
    p.Set_File(Project_File::ParGen, s.Folder.Path("ParGen.xml"));
    ParGen_File pargen;
    MBus_Network network;
    // A status that converts to true carries an error message, so false is the good outcome, here
    // and below.
    ASSERT_FALSE(Open_ParGen(p, pargen));
    const Compile_Status status = Read_MBus_Network(p, pargen, 0, network);
    ASSERT_FALSE(status) << status->Message.toStdString();
    ASSERT_EQ(network.Keys.size(), 1u);
    // The address shown as 12345678 in the grid is stored as the number with the same hex digits.
    EXPECT_EQ(network.Keys[0].Address, 0x12345678u);
    EXPECT_EQ(network.Keys[0].Key_Enabled, 1);
    // The key typed into the dialog has come through the list and the file unchanged.
    EXPECT_EQ(network.Keys[0].Key, Key);
}
