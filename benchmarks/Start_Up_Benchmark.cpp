// The program's start-up, from the main window's creation (folders, settings,
// language, step buttons) up to the shown window, for a few editions; beside
// it, in the same run, a bare window of the toolkit with 41 small dialogs
// built at once, the measure the start-up is held against.
// Runs offscreen in a scratch program folder.

#include "Qt_Benchmark_Main.h"
#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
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

// A small dialog as the program's are built: title band with two labels, a
// label and an edit, OK and Cancel in the button band.
void Make_Small_Dialog(QWidget* parent, int n)
{
    auto* d = new QDialog(parent);
    d->setObjectName(QStringLiteral("Dialog_%1").arg(n));
    d->setWindowTitle(QStringLiteral("Dialog %1").arg(n));
    d->setFixedSize(350, 233);
    auto* title = new QFrame(d);
    title->setGeometry(0, 0, 350, 69);
    (new QLabel(QStringLiteral("CODE"), title))->move(8, 8);
    (new QLabel(QStringLiteral("Description"), title))->move(8, 40);
    (new QLabel(QStringLiteral("Name"), d))->move(8, 90);
    (new QLineEdit(d))->setGeometry(100, 86, 200, 24);
    auto* buttons = new QFrame(d);
    buttons->setGeometry(0, 193, 350, 40);
    auto* ok = new QPushButton(QStringLiteral("OK"), buttons);
    ok->setGeometry(8, 6, 110, 28);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), buttons);
    cancel->setGeometry(126, 6, 110, 28);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
}

void Bare_Window_With_41_Dialogs(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Bare"));
        window.setCentralWidget(new QWidget(&window));
        window.resize(694, 400);
        for (int n = 1; n <= 41; ++n)
            Make_Small_Dialog(&window, n);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(Bare_Window_With_41_Dialogs)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Run_Qt_Benchmarks<QApplication>(argc, argv);
}
