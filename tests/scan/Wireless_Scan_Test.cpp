// The wireless configuration and reception of the scan worker against the
// simulated converter: the worker's socket and the simulator's hold the same
// port on two loopback addresses of their own per test.

#include "scan/Slave_MBus.h"
#include "scan/TMBusScanDecode.h"
#include "scan/Wireless_Sequences.h"
#include "support/scan/Scan_Fakes.h"
#include "support/scan/Wireless_Fixtures.h"
#include "support/scan/Wireless_Simulator.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

using namespace wireless_fixtures;

namespace {

// Keeps only what each step sends, so that a step table can be compared with the simulator's log
// in content and order.
std::vector<QByteArray> Sent(const TWireless_Steps& steps)
{
    std::vector<QByteArray> out;
    for (const TWireless_Step& s : steps)
        out.push_back(s.Send);
    return out;
}

// Set-up starts with these two commands for either module, before the module's own steps. Key
// downloads lack them, so those are compared with Sent alone.
std::vector<QByteArray> Opening_Then(const TWireless_Steps& steps)
{
    std::vector<QByteArray> out{Converter_Enable_Configuration_Mode(), Converter_Type_Radio_Module()};
    for (const QByteArray& s : Sent(steps))
        out.push_back(s);
    return out;
}

QByteArray Bytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// The start is held to the log's size, so a log that has not grown gives an empty list instead of
// an iterator past the end.
std::vector<QByteArray> From(const std::vector<QByteArray>& log, size_t first)
{
    return std::vector<QByteArray>(log.begin() + qsizetype(std::min(first, log.size())), log.end());
}

// The compressed timing with time-outs a loaded machine does not run into
// while the simulator answers at once; the tests of a silent converter keep
// the short ones.
Scan_Timing Patient()
{
    Scan_Timing t = Scan_Timing::Compressed();
    t.Gateway_Ms = 3000;
    t.Radio_Config_List_Ms = 1000;
    t.Radio_Position_Ms = 1000;
    return t;
}

// One worker and one simulated converter, on a pair of loopback addresses
// of their own.
struct Reception {
    // The simulator sends telegram_before_answer, when it is not empty, ahead of its answers to
    // the module's commands; with confirm_disable false it leaves the disable command unanswered.
    explicit Reception(TRadioModule module, bool confirm_disable = true, const Scan_Timing& timing = Patient(),
                       const QByteArray& telegram_before_answer = {})
        : Module(module), Sim(Wireless_Simulator::On_Free_Addresses(
                              {module, {}, 10001, confirm_disable, telegram_before_answer}, Local)),
          Thread(timing), Scan(Thread.Worker()), Heard(Scan, &TMBusScanDecode::Wireless_Meter_Heard),
          Phases(Scan, &TMBusScanDecode::Phase_Changed), Finished(Scan, &TMBusScanDecode::Scan_Finished)
    {
        // An ASSERT cannot be used in a constructor, because it returns from the function, so a
        // missing simulator is only recorded here.
        EXPECT_TRUE(Sim) << "no free loopback addresses";
        Scan->Set_Result_Lists(Lists);
    }

    bool Start(int mode, int channel = 0, int max_meters = Max_Wireless_Meters)
    {
        Wireless_Scan_Params p;
        p.Max_Meters = max_meters;
        // Replaces the last character of the worker's address: one ending in .1 gives the
        // converter the neighbour ending in .2. Different addresses let both sockets use port
        // 10001.
        p.IP_Address = Local.chopped(1) + '2';
        p.Port_Wireless = 10001;
        p.Local_Address = Local;
        p.Local_Port = 10001;
        p.wMBus_Mode = mode;
        p.wMBus_Radio_Channel = channel;
        return Scan->Start_Scan_Wireless(p);
    }

