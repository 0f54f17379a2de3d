// "Update Device" of a full product-0 project (2000 BACnet objects, 1024
// Modbus requests, 10 BDT rows, BBMD on): compiling and saving the five bank
// files, against parsing the project files the compile reads. The same for the
// product with the largest tables, the CANopen converter (2000 objects, every
// SDO and PDO row its editors offer, 10 BDT rows), and for the M-Bus to
// BACnet model 1 with a network of 250 meters and 10000 values.

#include "Qt_Benchmark_Main.h"
#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Writer.h"
#include "mbus/MBus_Network.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/Xml_Read.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Truncate drops whatever an earlier file of that name held. The file object is local, so it
// closes on return and the text is out of Qt's buffer before the caller goes on.
void Write(const QString& path, const QString& text)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

// Four entries, picked by i % 4 in Object_Table_Text: 1000 rows give 250 of each type. The 4 there
// must follow the length of these two arrays.
const char* const Read_Types[] = {"Analog Input", "Binary Input", "Analog Value", "Multi State Input"};
const char* const Write_Types[] = {"Analog Out", "Binary Out", "Analog Value", "Multi State Output"};

// Shared by the Modbus and the CANopen project, so both compile the same 2000 objects: 1000 read
// rows, then 1000 write rows. Positions are i % 1439, which does not wrap at 1000 rows, so each
// position occurs once in a section.
QString Object_Table_Text()
{
    QString objects = QStringLiteral("<BACnet_to_X><BACnet_in_Read>");
    // Each arg call fills the lowest marker still left, so the calls must stay in the order type,
    // position, number. Row 5 becomes a "Binary Input" (5 % 4 = 1) at position 5, named "Read
    // point 5".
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
    return objects + QStringLiteral("</BACnet_in_Write></BACnet_to_X>");
}

// Unlike the other two projects this one lives in the global State(), which the benchmarks then
// compile. The files last as long as Folder, whose destructor removes the directory.
struct Full_Project {
    QTemporaryDir Folder;

