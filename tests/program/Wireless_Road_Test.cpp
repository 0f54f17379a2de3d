/*
 * Drives the Scan & Decode dialog against a simulated wireless converter on loopback addresses,
 * from the start of reception to a key typed in for an encrypted meter. The simulator and the
 * program's own address are set up first, then the dialog's scan thread is replaced by one with
 * shortened timings whose transport is bound to that address. Datagrams pushed into the simulator
 * travel through the worker to the dialog's grid, and the tests wait on the worker's phase signals
 * to know when the module is listening. The first test continues through saving to the M-Bus
 * editor; the second keeps another meter sending during the key download.
 */
#include "Scan_Road.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "program/Arvento_Program.h"
#include "scan/TMBusScanDecode.h"
#include "scan/ui/TFInsertKeyWireless.h"
#include "scan/ui/TFScanDecode.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Screenshot.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "support/When_Shown.h"
#include "support/scan/Wireless_Fixtures.h"
#include "support/scan/Wireless_Simulator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace wireless_fixtures;

namespace {

// Copies the bytes, so the result does not depend on the vector, which in the calls below is a
// temporary.
QByteArray Bytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// Counts how often the worker has entered the Scanning phase since the spy was made. The count
// never goes back: 1 means the first set-up is done, 2 means that listening has resumed after a
// key download.
int Listening(const QSignalSpy& phases)
{
    int n = 0;
    for (const auto& args : phases)
        n += args.at(0).value<Scan_Phase>() == Scan_Phase::Scanning;
    return n;
}

// A simulated converter on 127.a.b.2 and the program's own address beside it.
struct Simulated_Converter {
    QString Local;
    // Owned here, so the simulator lives as long as this struct. The tests assert that it is not
    // null before they use it.
    std::unique_ptr<Wireless_Simulator> Sim;
    QStringList Address;  // the converter's, as the four fields take it
};

Simulated_Converter On_Loopback(const Wireless_Simulator::Options& options)
{
    Simulated_Converter c;
    // Fills c.Local as well as returning the simulator, so it must come before the line that
    // derives the converter's address.
    c.Sim = Wireless_Simulator::On_Free_Addresses(options, c.Local);
    // Replaces the last character of the local address with 2, which relies on its last number
    // having one digit: a final 1 becomes 2. The split gives the four parts that the dialog's
    // fields take.
    c.Address = (c.Local.chopped(1) + '2').split('.');
    return c;
}

// The dialog's scan thread with the converter's figures shrunk; the
// program's socket on its own loopback address, on the converter's port too.
TMBusScanDecode* Reach_Simulator(TFScanDecode* d, const QString& local)
{
    const Scan_Timing timing = Scan_Timing::Compressed();
    // The thread is replaced before its worker is fetched; a pointer taken earlier would belong to
    // the thread being replaced. All of this has to happen before Start is clicked, as must any
    // spy on the returned worker.
    d->Use_Scan_Thread(std::make_unique<Scan_Thread>(timing));
    TMBusScanDecode* worker = d->Thread().Worker();
    // Timing and address are captured by value, because the factory is called later, when this
    // function has returned. The parameters are copied so that just the local end changes and the
    // converter's address typed in the dialog is kept.
    worker->Set_Transport_Factory([timing, local](const Wired_Scan_Params& p) {
        Wired_Scan_Params own = p;
        own.Local_Address = local;
        // Both ends can use the same port because each has its own loopback address.
        own.Local_Port = 10001;
        return TMBusScanDecode::Make_Transport(own, timing);
    });
    return worker;
}

}  // namespace