    // Until the module listens the n-th time (set-up, then each download).
    bool Wait_Listening(int n = 1)
    {
        // Gives up after about ten seconds, 500 rounds of 20 ms. Each round counts from the start
        // of the scan, so a phase change that came before the call is included and n never starts
        // again at 1.
        for (int tries = 0; tries < 500; ++tries) {
            int listening = 0;
            for (const auto& args : Phases)
                listening += args.at(0).value<Scan_Phase>() == Scan_Phase::Scanning;
            if (listening >= n)
                return true;
            Phases.wait(20);
        }
        return false;
    }

    // Pushes a telegram and waits for its report; the meter's row.
    int Hear(const std::vector<uint8_t>& datagram)
    {
        // The count is taken before the push, since the report may arrive before the first wait
        // begins. The loop then ends at once instead of waiting for another one.
        const qsizetype before = Heard.size();
        EXPECT_TRUE(Sim->Push(Bytes(datagram)));
        for (int tries = 0; tries < 250 && Heard.size() == before; ++tries)
            Heard.wait(20);
        // Takes the newest report, so a test that pushes several telegrams must know which one is
        // reported last. After about five seconds without a report the result is -1.
        return Heard.size() > before ? Heard.back().at(0).value<Wireless_Meter_Report>().Row : -1;
    }

    // The simulator's log once the module's last command has reached it: the
    // worker listens as soon as it has sent "X", before the simulator has it.
    std::vector<QByteArray> Listening_Log()
    {
        const QByteArray last = Wireless_Reception_Step(Module).Send;
        EXPECT_TRUE(Sim->Wait_Until(
            [&](const std::vector<QByteArray>& log) { return !log.empty() && log.back() == last; }, 5000));
        // The wait's failure is recorded but does not stop the test, so the log returned may then
        // be incomplete.
        return Sim->Log();
    }

    std::shared_ptr<TSlave_wMBus> Meter(int row) { return Lists->Lock().Slave_wMBus_List.value(row); }

    // False means the scan did not report its end within 15 seconds.
    bool Stop_And_Wait()
    {
        Scan->Stop_Scan();
        return Finished.wait(15000);
    }

    TRadioModule Module;
    // Members are built in this order and destroyed in reverse: Local must exist before the
    // simulator's creation fills it in, and Thread before Scan and the spies that watch its
    // worker. The spies are gone before the thread is.
    QString Local;
    std::unique_ptr<Wireless_Simulator> Sim;
    std::shared_ptr<TScan_Lists> Lists = std::make_shared<TScan_Lists>();
    Scan_Thread Thread;
    TMBusScanDecode* Scan;
    QSignalSpy Heard;
    QSignalSpy Phases;
    QSignalSpy Finished;
};

// Whether the key's sixteen bytes lie anywhere in the object's memory.
template <typename T>
bool Holds_Key(const T& object, const TAES_Key& key)
{
    // Looks only at the object's own sizeof(T) bytes. A key kept in separately allocated memory
    // would not be found.
    const auto* first = reinterpret_cast<const unsigned char*>(&object);
    const auto* last = first + sizeof(T);
    return std::search(first, last, key.begin(), key.end()) != last;
}

TEST(Wireless_Scan, The_Key_Gate_Keeps_No_Copy_Of_A_Key_It_Handed_On)
{
    TScan_Lists lists;
    // The gate is given row 0, so a meter has to stand there before the key is inserted.
    lists.Lock().Slave_wMBus_List.append(std::make_shared<TSlave_wMBus>());
    Wireless_Key_Gate gate;
    gate.Open(rmTelit);
    ASSERT_TRUE(gate.Insert(lists, 0, Key));
    // Without this check the later EXPECT_FALSE could pass merely because the key is stored where
    // Holds_Key does not look.
    ASSERT_TRUE(Holds_Key(gate, Key)) << "the waiting request holds the key";
    std::optional<TWireless_Key_Request> request = gate.Take();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Key, Key);
    EXPECT_FALSE(Holds_Key(gate, Key));
    // A request is handed out once; the second Take finds nothing waiting.
    EXPECT_FALSE(gate.Take());
}

