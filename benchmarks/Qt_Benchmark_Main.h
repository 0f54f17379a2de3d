#pragma once

#include <benchmark/benchmark.h>

// The main of a benchmark that needs a Qt application object (App:
// QCoreApplication, or QApplication for the windows) while it runs.
template <class App>
int Run_Qt_Benchmarks(int argc, char** argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