// Edition 21 as a user reaches it: a new project, Set Communication, Scan &
// Decode with the wireless converter (a Telit module) on 127.a.b.2: the
// meter heard shows with its signal strength, encrypted; its key typed in
// goes to the module and opens its records; Save, and the M-Bus editor shows
// the meter with its key.
TEST(Wireless_Road, Reception_Key_Save_And_The_MBus_Editor)
{
    Scan_Road road(PT_wMBus_BACnet_Slave, "radio");
    TFArventoreFirmWare& w = road.Main();
    const Scripted_Prompts& prompts = road.Prompts;

    const Simulated_Converter simulated = On_Loopback({rmTelit, {}, 10001, true, {}});
    ASSERT_TRUE(simulated.Sim);
    Wireless_Simulator& sim = *simulated.Sim;
    const QString& local = simulated.Local;
    const QStringList& converter = simulated.Address;

    // An ASSERT inside the handler returns from the handler alone, so the test itself would carry
    // on. This flag is set near the handler's end and shows that every step before it was reached.
    bool scanned = false;
    When_Shown<TFScanDecode>([&](TFScanDecode* d) {
        TMBusScanDecode* worker = Reach_Simulator(d, local);
        // The spy is made before Start is clicked, otherwise the first phase changes could be
        // missed and the count would be wrong.
        QSignalSpy phases(worker, &TMBusScanDecode::Phase_Changed);
        Child<QComboBox>(d, "CB_ScanMethod")->setCurrentIndex(1);
        EXPECT_EQ(Child<QLineEdit>(d, "E_Port")->text(), "10001");
        Child<QComboBox>(d, "CB_wMBus_Mode")->setCurrentIndex(1);  // T
        Type_Address(d, converter);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Start_Scan"), Qt::LeftButton);
        // Waits for the module's set-up to finish while events keep running. Pushing a datagram
        // earlier would send it into the set-up dialogue.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Listening(phases) == 1; }, 10000));
        EXPECT_EQ(sim.Log()[4], QByteArray("ATS400=5\r"));

        auto* grid = Child<QTableWidget>(d, "ASG_Wireless");
        sim.Push(Bytes(Datagram(Mode_5)));
        // A row can exist before its cells do, so the item is tested as well before its text is
        // read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->rowCount() >= 1 && grid->item(0, 11); }, 5000));
        EXPECT_EQ(grid->item(0, 11)->text(), "-82");
        EXPECT_EQ(grid->item(0, 8)->text(), "12345678");
        // Reddish in this column stands for a meter whose content is still encrypted; the same
        // cell turns green once the key opens it.
        EXPECT_EQ(grid->item(0, 3)->background().color(), QColor(255, 187, 185));

        // The handler has to be in place before the double click, which opens the key dialog. The
        // key is simply the bytes 0 to 15, which makes the sixteen fields of the M-Bus editor easy
        // to check later.
        When_Shown<TFInsertKeyWireless>([](TFInsertKeyWireless* k) {
            Child<QLineEdit>(k, "E_Key")->setText("000102030405060708090A0B0C0D0E0F");
            Child<QPushButton>(k, "Btn_OK")->click();
        });
        d->ASG_WirelessDblClickCell(0);
        // A second Scanning phase means the key has been downloaded and the module listens again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Listening(phases) == 2; }, 10000));
        EXPECT_GE(sim.Wait_For("ATS460=5\r", 100), 0);

        // The same datagram is sent once more, now that the key is known, and this reception turns
        // the row green.
        sim.Push(Bytes(Datagram(Mode_5)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return grid->item(0, 3) && grid->item(0, 3)->background().color() == QColor(168, 255, 168); }, 5000));
        d->ASG_WirelessClickCell(0);
        QAbstractItemModel* tree = Child<QTreeView>(d, "VST_Wireless")->model();
        ASSERT_EQ(tree->rowCount(), 1);
        QStringList records;
        // The meter is the single top row of the tree and its decoded records are the children.
        // Finding the value among them shows that the content was really decrypted.
        for (int i = 0; i < tree->rowCount(tree->index(0, 0)); ++i)
            records << tree->index(i, 0, tree->index(0, 0)).data().toString();
        EXPECT_TRUE(records.join('\n').contains("12345")) << records.join('\n').toStdString();

        QTest::mouseClick(Child<QPushButton>(d, "Btn_Stop_Scan"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->Current_Screen() == 5; }, 10000));
        // The module must be left out of configuration mode, so this has to be the last thing sent
        // to it.
        EXPECT_EQ(sim.Log().back(), QByteArray("Varnel_Disable_Configuration_Mode"));
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Save_Conf"), Qt::LeftButton);
        scanned = true;
        d->reject();
    });
    w.Btn_Click(Step_Button::Btn_ScanDecode);
    ASSERT_TRUE(scanned);
    EXPECT_EQ(prompts.Informations, QStringList{Lang_Text(1330)});

    bool shown = false;
    When_Shown<TFMeter_Bus>([&shown](TFMeter_Bus* d) {
        auto* tree = Child<QTreeWidget>(d, "TW");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_TRUE(root && root->childCount() == 1);
        tree->setCurrentItem(root->child(0));
        // The editor shows in decimal what the grid showed as hexadecimal digits: 0x12345678 is
        // 305419896, and the manufacturer 0x2C2D is 11309.
        EXPECT_EQ(Child<QLineEdit>(d, "E_wMBus_Add")->text(), QString::number(0x12345678));
        EXPECT_EQ(Child<QLineEdit>(d, "E_wMBus_ManID")->text(), QString::number(0x2C2D));
        EXPECT_TRUE(Child<QCheckBox>(d, "CB_wMBus_En_Key")->isChecked());
        // The key fields are numbered from 1 while the key's bytes start at 0, so field 1 holds 0
        // and field 16 holds 15, in decimal.
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(Child<QLineEdit>(d, QStringLiteral("E_wMBus_K%1").arg(k + 1).toLatin1().constData())->text(),
                      QString::number(k));
        shown = true;
        d->reject();
    });
    w.Btn_Click(Step_Button::Btn_MBus);
    EXPECT_TRUE(shown);
}