// Follows one meter through a whole reception: listed as encrypted, given a key, read with it,
// then stopped. The commands in the simulator's log are checked at each stage.
TEST(Wireless_Scan, Telit_Reception_Key_Download_And_Stop)
{
    Reception r(rmTelit);
    ASSERT_TRUE(r.Start(5, 2));
    ASSERT_TRUE(r.Wait_Listening());
    EXPECT_EQ(r.Listening_Log(), Opening_Then(Telit_Setup_Steps(5, 2)));

    ASSERT_EQ(r.Hear(Datagram(Mode_5)), 0);
    const auto meter = r.Meter(0);
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->RSSI, -82);
    EXPECT_TRUE(meter->Cripted);

    // Marks the end of the set-up in the log, so that the comparison after the download sees only
    // the key's own commands.
    const size_t before = r.Listening_Log().size();
    EXPECT_EQ(r.Scan->Insert_Wireless_Key(0, Key).Kind, TWireless_Key_Insert::Taken);
    // Listening has been reported once after the set-up, so the second report means the download
    // is over.
    ASSERT_TRUE(r.Wait_Listening(2));
    EXPECT_EQ(From(r.Listening_Log(), before), Sent(Telit_Key_Steps(Meter, Key)));
    {
        // The worker shares this meter through the list, so its fields are read under the lock.
        auto l = r.Lists->Lock();
        EXPECT_TRUE(meter->Enable_Key);
        EXPECT_EQ(meter->Key, Key);
    }

    ASSERT_EQ(r.Hear(Datagram(Mode_5)), 0);
    {
        auto l = r.Lists->Lock();
        EXPECT_FALSE(meter->Cripted);
        EXPECT_EQ(Real_Values(meter->List_Var), std::vector<std::string>{"12345"});
    }

    ASSERT_TRUE(r.Stop_And_Wait());
    EXPECT_EQ(r.Sim->Log().back(), Converter_Disable_Configuration_Mode());
    EXPECT_FALSE(r.Sim->In_Configuration_Mode());
    EXPECT_FALSE(r.Scan->InScan());
    // Result 1 is the end by a stop; a converter that fails to answer gives 2.
    EXPECT_EQ(r.Scan->Result(), 1);
    EXPECT_EQ(r.Scan->Insert_Wireless_Key(0, Key).Kind, TWireless_Key_Insert::Not_Receiving) << "no reception any more";
}

TEST(Wireless_Scan, Telit_N1_Leaves_Out_Three_Registers)
{
    Reception r(rmTelit);
    ASSERT_TRUE(r.Start(15, 6));
    ASSERT_TRUE(r.Wait_Listening());
    const std::vector<QByteArray> log = r.Listening_Log();
    EXPECT_EQ(log, Opening_Then(Telit_Setup_Steps(15, 6)));
    for (const char* left_out : {"ATS421=0\r", "ATS442=0\r", "ATS454=0\r"})
        EXPECT_EQ(std::count(log.begin(), log.end(), QByteArray(left_out)), 0) << left_out;
    // Two opening commands and the 17 set-up steps less the three registers make 16.
    EXPECT_EQ(log.size(), 2 + 17 - 3u);
    // A datagram whose length does not fit its L field is no telegram.
    std::vector<uint8_t> wrong_length = Datagram("44 1111 01000000 01 02 78 01 16 05");
    wrong_length.push_back(0);
    // No report is awaited, as this datagram should cause none. The next telegram getting row 0
    // shows that it took no place in the list.
    r.Sim->Push(Bytes(wrong_length));
    EXPECT_EQ(r.Hear(Datagram(Mode_5)), 0);
    EXPECT_EQ(r.Lists->Lock().Slave_wMBus_List.size(), 1);
    ASSERT_TRUE(r.Stop_And_Wait());
}

