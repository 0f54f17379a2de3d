// The program's start-up, from the main window's creation (folders, settings,
// language, every dialog) up to the shown window, for a few editions.
// Runs offscreen in a scratch program folder.

#include "Qt_Benchmark_Main.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "program/Arvento_Program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void Start_Up_To_Shown_Window(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    for (auto _ : state) {
        Reset_State(type);
        Arvento_Program program(folder.path());
        program.Main_Window().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(program.Main_Window().isVisible());
    }
}
BENCHMARK(Start_Up_To_Shown_Window)->Arg(0)->Arg(1)->Arg(8)->Arg(1002)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Run_Qt_Benchmarks<QApplication>(argc, argv);
}