// Edition 21 receiving while a key downloads: a second meter sends again and
// again, also while the module answers each command of its set-up and of
// the download. Both meters stay in the grid, the one keyed reads once its
// key is in, and the reception goes on until Stop.
TEST(Wireless_Road, Receiving_While_A_Key_Downloads)
{
    Scan_Road road(PT_wMBus_BACnet_Slave, "radio2");
    TFArventoreFirmWare& w = road.Main();
    const Scripted_Prompts& prompts = road.Prompts;

    // The second meter's number stands low byte first in the datagram: 55 55 00 00 is shown in the
    // grid as 00005555.
    const QByteArray neighbour = Bytes(Datagram("44 2D2C 55550000 1B 07 78 01 16 05"));
    const Simulated_Converter simulated = On_Loopback({rmTelit, {}, 10001, true, neighbour});
    ASSERT_TRUE(simulated.Sim);
    Wireless_Simulator& sim = *simulated.Sim;
    const QString& local = simulated.Local;
    const QStringList& converter = simulated.Address;

    bool scanned = false;
    When_Shown<TFScanDecode>([&](TFScanDecode* d) {
        TMBusScanDecode* worker = Reach_Simulator(d, local);
        QSignalSpy phases(worker, &TMBusScanDecode::Phase_Changed);
        // Counts receptions, not meters, so a meter that sends repeatedly raises it each time.
        QSignalSpy heard(worker, &TMBusScanDecode::Wireless_Meter_Heard);
        Child<QComboBox>(d, "CB_ScanMethod")->setCurrentIndex(1);
        Type_Address(d, converter);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_Start_Scan"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Listening(phases) == 1; }, 10000));

        auto* grid = Child<QTableWidget>(d, "ASG_Wireless");
        // Nothing has been pushed yet, so this row comes from the neighbour that the simulator
        // sends by itself. It takes row 0, and the keyed meter becomes row 1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->rowCount() == 1 && grid->item(0, 8); }, 5000));
        EXPECT_EQ(grid->item(0, 8)->text(), "00005555") << "heard during the set-up";
        sim.Push(Bytes(Datagram(Mode_5)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->rowCount() == 2 && grid->item(1, 8); }, 5000));
        EXPECT_EQ(grid->item(1, 8)->text(), "12345678");

        // Taken before the download starts, so that the difference afterwards counts what was
        // received from here on.
        const qsizetype before = heard.size();
        When_Shown<TFInsertKeyWireless>([](TFInsertKeyWireless* k) {
            Child<QLineEdit>(k, "E_Key")->setText("000102030405060708090A0B0C0D0E0F");
            Child<QPushButton>(k, "Btn_OK")->click();
        });
        d->ASG_WirelessDblClickCell(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Listening(phases) == 2; }, 10000));
        EXPECT_GE(sim.Wait_For("ATS460=5\r", 100), 0);
        // The neighbour before each of the download's 27 answers.
        EXPECT_GE(heard.size() - before, 27);
        EXPECT_TRUE(worker->InScan());
        EXPECT_TRUE(prompts.Errors.isEmpty()) << prompts.Errors.join('\n').toStdString();

        sim.Push(Bytes(Datagram(Mode_5)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return grid->item(1, 3) && grid->item(1, 3)->background().color() == QColor(168, 255, 168); }, 5000));
        // The neighbour has been heard many times by now, yet there are still two rows: a repeated
        // reception updates its meter's row and adds none.
        EXPECT_EQ(grid->rowCount(), 2);
        grid->selectRow(1);
        d->ASG_WirelessClickCell(1);
        Save_Screenshot(*d, "Wireless_Road_receiving_while_a_key_downloads");

        QTest::mouseClick(Child<QPushButton>(d, "Btn_Stop_Scan"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->Current_Screen() == 5; }, 10000));
        // Read after the final screen has appeared, when the scan has come to its end.
        EXPECT_EQ(worker->Result(), 1);
        scanned = true;
        d->reject();
    });
    w.Btn_Click(Step_Button::Btn_ScanDecode);
    ASSERT_TRUE(scanned);
}