TEST(Wireless_Scan, RadioCrafts_Setup_Keys_At_Positions_1_To_64)
{
    Reception r(rmRadioCrafts);
    ASSERT_TRUE(r.Start(11));
    ASSERT_TRUE(r.Wait_Listening());
    EXPECT_EQ(r.Listening_Log(), Opening_Then(RadioCrafts_Setup_Steps(11)));
    // A literal check of the fourth set-up step, after the two opening commands. The comparison
    // above builds its expected bytes with the same step function the worker may use, so it would
    // not notice a change in them.
    EXPECT_EQ(r.Sim->Log()[5].toHex(' ').toUpper(), "03 0A 04 00 05 01 12 01 16 17 3A 01 3D 02 37 01");
    auto table = r.Sim->RadioCrafts_Table();
    // The set-up writes all-zero addresses at positions 1 to 63, hence 63 entries, while keys are
    // handed out up to position 64 below.
    ASSERT_EQ(table.size(), 63u);
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.rbegin()->first, 63);
    for (const auto& [position, entry] : table)
        EXPECT_EQ(entry.Address, QByteArray(8, 0)) << position;

    ASSERT_EQ(r.Hear(Datagram(Mode_5, rmRadioCrafts, 0xB0)), 0);
    EXPECT_EQ(r.Meter(0)->RSSI, -39);
    size_t before = r.Listening_Log().size();
    ASSERT_TRUE(r.Scan->Insert_Wireless_Key(0, Key));
    ASSERT_TRUE(r.Wait_Listening(2));
    EXPECT_EQ(From(r.Listening_Log(), before), Sent(RadioCrafts_Key_Steps(1, Meter, Key)));
    EXPECT_EQ(r.Meter(0)->RadioCrafts_Ind_Tab_Decript, 1);
    table = r.Sim->RadioCrafts_Table();
    // The table entry starts with the identification number, lowest byte first, then manufacturer,
    // version and device type; in a telegram's link layer the manufacturer comes first.
    EXPECT_EQ(table[1].Address.toHex(' ').toUpper(), "78 56 34 12 2D 2C 1B 07");
    EXPECT_EQ(table[1].Key, QByteArray(reinterpret_cast<const char*>(Key.data()), 16));

    // 63 more meters take positions 2 to 64; the 65th finds none.
    for (int k = 1; k <= 64; ++k) {
        const QByteArray id = QByteArray::number(k, 16).rightJustified(8, '0');
        QByteArray address = QByteArray::fromHex(id);
        std::reverse(address.begin(), address.end());
        ASSERT_EQ(r.Hear(Datagram("44 2D2C " + address.toHex() + " 1B 07 78 01 16 05", rmRadioCrafts)), k);
        if (k == 64)
            break;
        // Set-up and the key for row 0 make two listening reports, so round k starts from k + 1
        // and its own download brings k + 2. The next key is not inserted until the module listens
        // again, so none is queued.
        ASSERT_TRUE(r.Wait_Listening(k + 1));
        ASSERT_TRUE(r.Scan->Insert_Wireless_Key(k, Key)) << k;
        ASSERT_TRUE(r.Wait_Listening(k + 2)) << k;
        EXPECT_EQ(r.Meter(k)->RadioCrafts_Ind_Tab_Decript, k + 1);
    }
    // Taken before the refused key, so the comparison at the end also shows that the refusal sent
    // nothing to the module.
    before = r.Listening_Log().size();
    EXPECT_EQ(r.Scan->Insert_Wireless_Key(64, Key).Kind, TWireless_Key_Insert::No_Position);
    EXPECT_EQ(r.Meter(64)->RadioCrafts_Ind_Tab_Decript, -1);
    // A refused key is not stored in the meter either.
    EXPECT_FALSE(r.Meter(64)->Enable_Key);
    // A meter that has its position gets a new key there.
    ASSERT_TRUE(r.Scan->Insert_Wireless_Key(0, Wrong_Key));
    // The loop ended at 65 listening reports with k = 63; replacing the key of row 0 is one
    // download more.
    ASSERT_TRUE(r.Wait_Listening(66));
    EXPECT_EQ(From(r.Listening_Log(), before), Sent(RadioCrafts_Key_Steps(1, Meter, Wrong_Key)));
    ASSERT_TRUE(r.Stop_And_Wait());
}

