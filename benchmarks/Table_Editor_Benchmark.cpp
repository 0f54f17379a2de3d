// A full BACnet object table (2000 read rows, product type 9): opening it in
// the editor (reset, sizes, reading the file) and checking plus saving it,
// against a plain parse of the same file. The same opening for a full KNX
// access table (512 telegrams) and a full SNMP manager table (496 requests).

#include "Qt_Benchmark_Main.h"
#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "tables/BACnet_Access.h"
#include "tables/KNX_Access.h"
#include "tables/SNMP_Manager.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <tuple>

namespace {

// Rows written to the BACnet file, and the count Open_Editor expects back, so the two cannot drift
// apart.
constexpr int Rows = 2000;

// Fills the global State with file paths inside its own temporary folder. The folder is deleted
// with the object, so it has to outlive each benchmark that opens those paths.
struct Full_Table {
    QTemporaryDir Folder;

    Full_Table()
    {
        // The reset comes first, since the file paths set below are part of the state it would
        // start afresh.
        Reset_State(9);
        Load_Default_Texts();
        State().Set_File(Project_File::ParGen, Folder.filePath(QStringLiteral("ParGen.xml")));
        State().Set_File(Project_File::BACnet_SetAccess, Folder.filePath(QStringLiteral("BACnet.xml")));
        // Both BACnet access entries point at one file, so an editor working through either finds
        // the same rows.
        State().Set_File(Project_File::BACnet_SetAccess_ModSlave, Folder.filePath(QStringLiteral("BACnet.xml")));
        QByteArray read;
        // Positions start again after 1399: row 1399 gets 1399 and row 1400 gets 0. The mnemonics
        // keep counting, so each row still has its own name.
        for (int i = 0; i < Rows; ++i)
            read += QByteArray(R"(<row Data_Type="Analog Value" Eng_Unit="95" Position=")") +
                    QByteArray::number(i % 1400) + R"(" Bit="" Length="4" Swap="N" Mnemonic="Object )" +
                    QByteArray::number(i) + "\"/>\n";
        // The local QFile closes when the constructor ends, which flushes the rows to disk before
        // a benchmark reads them.
        QFile f(State().File(Project_File::BACnet_SetAccess));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("<BACnet_to_Modbus><BACnet_in_Read>\n" + read +
                "</BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>\n");
    }
};

// Builds the table on the first call and returns the same one afterwards. Each benchmark calls it
// before its timed loop, directly or through Write_Full_Files, so neither the reset nor the
// writing is measured.
Full_Table& Table()
{
    static Full_Table t;
    return t;
}

void Plain_Parse(benchmark::State& state)
{
    Table();
    // Opening and reading the file are inside the loop, so the baseline carries the disk access as
    // well as the parse.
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
    // One editor is opened again and again, so each pass also pays for clearing the rows of the
    // pass before. The row count is compared because a short load would otherwise pass for a fast
    // one.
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
    if (!Open_Table_Editor(e).Complete)
        state.SkipWithError("the table file was not read whole");
    for (auto _ : state) {
        // Check returns a value when a rule is broken, so a true result here means refusal, and
        // Save runs only after a pass.
        if (e.Check() || !e.Save().Ok()) {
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
    // An error set before the loop is enough: the benchmark library then runs no iterations, so no
    // return is needed.
    if (!Open_Table_Editor(e).Complete)
        state.SkipWithError("the table file was not read whole");
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Check().has_value());
}
BENCHMARK(Check_Only)->Unit(benchmark::kMillisecond);

// The full KNX and SNMP manager files, written once beside the object table.
void Write_Full_Files()
{
    // Several benchmarks call this in one process; the flag keeps the two files from being written
    // again.
    static bool written = false;
    if (written)
        return;
    written = true;
    // Table must run first: it sets the BACnet path from which the folder is taken.
    Table();
    const QString dir = QFileInfo(State().File(Project_File::BACnet_SetAccess)).absolutePath();
    QByteArray knx = "<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>\n";
    // Two bytes per telegram at position i * 2 fill bytes 0 to 1023 without overlap. Source
    // addresses repeat after 256 telegrams: number 256 has 1.1.0 again.
    for (int i = 0; i < 512; ++i)
        knx += R"(<row Enable="Y" Source_Address="1.1.)" + QByteArray::number(i % 256) +
               R"(" Destination_Address="1/2/3" APCI="Write" Priority="Low" Format="None" MultiplicationFactor="" )"
               R"(Extended="N" ReTest="N" On_Command="N" On_Change="Y" On_Timer="N" Poll_Time="" Position=")" +
               QByteArray::number(i * 2) + R"(" Bit_Mode="No" Length="2" TimeOut="0" Mnemonic="Telegram )" +
               QByteArray::number(i) + "\"/>\n";
    QByteArray snmp = "<SNMP_Agent_Access>\n";
    for (int i = 0; i < 496; ++i)
        snmp += R"(<row Enable="Y" IP_Address="10.0.)" + QByteArray::number(i / 256) + "." +
                QByteArray::number(i % 256) +
                R"(" Version="3" Community_String="Public" OID="1.3.6.1.4.1.9.2.1.58.0" Type="Int" Mode="Get" )"
                R"(On_Change="N" On_Command="N" On_Timer="Y" Time="1000" Position=")" +
                QByteArray::number(i * 2) +
                R"(" Number_Bytes="2" ConvertFrom="None" Cancel="N" User="operator" )"
                R"(Auth_Pass="Kelp1234" Priv_Pass="Tide5678" Security_Level="Auth Priv" Auth_Mode="SHA" )"
                R"(Priv_Mode="AES" Mnemonic="Request )" +
                QByteArray::number(i) + "\"/>\n";
    // The closing tags are added here, and each path is registered in State before it is read back
    // for writing.
    for (const auto& [file, name, text] :
         {std::tuple{Project_File::KNX_SetAccess, "KNX_SetAccess.xml", knx + "</KNX_in_Write></BACnet_to_KNX>\n"},
          std::tuple{Project_File::SNMP_Manager, "SNMP_Manager.xml", snmp + "</SNMP_Agent_Access>\n"}}) {
        State().Set_File(file, dir + "/" + name);
        QFile f(State().File(file));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
    }
}