    Full_Project()
    {
        Reset_State(PT_BACnet_Modbus_Master);
        // The folder must be known before Set_Files, and the file names must be set before
        // State().File() is first used below.
        State().Project_Dir = Folder.path();
        Set_Files();
        Write(State().File(Project_File::ParGen),
              QStringLiteral("<Par_Gen><BACnet_Type>0</BACnet_Type><BACnet_EN_BBMD>1</BACnet_EN_BBMD>"
                             "<BACnet_NAME_STA>Plant room 4</BACnet_NAME_STA></Par_Gen>"));
        Write(State().File(Project_File::BACnet_SetAccess), Object_Table_Text());
        QString requests = QStringLiteral("<Modbus_Request><Modbus_Read>");
        const QString row = QStringLiteral("<row Slave_ID=\"%1\" Type=\"Holding Register\" Address=\"%2\" NPoint=\"2\" "
                                           "PollTime=\"1000\" OnChange=\"N\" "
                                           "MaxError=\"3\" Position=\"%3\" Bit=\"\" Float_Conv=\"Y\" Endian=\"Little\" "
                                           "Operation=\"x 10\" Signed=\"N\" "
                                           "Swap_W=\"N\" Force_F16=\"N\" Mnemonic=\"m\"/>");
        // The first 512 rows go to the read section; at i = 512 that section is closed and the
        // write section opened, so both get 512. Slave IDs run from 1 to 247 and start again: i =
        // 246 gives 247, i = 247 gives 1. Address is i itself, so no two rows share one.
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

// All four strings are put in by one arg call, which replaces the markers in a single pass. A
// percent sign inside the rows is therefore not taken for a marker, as it could be with chained
// calls. Each section name fills both its opening and its closing tag.
QString Sections(const char* read_name, const QString& read, const char* write_name, const QString& write)
{
    return QStringLiteral("<EtherNetIP_to_SDO_CANopen><%1>%2</%1><%3>%4</%3></EtherNetIP_to_SDO_CANopen>")
        .arg(QLatin1String(read_name), read, QLatin1String(write_name), write);
}

// The row must still hold one free marker, which gets the numbers 0 to count - 1. A count of 0
// gives an empty string.
QString Repeated(const QString& row, int count)
{
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += row.arg(i);
    return rows;
}

// A project of the product type in the folder, its file names set.
Project Bench_Project(int product_type, const QTemporaryDir& folder)
{
    // Kept as a value apart from State(), so these projects can exist beside the Modbus one,
    // whichever benchmark runs first. Only the folder's path is taken; the caller owns the folder
    // and must keep it as long as the files are used.
    Project p;
    p.Product_Type = product_type;
    p.Project_Name = QStringLiteral("Bench");
    p.Project_Dir = folder.path();
    Set_Files(p);
    return p;
}

// Parsing the project's files alone, each iteration.
void Parse_Files(benchmark::State& state, const Project& p, std::initializer_list<Project_File> files)
{
    // Only the load's success flag is handed to DoNotOptimize, which is enough to keep the
    // compiler from dropping the parse.
    for (auto _ : state)
        for (const Project_File f : files)
            benchmark::DoNotOptimize(Load_Xml_File(p.File(f)).Ok());
}

// Update Device of the project, each iteration.
void Compile_And_Save(benchmark::State& state, const Project& p)
{
    for (auto _ : state) {
        const Compile_Result r = Compile_Banks(p);
        // Saving is tried only when the compile gave no error. Save_Banks returns an optional that
        // holds a value when the save failed, so a true result here means failure.
        if (r.Error || Save_Banks(p, r.Run)) {
            // An error still set in r means the compile failed and its own message is shown;
            // otherwise it was the save. The run is then reported as skipped and not with a time.
            state.SkipWithError(r.Error ? qPrintable(r.Error->Message) : "the save failed");
            break;
        }
    }
}

struct CANopen_Project {
    QTemporaryDir Folder;
    // Folder must stay declared above Value: members are initialised in the order of declaration,
    // and this initialiser reads the folder's path.
    Project Value = Bench_Project(PT_BACnet_CANopen, Folder);

    CANopen_Project()
    {
        Write(Value.File(Project_File::ParGen),
              QStringLiteral("<Par_Gen><BACnet_Type>0</BACnet_Type><BACnet_EN_BBMD>1</BACnet_EN_BBMD></Par_Gen>"));
        Write(Value.File(Project_File::BACnet_SetAccess), Object_Table_Text());
        // Each entry its own Index and SubIndex, as the editor has them.
        QString server;
        // The subindex counts to 255 and then the index steps up by one. Row 300 gets Index 0x2001
        // (300 / 256 = 1) and SubIndex 44; the last row, 499, gets 0x2001 and 243.
        for (int i = 0; i < 500; ++i)
            server += QStringLiteral("<row Index=\"0x%1\" SubIndex=\"%2\" NByte=\"4\" Address_B1=\"0\" "
                                     "Address_B2=\"1\" Address_B3=\"2\" Address_B4=\"3\" Mnemonic=\"s\"/>")
                          .arg(0x2000 + i / 256, 0, 16)
                          .arg(i % 256);
        Write(Value.File(Project_File::SDO_Server_CANopen), Sections("SDO_Read", server, "SDO_Write", server));
        // The free marker is the subindex, and 256 rows use up its values 0 to 255 under the one
        // index.
        const QString client = QStringLiteral("<row Device_ID=\"2\" Index=\"0x2000\" SubIndex=\"%1\" NByte=\"4\" "
                                              "Poll_Time=\"100\" On_Change=\"Y\" Address_B1=\"0\" Address_B2=\"1\" "
                                              "Address_B3=\"2\" Address_B4=\"3\" Mnemonic=\"c\"/>");
        // Read rows carry no On_Change. The replace works in place, so it is done on a copy and
        // the write row keeps the attribute.
        const QString client_read = QString(client).replace(QStringLiteral("On_Change=\"Y\" "), QString());
        Write(Value.File(Project_File::SDO_Client_CANopen),
              Sections("SDO_Read", Repeated(client_read, 256), "SDO_Write", Repeated(client, 256)));
        const QString pdo = QStringLiteral("<row COB-ID=\"%1\" Dimension=\"8\" Address_B1=\"0\" Address_B2=\"1\" "
                                           "Address_B3=\"2\" Address_B4=\"3\" Address_B5=\"4\" Address_B6=\"5\" "
                                           "Address_B7=\"6\" Address_B8=\"7\" %2 Mnemonic=\"p\"/>");
        // Two fillings: the first arg call puts the attributes of the direction into %2 and writes
        // "%1" back into %1, in one pass, so that marker stays free. Repeated then fills it with
        // the COB-IDs 0 to 29.
        Write(
            Value.File(Project_File::PDO_CANopen),
            Sections("Receive_PDO", Repeated(pdo.arg(QStringLiteral("%1"), QStringLiteral("TimeOut=\"100\"")), 30),
                     "Transmit_PDO",
                     Repeated(pdo.arg(QStringLiteral("%1"), QStringLiteral("Send_Time=\"100\" On_Change=\"N\"")), 30)));
        QString bdt = QStringLiteral("<BACnet_BDT>");
        for (int i = 0; i < 10; ++i)
            bdt += QStringLiteral("<row Enable=\"Y\" IP_Address=\"192.168.%1.10\" SubNet_Mask=\"255.255.255.255\" "
                                  "Port=\"47808\"/>")
                       .arg(i);
        Write(Value.File(Project_File::BACnet_BDT), bdt + QStringLiteral("</BACnet_BDT>"));
    }
};

// Built on the first call, so a run filtered to other benchmarks writes none of these files. Both
// CANopen benchmarks call it before their timed loop starts, which keeps the building out of the
// times.
CANopen_Project& The_CANopen_Project()
{
    static CANopen_Project p;
    return p;
}

void Parse_CANopen_Files(benchmark::State& state)
{
    Parse_Files(state, The_CANopen_Project().Value,
                {Project_File::ParGen, Project_File::BACnet_SetAccess, Project_File::SDO_Server_CANopen,
                 Project_File::SDO_Client_CANopen, Project_File::PDO_CANopen, Project_File::BACnet_BDT});
}
BENCHMARK(Parse_CANopen_Files)->Unit(benchmark::kMillisecond);

void Compile_And_Save_CANopen(benchmark::State& state) { Compile_And_Save(state, The_CANopen_Project().Value); }
BENCHMARK(Compile_And_Save_CANopen)->Unit(benchmark::kMillisecond);

// The first call also fills State(). The benchmarks below that use State() must call this first,
// even where they ignore the returned object.
Full_Project& The_Project()
{
    static Full_Project p;
    return p;
}

void Parse_Project_Files(benchmark::State& state)
{
    The_Project();
    // The loop goes over pointers to the names held in State(), so no string is copied inside the
    // timed part.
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
    // Compiled once outside the loop, so the times hold the saving alone. Each iteration writes
    // the same images over the same files.
    const Compile_Result r = Compile_Banks(State());
    for (auto _ : state)
        benchmark::DoNotOptimize(Save_Banks(State(), r.Run).has_value());
}
BENCHMARK(Save_Only)->Unit(benchmark::kMillisecond);

// Model 1 on BACnet/IP: 250 meters of 40 values each, 10000 in all, as the
// network editor writes them. Eight values of each meter are enabled: 2000
// objects and the four command objects, nearly the 2048 the device's table
// holds (the wired area and the table take no more), while the compile reads
// the whole file.
struct MBus_Project {
    static constexpr int Meters = 250;
    static constexpr int Values = 40;
    static constexpr int Enabled = 8;

    QTemporaryDir Folder;
    Project Value = Bench_Project(PT_MBus_BACnet, Folder);

    MBus_Project()
    {
        Write(Value.File(Project_File::ParGen),
              QStringLiteral("<Par_Gen><BACnet_Type>0</BACnet_Type><BACnet_NAME_STA>Plant room 4</BACnet_NAME_STA>"
                             "<Meter_Baud>3</Meter_Baud><Meter_Par>2</Meter_Par><Meter_Req_Delay>500</Meter_Req_Delay>"
                             "</Par_Gen>"));
        MBus_Nodes nodes;
        for (int n = 0; n < Meters; ++n) {
            TNodo node;
            node.Description = QStringLiteral("Meter %1").arg(n);
            // Gives the primary addresses 1 to 250, one for each meter; more than 250 meters would
            // repeat them.
            node.Node_ID_Primary = n % 250 + 1;
            for (int v = 0; v < Values; ++v) {
                TVariabile var;
                var.Enable = v < Enabled;
                var.Description = QStringLiteral("Flow temperature °C %1").arg(v);
                // Types run 0 to 18 and repeat, so values 0, 19 and 38 share type 0. Their storage
                // numbers, set to v below, still tell them apart.
                var.Type_Of_Data = v % 19;
                var.Storage_Number = uint32_t(v);
                node.Var_List.append(var);
            }
            nodes.append(node);
        }
        const Outcome written = Write_MBus_Network(Value.File(Project_File::M_Bus), Value.Product_Type, nodes);
        // Stops the whole process, since times taken over a network that was not written would
        // mean nothing.
        if (!written.Ok())
            qFatal("%s", qPrintable(written.Text));
    }
};

MBus_Project& The_MBus_Project()
{
    static MBus_Project p;
    return p;
}

void Parse_MBus_Files(benchmark::State& state)
{
    Parse_Files(state, The_MBus_Project().Value, {Project_File::ParGen, Project_File::M_Bus});
}
BENCHMARK(Parse_MBus_Files)->Unit(benchmark::kMillisecond);

// The same two files through the readers the compile uses: the network's one
// reader (its load, then the node list) and ParGen.xml's load.
void Read_MBus_Files(benchmark::State& state)
{
    // Taken before the loop, so writing the network on the first call is not timed.
    const Project& p = The_MBus_Project().Value;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Load_Xml_File(p.File(Project_File::ParGen)).Ok());
        benchmark::DoNotOptimize(Read_MBus_Network(p.File(Project_File::M_Bus), p.Product_Type).Nodes.size());
    }
}
BENCHMARK(Read_MBus_Files)->Unit(benchmark::kMillisecond);

void Compile_And_Save_MBus(benchmark::State& state)
{
    const Project& p = The_MBus_Project().Value;
    Compile_And_Save(state, p);
    // The objects the new-format block counts (analog inputs and the commands here).
    const QByteArray bank3 = Compile_Banks(p).Run.Images.Bank3.Bytes();
    // Compile_And_Save keeps no result, so the project was compiled once more after the timed loop
    // to get this image. The two counts are 32-bit values at the offsets 100992 and 101036.
    state.counters["objects"] = Get_U32(bank3, 0x18800 + 640) + Get_U32(bank3, 0x18800 + 684);
}
BENCHMARK(Compile_And_Save_MBus)->Unit(benchmark::kMillisecond);

void Compile_Only_MBus(benchmark::State& state)
{
    const Project& p = The_MBus_Project().Value;
    for (auto _ : state)
        benchmark::DoNotOptimize(Compile_Banks(p).Error.has_value());
}
BENCHMARK(Compile_Only_MBus)->Unit(benchmark::kMillisecond);

}  // namespace

// No windows are opened, so the core application object is enough. The projects are built inside
// the benchmarks, and so after this object exists.
int main(int argc, char** argv) { return Run_Qt_Benchmarks<QCoreApplication>(argc, argv); }