TEST(Wireless_Scan, No_Key_Outside_Reception_And_A_Silent_Converter_Ends_The_Scan)
{
    Reception r(rmTelit, true, Scan_Timing::Compressed());
    // Gives row 0 a meter, so that the refusal below comes from the state of the scan and not from
    // a missing row.
    r.Lists->Lock().Slave_wMBus_List.append(std::make_shared<TSlave_wMBus>());
    r.Sim->Set_Silent(true);
    ASSERT_TRUE(r.Start(5));
    // Once the command has arrived the scan is under way but not yet receiving, which is the
    // moment the key is tried.
    ASSERT_GE(r.Sim->Wait_For(Converter_Enable_Configuration_Mode(), 2000), 0);
    EXPECT_EQ(r.Scan->Insert_Wireless_Key(0, Key).Kind, TWireless_Key_Insert::Not_Receiving);
    EXPECT_FALSE(r.Meter(0)->Enable_Key);
    ASSERT_TRUE(r.Finished.wait(15000));
    EXPECT_EQ(r.Scan->Result(), 2);
    EXPECT_EQ(r.Finished.at(0).at(0).value<Scan_Outcome>().Error.toStdString(),
              "The converter did not answer the configuration mode.");
    const std::vector<QByteArray> disable(3, Converter_Disable_Configuration_Mode());
    // Skips the single enable command: after its time-out only the closing sequence follows, with
    // three tries at the disable command because none is confirmed.
    EXPECT_EQ(From(r.Sim->Log(), 1), disable);
}

TEST(Wireless_Scan, A_Download_That_Fails_Ends_The_Reception_And_The_Meter_Keeps_Its_Key)
{
    Reception r(rmTelit, true, Scan_Timing::Compressed());
    ASSERT_TRUE(r.Start(5));
    ASSERT_TRUE(r.Wait_Listening());
    ASSERT_EQ(r.Hear(Datagram(Mode_5)), 0);
    // Waits until the simulator has the last set-up command before it goes silent, so that the
    // failure falls in the download and not in the set-up.
    r.Listening_Log();
    r.Sim->Set_Silent(true);
    ASSERT_TRUE(r.Scan->Insert_Wireless_Key(0, Key));
    ASSERT_TRUE(r.Finished.wait(15000));
    EXPECT_EQ(r.Scan->Result(), 2);
    const auto meter = r.Meter(0);
    EXPECT_TRUE(meter->Enable_Key);
    // The key belongs to the meter in the list and does not depend on the module having accepted
    // it, so it remains there for later decoding.
    EXPECT_EQ(meter->Key, Key);
    EXPECT_EQ(r.Sim->Log().back(), Converter_Disable_Configuration_Mode());
}

TEST(Wireless_Scan, Stop_Tries_The_Disable_Command_Three_Times)
{
    Reception r(rmTelit, false, Scan_Timing::Compressed());
    ASSERT_TRUE(r.Start(1));
    ASSERT_TRUE(r.Wait_Listening());
    const size_t before = r.Listening_Log().size();
    ASSERT_TRUE(r.Stop_And_Wait());
    EXPECT_EQ(From(r.Sim->Log(), before), std::vector<QByteArray>(3, Converter_Disable_Configuration_Mode()));
    // The unconfirmed disable command does not turn a requested stop into a failure: the result
    // stays 1.
    EXPECT_EQ(r.Scan->Result(), 1);
}

// A plain telegram of meter n, known by its identification number n.
std::vector<uint8_t> Of_Meter(uint32_t n, TRadioModule module = rmTelit)
{
    // The identification number is sent lowest byte first, so 0x555 becomes 55 05 00 00. With
    // header 78 the link layer address is the meter's identity.
    QByteArray id = QByteArray::fromHex(QByteArray::number(n, 16).rightJustified(8, '0'));
    std::reverse(id.begin(), id.end());
    return Datagram("44 2D2C " + id.toHex() + " 1B 07 78 01 16 05", module);
}

// Counting starts at index from, so reports that came before the part under test are left out.
int Reports_Of(const QSignalSpy& heard, qsizetype from, int row)
{
    int n = 0;
    for (qsizetype i = from; i < heard.size(); ++i)
        n += heard.at(i).at(0).value<Wireless_Meter_Report>().Row == row;
    return n;
}