void Plain_Parse_Of(benchmark::State& state, Project_File file)
{
    Write_Full_Files();
    for (auto _ : state) {
        QFile f(State().File(file));
        f.open(QIODevice::ReadOnly);
        QDomDocument doc;
        benchmark::DoNotOptimize(bool(doc.setContent(f.readAll())));
    }
}

// The rules run once before timing, which shows that the rows are valid while the loop measures
// opening alone. The count is taken from the editor's last table, the one the generated rows must
// land in.
template <class Editor>
void Open_Full(benchmark::State& state, int rows)
{
    Write_Full_Files();
    Editor e;
    e.Use_Project(State());
    if (!Open_Table_Editor(e).Complete || e.Check()) {
        state.SkipWithError("the table did not load whole or did not pass");
        return;
    }
    for (auto _ : state)
        if (!Open_Table_Editor(e).Complete || e.Tables().last()->Rows_In_Use() != rows) {
            state.SkipWithError("the table did not load whole");
            break;
        }
}

void Plain_Parse_KNX(benchmark::State& state) { Plain_Parse_Of(state, Project_File::KNX_SetAccess); }
BENCHMARK(Plain_Parse_KNX)->Unit(benchmark::kMillisecond);
// The count must equal the number of telegrams Write_Full_Files generates, or the benchmark stops
// with an error.
void Open_KNX(benchmark::State& state) { Open_Full<KNX_Access>(state, 512); }
BENCHMARK(Open_KNX)->Unit(benchmark::kMillisecond);
void Plain_Parse_SNMP_Manager(benchmark::State& state) { Plain_Parse_Of(state, Project_File::SNMP_Manager); }
BENCHMARK(Plain_Parse_SNMP_Manager)->Unit(benchmark::kMillisecond);
void Open_SNMP_Manager(benchmark::State& state) { Open_Full<SNMP_Manager>(state, 496); }
BENCHMARK(Open_SNMP_Manager)->Unit(benchmark::kMillisecond);

}  // namespace

// No windows are opened here, so a QCoreApplication is enough.
int main(int argc, char** argv) { return Run_Qt_Benchmarks<QCoreApplication>(argc, argv); }
