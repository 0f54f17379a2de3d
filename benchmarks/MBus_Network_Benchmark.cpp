// A full M-Bus network (250 meters of 40 values each): reading it into the
// node list, opening it in the network editor (the tree filled) and writing
// it, against a plain parse of the same file. Run offscreen.

#include "Qt_Benchmark_Main.h"
#include "mbus/MBus_Network.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

// Also the expected size in the checks of Read_Network and Open_Editor.
constexpr int Nodes = 250;
constexpr int Variables = 40;

struct Full_Network {
    QTemporaryDir Folder;
    // Needs Folder declared above it, as its initialiser asks the folder for the path.
    QString Path = Folder.filePath(QStringLiteral("M_Bus.xml"));
    MBus_Nodes List;

    Full_Network()
    {
        for (int n = 0; n < Nodes; ++n) {
            TNodo node;
            node.Description = QStringLiteral("Meter %1 m³").arg(n);
            node.Node_ID_Primary = n;
            for (int v = 0; v < Variables; ++v) {
                TVariabile var;
                var.Description = QStringLiteral("Flow temperature °C %1").arg(v);
                var.Type_Of_Data = v % 26;
                var.Storage_Number = uint32_t(v);
                node.Var_List.append(var);
            }
            List.append(node);
        }
        // Written with the same product type that Read_Network passes when it reads the file back.
        const Outcome written = Write_MBus_Network(Path, PT_wMBus_BACnet_Slave, List);
        if (!written.Ok())
            qFatal("%s", qPrintable(written.Text));
        // State() is set up only after the file is written; the editor benchmark is given no path
        // of its own, so the name set here must point to the file.
        Reset_State(PT_wMBus_BACnet_Slave);
        Load_Default_Texts();
        State().Set_File(Project_File::M_Bus, Path);
    }
};

Full_Network& Network()
{
    static Full_Network n;
    return n;
}

// The lower bound for Read_Network: the same bytes read and built into a DOM, with no node list
// made from it.
void Plain_Parse(benchmark::State& state)
{
    Network();
    for (auto _ : state) {
        QFile f(Network().Path);
        f.open(QIODevice::ReadOnly);
        QDomDocument doc;
        benchmark::DoNotOptimize(bool(doc.setContent(f.readAll())));
    }
}
BENCHMARK(Plain_Parse)->Unit(benchmark::kMillisecond);

void Read_Network(benchmark::State& state)
{
    Network();
    for (auto _ : state) {
        const MBus_Read read = Read_MBus_Network(Network().Path, PT_wMBus_BACnet_Slave);
        if (!read.Ok() || read.Nodes.size() != Nodes) {
            state.SkipWithError("the network did not read whole");
            break;
        }
    }
}
BENCHMARK(Read_Network)->Unit(benchmark::kMillisecond);

void Open_Editor(benchmark::State& state)
{
    Network();
    // One editor serves all iterations, so each later FormShow also replaces the network shown
    // before. The size check would catch nodes being added to the old ones: the second showing
    // would give 500.
    TFMeter_Bus editor;
    for (auto _ : state) {
        editor.FormShow();
        if (editor.Nodi_List().size() != Nodes) {
            state.SkipWithError("the network did not open whole");
            break;
        }
    }
    state.counters["widgets"] = double(editor.findChildren<QWidget*>().size());
    // Worked out and not counted: each child of the first top item stands for a node and its 40
    // variables, so 250 children give 250 * 41 = 10250.
    state.counters["tree_items"] =
        double(editor.findChild<QTreeWidget*>()->topLevelItem(0)->childCount() * (1 + Variables));
}
BENCHMARK(Open_Editor)->Unit(benchmark::kMillisecond);

void Write_Network(benchmark::State& state)
{
    Network();
    for (auto _ : state) {
        // Writes the list built in the constructor over the file it came from, so the content
        // stays the same for other benchmarks.
        if (!Write_MBus_Network(Network().Path, PT_wMBus_BACnet_Slave, Network().List).Ok()) {
            state.SkipWithError("the network was not written");
            break;
        }
    }
}
BENCHMARK(Write_Network)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Run_Qt_Benchmarks<QApplication>(argc, argv); }
