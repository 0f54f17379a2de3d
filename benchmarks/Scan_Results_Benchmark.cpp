// The wired result tree of the Scan & Decode dialog shown over 250 meters of
// 40 records each and over one meter of 2025 records, against an empty
// tree: the time of one showing (filled, laid out and painted offscreen,
// with every meter's records open), and the heap the shown tree holds
// beside the heap its meters' records hold (heap in use, glibc's mallinfo2).
// And a wireless reception hearing 10 000 distinct meters: the meters its
// list keeps, the heap the list and the grid hold, the time per telegram.

#include "Qt_Benchmark_Main.h"
#include "scan/Add_Wired_Answer.h"
#include "scan/Scan_Reports.h"
#include "scan/Slave_MBus.h"
#include "scan/Wireless_Reception.h"
#include "scan/ui/TFScanDecode.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"

#include <QApplication>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

double Heap_In_Use() { return double(mallinfo2().uordblks); }

// One answer of meter `meter` carrying `records` 8-digit BCD energy records
// (DIF 0C, VIF 06), at most 40 to a telegram.
Wired_Telegram Answer(int meter, bool first, int records)
{
    Wired_Telegram t;
    t.Meter_Index = meter;
    t.New_Meter = first;
    t.Primary_Address = uint8_t(meter % 251);
    t.Identification = 0x10000000u + uint32_t(meter);
    t.Manufacturer = 0x0443;
    t.Version = 2;
    t.Medium = 4;
    QByteArray body = QByteArray::fromHex("0805 72 78563412 4304 02 04 00 00 0000");
    for (int r = 0; r < records; ++r)
        body += QByteArray::fromHex("0C06") + char(r % 100) + QByteArray::fromHex("563412");
    char sum = 0;
    for (char c : body)
        sum = char(sum + c);
    const char l = char(body.size());
    t.Frame = QByteArray(1, 0x68) + l + l + char(0x68) + body + sum + char(0x16);
    return t;
}

void Make_Meters(int meters, int records)
{
    Wired_Answer_Writer writer(State().Scan_Lists);
    for (int m = 0; m < meters; ++m)
        for (int done = 0; done == 0 || done < records; done += 40)
            writer.Add_Wired_Answer(Answer(m, done == 0, std::min(40, records - done)));
}

void Show_Results(benchmark::State& state)
{
    const int meters = int(state.range(0));
    const int records = int(state.range(1));
    Reset_State(1);
    Load_Default_Texts();
    TFScanDecode dialog;
    dialog.resize(800, 600);
    dialog.show();
    dialog.Form_Style(3);
    QApplication::processEvents();
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("VST"));

    const double before_records = Heap_In_Use();
    if (meters > 0)
        Make_Meters(meters, records);
    const double records_bytes = Heap_In_Use() - before_records;

    double tree_bytes = 0;
    bool measured = false;
    for (auto _ : state) {
        const double before = Heap_In_Use();
        dialog.Show_Slave_in_Tree();
        tree->expandToDepth(0);
        tree->repaint();
        QApplication::processEvents();
        if (!measured) {
            tree_bytes = Heap_In_Use() - before;
            measured = true;
        }
    }
    state.counters["records_KB"] = records_bytes / 1024.0;
    state.counters["tree_KB"] = tree_bytes / 1024.0;
    if (records_bytes > 0)
        state.counters["tree_per_records"] = tree_bytes / records_bytes;
    dialog.Cancel_Device_List();
}
BENCHMARK(Show_Results)
    ->ArgNames({"meters", "records"})
    ->Args({0, 0})
    ->Args({250, 40})
    ->Args({1, 2025})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A plain telegram of meter n as a Telit module delivers it.
std::vector<uint8_t> Telegram_Of(uint32_t n)
{
    // L counts C to the last record byte: Telit sends L + 3 bytes.
    std::vector<uint8_t> t = {
        0x0D, 0x44, 0x2D, 0x2C, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24), 0x1B, 0x07, 0x78,
        0x01, 0x16, 0x05, 0x00, 0x50};
    return t;
}

void Hear_10000_Meters(benchmark::State& state)
{
    Reset_State(21);
    Load_Default_Texts();
    TFScanDecode dialog;
    dialog.Form_Type = 1;
    dialog.resize(800, 600);
    dialog.show();
    dialog.Form_Style(4);
    QApplication::processEvents();
    TScan_Lists& lists = *State().Scan_Lists;
    const QDateTime now = QDateTime::currentDateTime();
    double heap = 0;
    qsizetype meters = 0;
    for (auto _ : state) {
        dialog.Cancel_Device_List_Wireless();
        const double before = Heap_In_Use();
        Wireless_Meter_Index index;
        for (uint32_t n = 0; n < 10000; ++n) {
            const TWireless_Heard h = Decode_Wireless_Telegram(lists, index, Telegram_Of(n), rmTelit, now);
            if (h.Row >= 0)
                dialog.Wireless_Meter_Heard(h.Report);
        }
        QApplication::processEvents();
        heap = Heap_In_Use() - before;
        meters = lists.Lock().Slave_wMBus_List.size();
    }
    state.counters["meters"] = double(meters);
    state.counters["heap_MB"] = heap / 1e6;
    state.counters["telegrams/s"] =
        benchmark::Counter(10000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    dialog.Cancel_Device_List_Wireless();
}
BENCHMARK(Hear_10000_Meters)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Run_Qt_Benchmarks<QApplication>(argc, argv);
}
