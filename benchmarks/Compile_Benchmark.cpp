// "Update Device" of a full product-0 project (2000 BACnet objects, 1024
// Modbus requests, 10 BDT rows, BBMD on): compiling and saving the five bank
// files, against parsing the project files the compile reads.

#include "Qt_Benchmark_Main.h"
#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/Xml_Read.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Write(const QString& path, const QString& text)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

const char* const Read_Types[] = {"Analog Input", "Binary Input", "Analog Value", "Multi State Input"};
const char* const Write_Types[] = {"Analog Out", "Binary Out", "Analog Value", "Multi State Output"};

struct Full_Project {
    QTemporaryDir Folder;

    Full_Project()
    {
        Reset_State(PT_BACnet_Modbus_Master);
        State().Project_Dir = Folder.path();
        Set_Files();
        Write(State().File(Project_File::ParGen),
              QStringLiteral("<Par_Gen><BACnet_Type>0</BACnet_Type><BACnet_EN_BBMD>1</BACnet_EN_BBMD>"
                             "<BACnet_NAME_STA>Plant room 4</BACnet_NAME_STA></Par_Gen>"));
        QString objects = QStringLiteral("<BACnet_to_Modbus><BACnet_in_Read>");
        for (int i = 0; i < 1000; ++i)
            objects += QStringLiteral("<row Data_Type=\"%1\" Eng_Unit=\"62\" Position=\"%2\" Bit=\"0\" Length=\"1\" "
                                      "Mnemonic=\"Read point %3\"/>")
                           .arg(QLatin1String(Read_Types[i % 4]))
                           .arg(i % 1439)
                           .arg(i);
        objects += QStringLiteral("</BACnet_in_Read><BACnet_in_Write>");
        for (int i = 0; i < 1000; ++i)
            objects += QStringLiteral("<row Data_Type=\"%1\" Eng_Unit=\"95\" Position=\"%2\" Bit=\"0\" Length=\"1\" "
                                      "Mnemonic=\"Write point %3\"/>")
                           .arg(QLatin1String(Write_Types[i % 4]))
                           .arg(i % 1439)
                           .arg(i);
        Write(State().File(Project_File::BACnet_SetAccess),
              objects + QStringLiteral("</BACnet_in_Write></BACnet_to_Modbus>"));
        QString requests = QStringLiteral("<Modbus_Request><Modbus_Read>");
        const QString row = QStringLiteral("<row Slave_ID=\"%1\" Type=\"Holding Register\" Address=\"%2\" NPoint=\"2\" "
                                           "PollTime=\"1000\" OnChange=\"N\" "
                                           "MaxError=\"3\" Position=\"%3\" Bit=\"\" Float_Conv=\"Y\" Endian=\"Little\" "
                                           "Operation=\"x 10\" Signed=\"N\" "
                                           "Swap_W=\"N\" Force_F16=\"N\" Mnemonic=\"m\"/>");
        for (int i = 0; i < 1024; ++i) {
            if (i == 512)
                requests += QStringLiteral("</Modbus_Read><Modbus_Write>");
            requests += row.arg(i % 247 + 1).arg(i).arg(i % 1400);
        }
        Write(State().File(Project_File::ModbusM_SetAccess),
              requests + QStringLiteral("</Modbus_Write></Modbus_Request>"));
        QString bdt = QStringLiteral("<BACnet_BDT>");
        for (int i = 0; i < 10; ++i)
            bdt += QStringLiteral("<row Enable=\"Y\" IP_Address=\"192.168.%1.10\" SubNet_Mask=\"255.255.255.255\" "
                                  "Port=\"47808\"/>")
                       .arg(i);
        Write(State().File(Project_File::BACnet_BDT), bdt + QStringLiteral("</BACnet_BDT>"));
    }
};

Full_Project& The_Project()
{
    static Full_Project p;
    return p;
}

void Parse_Project_Files(benchmark::State& state)
{
    The_Project();
    for (auto _ : state)
        for (const QString* f :
             {&State().File(Project_File::ParGen), &State().File(Project_File::BACnet_SetAccess),
              &State().File(Project_File::ModbusM_SetAccess), &State().File(Project_File::BACnet_BDT)})
            benchmark::DoNotOptimize(Load_Xml_File(*f).Ok());
}
BENCHMARK(Parse_Project_Files)->Unit(benchmark::kMillisecond);

void Compile_And_Save_Banks(benchmark::State& state)
{
    The_Project();
    for (auto _ : state) {
        const Compile_Result r = Compile_Banks(State());
        if (r.Error || Save_Banks(State(), r.Run)) {
            state.SkipWithError("the compile failed");
            break;
        }
    }
}
BENCHMARK(Compile_And_Save_Banks)->Unit(benchmark::kMillisecond);

// The two halves apart: the compile in memory, and the writing of the files.
void Compile_Only(benchmark::State& state)
{
    The_Project();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compile_Banks(State()).Error.has_value());
}
BENCHMARK(Compile_Only)->Unit(benchmark::kMillisecond);

void Save_Only(benchmark::State& state)
{
    The_Project();
    const Compile_Result r = Compile_Banks(State());
    for (auto _ : state)
        benchmark::DoNotOptimize(Save_Banks(State(), r.Run).has_value());
}
BENCHMARK(Save_Only)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Run_Qt_Benchmarks<QCoreApplication>(argc, argv); }
