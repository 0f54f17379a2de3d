// Reading the largest table files a reader accepts: the time of a load and
// the peak memory of the process (getrusage), against the size of the file.
// The shapes: a 20 MB full object table (2000 rows of long names) read by the
// object table's editor; short rows up to the most nodes a file may hold
// (the most memory per byte of file); files of comments and of texts up to
// the most nodes; and a 31 MB file of short comments, far past the limit,
// which is refused.
//
// Run one benchmark per process for a clean peak:
//   bench_table_load --benchmark_filter=Many_Rows
//   bench_table_load --benchmark_filter=Full_Object_Table
//   bench_table_load --benchmark_filter=Comments_At_The_Limit
//   bench_table_load --benchmark_filter=Texts_At_The_Limit
//   bench_table_load --benchmark_filter=Comments_Past_The_Limit

#include "Qt_Benchmark_Main.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/Xml_Read.h"
#include "tables/BACnet_Access.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr qint64 File_Bytes = 20 * 1000 * 1000;

double Peak_MB()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Writes the rows one by one, so that making the file does not itself raise
// the peak.
void Write_Table(const QString& path, int rows, qsizetype name_length)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("<BACnet_to_Modbus>\n  <BACnet_in_Read>\n");
    const QByteArray name(name_length, 'n');
    for (int i = 0; i < rows; ++i) {
        const QByteArray row = "    <row Data_Type=\"Analog Input\" Eng_Unit=\"62\" Position=\"" +
                               QByteArray::number(i % 1439) + "\" Bit=\"0\" Length=\"4\" Mnemonic=\"" + name +
                               QByteArray::number(i) + "\"/>\n";
        f.write(row);
    }
    f.write("  </BACnet_in_Read>\n</BACnet_to_Modbus>\n<!--SW_VERSION = 1.805-->\n");
}

struct Table_Project {
    QTemporaryDir Folder;
    explicit Table_Project(int rows, qsizetype name_length)
    {
        Reset_State(0);
        State().Project_Dir = Folder.path();
        Set_Files();
        Write_Table(State().File(Project_File::BACnet_SetAccess), rows, name_length);
    }
    qint64 Size() const { return QFile(State().File(Project_File::BACnet_SetAccess)).size(); }
};

void Report(benchmark::State& state, const Table_Project& p, double before)
{
    state.counters["file_MB"] = double(p.Size()) / 1e6;
    state.counters["peak_MB"] = Peak_MB();
    state.counters["peak_before_MB"] = before;
}

void Many_Rows(benchmark::State& state)
{
    // Root, section and the blanks around it, and eight per row (the row's
    // element, its six attributes and the blanks before it).
    const Table_Project p((Max_Xml_Nodes - 8) / 8, 8);
    const double before = Peak_MB();
    for (auto _ : state) {
        const Xml_Load load = Load_Xml_File(State().File(Project_File::BACnet_SetAccess));
        if (!load.Ok()) {
            state.SkipWithError(qPrintable(load.Error));
            break;
        }
    }
    Report(state, p, before);
}
BENCHMARK(Many_Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void Full_Object_Table(benchmark::State& state)
{
    const Table_Project p(2000, File_Bytes / 2000 - 120);
    const double before = Peak_MB();
    for (auto _ : state) {
        BACnet_Access editor(BACnet_Access::Modbus_Master);
        editor.Use_Project(State());
        editor.Prepare();
        const Table_Load load = editor.Load();
        if (!load.Complete) {
            state.SkipWithError(qPrintable(load.Error));
            break;
        }
    }
    Report(state, p, before);
}
BENCHMARK(Full_Object_Table)->Unit(benchmark::kMillisecond)->Iterations(3);

// A table file of the root and `units` copies of unit, written piece by piece.
struct Shaped_File {
    QTemporaryDir Folder;
    QString Path = Folder.filePath(QStringLiteral("BACnet_SetAccess.xml"));
    Shaped_File(const QByteArray& unit, int units)
    {
        QFile f(Path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("<BACnet_to_Modbus>");
        for (int i = 0; i < units; ++i)
            f.write(unit);
        f.write("</BACnet_to_Modbus>");
    }
};

// Loads the file; "refused" tells whether the reader refused it.
void Load_Shape(benchmark::State& state, const Shaped_File& file)
{
    const double before = Peak_MB();
    bool refused = false;
    for (auto _ : state)
        refused = !Load_Xml_File(file.Path).Ok();
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["file_MB"] = double(QFile(file.Path).size()) / 1e6;
    state.counters["peak_MB"] = Peak_MB();
    state.counters["peak_before_MB"] = before;
}

const QByteArray Hundred(100, 'c');

void Comments_At_The_Limit(benchmark::State& state)
{
    // The root and comments of 100 characters.
    const Shaped_File file("<!--" + Hundred + "-->", Max_Xml_Nodes - 1);
    Load_Shape(state, file);
}
BENCHMARK(Comments_At_The_Limit)->Unit(benchmark::kMillisecond)->Iterations(3);

void Texts_At_The_Limit(benchmark::State& state)
{
    // The root and elements of a text of 100 characters: two nodes each.
    const Shaped_File file("<t>" + Hundred + "</t>", (Max_Xml_Nodes - 1) / 2);
    Load_Shape(state, file);
}
BENCHMARK(Texts_At_The_Limit)->Unit(benchmark::kMillisecond)->Iterations(3);

void Comments_Past_The_Limit(benchmark::State& state)
{
    // 31 MB of empty comments: some 4.4 million nodes.
    const Shaped_File file("<!---->", 31 * 1000 * 1000 / 7);
    Load_Shape(state, file);
}
BENCHMARK(Comments_Past_The_Limit)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return Run_Qt_Benchmarks<QCoreApplication>(argc, argv); }