// A meter that sends while the module answers each command of its set-up
// and of two key downloads: every telegram goes to the meter list and none
// is taken for the module's answer; the key typed while the first download
// runs waits and is downloaded next.
class Telegram_During_Commands : public testing::TestWithParam<TRadioModule> { };

TEST_P(Telegram_During_Commands, Reception_Goes_On_And_A_Key_Typed_Meanwhile_Is_Downloaded_Next)
{
    const TRadioModule module = GetParam();
    const std::vector<uint8_t> sender = Of_Meter(0x555, module);
    // The simulator puts this telegram before each answer it gives, so a worker that took the
    // first datagram for the answer would go wrong at the first command.
    Reception r(module, true, Patient(), Bytes(sender));
    ASSERT_TRUE(r.Start(5));
    ASSERT_TRUE(r.Wait_Listening());
    ASSERT_GE(r.Heard.size(), 1) << "heard during the set-up";
    // The sender was heard before any other meter, so it holds row 0 and the two meters that
    // follow take rows 1 and 2.
    EXPECT_EQ(r.Heard.at(0).at(0).value<Wireless_Meter_Report>().Row, 0);
    ASSERT_EQ(r.Hear(Datagram(Mode_5, module)), 1);
    ASSERT_EQ(r.Hear(Of_Meter(0x666, module)), 2);
    // The identity that Of_Meter(0x666) encodes, needed to build the commands expected for the
    // second key.
    const TWireless_Address second{0x2C2D, 0x666, 0x1B, 0x07};

    const size_t before = r.Listening_Log().size();
    const qsizetype reports = r.Heard.size();
    EXPECT_EQ(r.Scan->Insert_Wireless_Key(1, Key).Kind, TWireless_Key_Insert::Taken);
    // The first download is still running, so this key waits in the queue instead of being
    // refused.
    EXPECT_EQ(r.Scan->Insert_Wireless_Key(2, Wrong_Key).Kind, TWireless_Key_Insert::Queued);
    // One listening report for the set-up and one for each of the two downloads.
    ASSERT_TRUE(r.Wait_Listening(3));
    std::vector<QByteArray> downloads =
        module == rmTelit ? Sent(Telit_Key_Steps(Meter, Key)) : Sent(RadioCrafts_Key_Steps(1, Meter, Key));
    // RadioCrafts positions follow the order of the keys and not the rows: row 1 gets position 1,
    // row 2 position 2.
    const std::vector<QByteArray> next = module == rmTelit ? Sent(Telit_Key_Steps(second, Wrong_Key))
                                                           : Sent(RadioCrafts_Key_Steps(2, second, Wrong_Key));
    downloads.insert(downloads.end(), next.begin(), next.end());
    EXPECT_EQ(From(r.Listening_Log(), before), downloads);
    EXPECT_TRUE(r.Scan->InScan());
    EXPECT_EQ(r.Scan->Result(), 1);
    // One telegram before each answer (RadioCrafts' "X" awaits none).
    const int answered = int(downloads.size()) - (module == rmRadioCrafts ? 2 : 0);
    EXPECT_GE(Reports_Of(r.Heard, reports, 0), answered);

    ASSERT_EQ(r.Hear(Datagram(Mode_5, module)), 1);
    EXPECT_FALSE(r.Meter(1)->Cripted) << "the key of the first download reads the meter";
    EXPECT_EQ(r.Lists->Lock().Slave_wMBus_List.size(), 3);
    ASSERT_TRUE(r.Stop_And_Wait());
    EXPECT_EQ(r.Scan->Result(), 1);
}

INSTANTIATE_TEST_SUITE_P(Wireless_Scan, Telegram_During_Commands, testing::Values(rmTelit, rmRadioCrafts),
                         [](const testing::TestParamInfo<TRadioModule>& i) {
                             // The text becomes part of the test's name, which may hold only
                             // letters, digits and underscores and must differ for each module.
                             return std::string(i.param == rmTelit ? "Telit" : "RadioCrafts");
                         });

