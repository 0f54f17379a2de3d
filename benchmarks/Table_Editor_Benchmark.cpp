// A full BACnet object table (2000 read rows, product type 9): opening it in
// the editor (reset, sizes, reading the file) and checking plus saving it,
// against a plain parse of the same file.

#include "Qt_Benchmark_Main.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "tables/BACnet_Access.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 2000;

struct Full_Table {
    QTemporaryDir Folder;

    Full_Table()
    {
        Reset_State(9);
        Load_Default_Texts();
        State().Set_File(Project_File::ParGen, Folder.filePath(QStringLiteral("ParGen.xml")));
        State().Set_File(Project_File::BACnet_SetAccess, Folder.filePath(QStringLiteral("BACnet.xml")));
        State().Set_File(Project_File::BACnet_SetAccess_ModSlave, Folder.filePath(QStringLiteral("BACnet.xml")));
        QByteArray read;
        for (int i = 0; i < Rows; ++i)
            read += QByteArray(R"(<row Data_Type="Analog Value" Eng_Unit="95" Position=")") +
                    QByteArray::number(i % 1400) + R"(" Bit="" Length="4" Swap="N" Mnemonic="Object )" +
                    QByteArray::number(i) + "\"/>\n";
        QFile f(State().File(Project_File::BACnet_SetAccess));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("<BACnet_to_Modbus><BACnet_in_Read>\n" + read +
                "</BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>\n");
    }
};

Full_Table& Table()
{
    static Full_Table t;
    return t;
}

void Plain_Parse(benchmark::State& state)
{
    Table();
    for (auto _ : state) {
        QFile f(State().File(Project_File::BACnet_SetAccess));
        f.open(QIODevice::ReadOnly);
        QDomDocument doc;
        benchmark::DoNotOptimize(bool(doc.setContent(f.readAll())));
    }
}
BENCHMARK(Plain_Parse)->Unit(benchmark::kMillisecond);

void Open_Editor(benchmark::State& state)
{
    Table();
    BACnet_Access e(BACnet_Access::Other_Models);
    e.Use_Project(State());
    for (auto _ : state)
        if (!Open_Table_Editor(e).Complete || e.Read.Rows_In_Use() != Rows) {
            state.SkipWithError("the table did not load whole");
            break;
        }
}
BENCHMARK(Open_Editor)->Unit(benchmark::kMillisecond);

void Check_And_Save(benchmark::State& state)
{
    Table();
    BACnet_Access e(BACnet_Access::Other_Models);
    e.Use_Project(State());
    Open_Table_Editor(e);
    for (auto _ : state) {
        QString error;
        if (e.Check() || !e.Save(&error)) {
            state.SkipWithError("the table did not pass or was not saved");
            break;
        }
    }
}
BENCHMARK(Check_And_Save)->Unit(benchmark::kMillisecond);

// The rules alone, the part that walks every cell.
void Check_Only(benchmark::State& state)
{
    Table();
    BACnet_Access e(BACnet_Access::Other_Models);
    e.Use_Project(State());
    Open_Table_Editor(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Check().has_value());
}
BENCHMARK(Check_Only)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Run_Qt_Benchmarks<QCoreApplication>(argc, argv); }
