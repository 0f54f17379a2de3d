// The DeviceNet offsets dialog opened over the largest slave lists: 64 slaves
// of 93 bytes each way (the network table's limit of 6000 bytes each way) and
// 64 slaves of 6000 bytes each way (a network file edited by hand; each slave
// is cut to the 6000 bytes it may have), offscreen.

#include "Qt_Benchmark_Main.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "tables/ui/TFDefOffset.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Open_Offsets(benchmark::State& state)
{
    QTemporaryDir folder;
    Reset_State(10);
    Load_Default_Texts();
    State().Set_File(Project_File::DNETM_Net, folder.filePath(QStringLiteral("DNETM_Net.xml")));
    State().Set_File(Project_File::DNETM_DefOff, folder.filePath(QStringLiteral("DNETM_DefOff.xml")));
    const QByteArray bytes = QByteArray::number(state.range(0));
    QByteArray rows;
    for (int i = 0; i < 64; ++i)
        rows += "<row ID=\"" + QByteArray::number(i) + "\" NB_IN=\"" + bytes + "\" NB_OUT=\"" + bytes +
                "\" Mnemonic=\"\"/>\n";
    QFile f(State().File(Project_File::DNETM_Net));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("<DNET_Net>\n" + rows + "</DNET_Net>\n");
    f.close();
    TFDefOffset d;
    for (auto _ : state) {
        d.show();
        QApplication::processEvents();
        d.hide();
    }
}
BENCHMARK(Open_Offsets)->Arg(93)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Run_Qt_Benchmarks<QApplication>(argc, argv);
}