TEST(Wireless_Scan, A_Full_List_Is_Told_Once_And_Its_Meters_Go_On)
{
    Reception r(rmTelit);
    QSignalSpy full(r.Scan, &TMBusScanDecode::Wireless_List_Full);
    ASSERT_TRUE(r.Start(5, 0, 3));
    ASSERT_TRUE(r.Wait_Listening());
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(r.Hear(Of_Meter(uint32_t(n))), n);
    // Three meters beyond the limit of 3. They are pushed without waiting for a report, since they
    // get no row.
    for (uint32_t n = 3; n < 6; ++n)
        ASSERT_TRUE(r.Sim->Push(Bytes(Of_Meter(n))));
    // Pushed after the three, so once its report is in, the signals they caused can be counted.
    EXPECT_EQ(r.Hear(Of_Meter(1)), 1) << "a listed meter is still heard";
    ASSERT_EQ(full.size(), 1);
    EXPECT_EQ(full.at(0).at(0).toInt(), 3);
    EXPECT_EQ(r.Lists->Lock().Slave_wMBus_List.size(), 3);
    ASSERT_TRUE(r.Stop_And_Wait());
}

}  // namespace

// A worker whose transport is a fake: what reaches it and what it is made with.
struct Faked_Reception {
    explicit Faked_Reception(bool serial)
    {
        Scan->Set_Result_Lists(std::make_shared<TScan_Lists>());
        // The factory must be in place before the scan starts. Its transport counts what is sent
        // and never answers, which makes the converter a silent one.
        Scan->Set_Transport_Factory([this, serial](const Wired_Scan_Params& p) {
            Made_With = p;
            auto t = std::make_unique<Fake_Transport>();
            t->Serial = serial;
            t->On_Send = [this](const QByteArray&, Fake_Transport&) { ++Sent; };
            return t;
        });
    }
    // Stands before Thread, as Made_With does, so both outlive the thread whose worker's factory
    // writes to them through this object.
    std::atomic<int> Sent{0};
    Wired_Scan_Params Made_With;  // read once the scan has ended
    Scan_Thread Thread{Scan_Timing::Compressed()};
    TMBusScanDecode* Scan = Thread.Worker();
    QSignalSpy Finished{Scan, &TMBusScanDecode::Scan_Finished};
};

TEST(Wireless_Scan, Over_A_Serial_Line_Nothing_Is_Sent_Until_Stopped)
{
    Faked_Reception r(true);
    Wireless_Scan_Params p;
    p.Select_Hardware = shSerial;
    ASSERT_TRUE(r.Scan->Start_Scan_Wireless(p));
    // Here the time-out is the expected result: the scan must not end by itself, so false means it
    // is still running.
    EXPECT_FALSE(r.Finished.wait(200));
    EXPECT_TRUE(r.Scan->InScan());
    r.Scan->Stop_Scan();
    ASSERT_TRUE(r.Finished.wait(5000));
    // Also read after the stop, so it covers the closing sequence: no disable command goes to a
    // serial line.
    EXPECT_EQ(r.Sent.load(), 0);
    EXPECT_FALSE(r.Scan->InScan());
}

TEST(Wireless_Scan, The_Program_Listens_On_The_Converters_Wireless_Port)
{
    Faked_Reception r(false);
    Wireless_Scan_Params p;
    p.IP_Address = QStringLiteral("127.0.0.9");
    p.Port_Wireless = 10001;
    ASSERT_TRUE(r.Scan->Start_Scan_Wireless(p));
    ASSERT_TRUE(r.Finished.wait(5000));  // nobody answers
    EXPECT_EQ(r.Made_With.IP_Address.toStdString(), "127.0.0.9");
    EXPECT_EQ(r.Made_With.Converter_Port, 10001);
    // The parameters above set no local port, yet the socket must still be bound to 10001.
    EXPECT_EQ(r.Made_With.Local_Port, 10001);
    EXPECT_EQ(r.Scan->Result(), 2);
}
