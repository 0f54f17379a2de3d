/*
 * Runs the bank compile on throwaway project folders and compares the files in bin/ byte by byte
 * with hand-written images, or checks that a refused project leaves the old files there as they
 * were. A Test_Project supplies the folder and becomes the program's current project when built,
 * so a test writes its inputs after that and before Compile_And_Save or Update_Device.
 * Compile_And_Save returns just the error text, empty on success; Update_Device gives the outcome
 * its caller has to show. The Bank_Files tests skip the compile and hand made-up images and files
 * straight to the code that chooses and writes bank files.
 */
#include "Compile_Fixtures.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/Image_Block.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "support/Full_Disk.h"
#include "support/Scripted_Prompts.h"
#include "update/Update_Device.h"

#include "platform/Safe_File.h"

#include <gtest/gtest.h>

namespace {

const QStringList Five_Files = {"bank1.bin", "bank1_K64.bin", "bank2_K64.bin", "bank1_ESP32.bin", "bank2_ESP32.bin"};

// The request table of a project without requests: 1024 records of 32 bytes, 0x8000 in all, zero
// except for bytes 20 to 23 of each record, which hold 00 00 80 3F. An unused record is therefore
// not all zero, and comparing with plain zeros would fail.
QByteArray Cleared_Requests()
{
    QByteArray t(0x8000, '\0');
    for (int i = 0; i < 1024; ++i)
        t.replace(i * 32 + 20, 4, QByteArray::fromHex("0000803F"));
    return t;
}

QByteArray Requests(const QString& fixture)
{
    QByteArray t = Cleared_Requests();
    // 96 bytes are the first three records, matching the request count of 3 in the parameter
    // block; the other 1021 stay cleared. For a broken fixture Hex_Image returns a message instead
    // of the image, which normally changes the table's length, so Byte_Diff reports a size
    // difference.
    t.replace(0, 96, Hex_Image(fixture, 96));
    return t;
}

// A project with objects, requests and a BDT, BBMD on.
void Add_Full_Project(const Test_Project& p)
{
    // Each fixture lands in the project folder under its bare file name, without objects/,
    // requests/ or bdt/. A test can thus replace one later with Write and that name.
    p.Add({"objects/ModbusM_BACnet_SetAccess.xml", "requests/ModbusM_SetAccess.xml", "bdt/BACnet_BDT.xml"});
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD></Par_Gen>");
}

}  // namespace

TEST(Compile_Banks, RootOnlyParGenGivesTheFiveFilesOfTheParts)
{
    for (const int product : {PT_BACnet_Modbus_Master, PT_BACnet_Modbus_Master_Partner}) {
        Test_Project p(product);
        p.Add({"root_only/ParGen.xml"});
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        const QByteArray bank1 = p.Bank("bank1.bin");
        // Four sections follow one another: objects 0x10800, requests 0x8000, parameter block
        // 0x800 and BDT 0x78 (120), together 0x19078. The offsets used below are the running sums
        // 0x10800, 0x18800 and 0x19000, so at any other size the slices would be meaningless and
        // the test ends here.
        ASSERT_EQ(bank1.size(), 0x19078);
        EXPECT_EQ(bank1.left(0x10800), QByteArray(0x10800, '\0'));
        EXPECT_EQ(bank1.mid(0x10800, 0x8000), Cleared_Requests());
        EXPECT_EQ(Byte_Diff(bank1.mid(0x18800, 2048), Hex_Image("param_block_root_only.hex", 2048)), "");
        EXPECT_EQ(bank1.mid(0x19000), QByteArray(120, '\0'));
        EXPECT_EQ(Byte_Diff(p.Bank("bank1_K64.bin"), Hex_Image("param_block_k64_root_only.hex", 2048)), "");
        EXPECT_EQ(Byte_Diff(p.Bank("bank1_ESP32.bin"), Hex_Image("param_block_esp32_root_only.hex", 2048)), "");
        for (const char* table : {"bank2_K64.bin", "bank2_ESP32.bin"}) {
            const QByteArray t = p.Bank(table);
            // These tables carry no parameter block, so the BDT comes right after the requests, at
            // 0x18800: 0x10800 + 0x8000 + 0x78 = 0x18878.
            ASSERT_EQ(t.size(), 0x18878) << table;
            EXPECT_EQ(t.left(0x10800), QByteArray(0x10800, '\0'));
            EXPECT_EQ(t.mid(0x10800, 0x8000), Cleared_Requests());
            EXPECT_EQ(t.mid(0x18800), QByteArray(120, '\0'));
        }
    }
}

// The counts in the parameter block must agree with the tables beside it, so both are checked from
// the same compile: three requests, and one object each at the AI, AV and BIT STRING VALUE
// offsets.
TEST(Compile_Banks, FullProjectSectionsAndBlocks)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    Add_Full_Project(p);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    EXPECT_EQ(Byte_Diff(bank1.left(0x10800), Hex_Image("objects/bank1_object_table.hex", 0x10800)), "");
    EXPECT_EQ(Byte_Diff(bank1.mid(0x10800, 0x8000), Requests("requests/bank1_requests.hex")), "");
    EXPECT_EQ(Byte_Diff(bank1.mid(0x19000), Hex_Image("bdt/bdt_section.hex", 120)), "");
    const QByteArray block = bank1.mid(0x18800, 2048);
    EXPECT_EQ(Get_U32(block, 72), 3u);  // requests
    EXPECT_EQ(Get_U32(block, 132), 1u);  // AI
    EXPECT_EQ(Get_U32(block, 300), 1u);  // AV
    EXPECT_EQ(Get_U32(block, 640), 1u);  // BIT STRING VALUE
    EXPECT_EQ(Get_U32(block, 604), 1u);  // BBMD
    EXPECT_EQ(Get_U32(block, 608), 0x68800u);
    EXPECT_EQ(Get_U32(block, 2044), 5994u);  // the sum of its bytes 0..2043

    // The K64 block is a file of its own, so offsets start at 0 here. It shares the request
    // count's offset 72 with bank1.bin but keeps other counts elsewhere, so the offsets above
    // cannot be reused.
    const QByteArray k64 = p.Bank("bank1_K64.bin");
    EXPECT_EQ(Get_U32(k64, 72), 3u);
    EXPECT_EQ(Get_U32(k64, 312), 1u);
    EXPECT_EQ(Get_U32(k64, 320), 1u);
    EXPECT_EQ(Get_U32(k64, 1380), 1u);

    const QByteArray t = p.Bank("bank2_K64.bin");
    ASSERT_EQ(t.size(), 0x18878);
    EXPECT_EQ(Byte_Diff(t.left(0x10800), Hex_Image("objects/bank2_K64_object_table.hex", 0x10800)), "");
    EXPECT_EQ(Byte_Diff(t.mid(0x10800, 0x8000), Requests("requests/bank2_K64_requests.hex")), "");
    EXPECT_EQ(Byte_Diff(t.mid(0x18800), Hex_Image("bdt/bdt_section.hex", 120)), "");
}

// Compiles once and compares the two targets with each other rather than with fixtures: whatever
// is not an address, or a sum over addresses, has to be identical.
TEST(Compile_Banks, K64AndESP32DifferOnlyWhereTheirAddressesDo)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    Add_Full_Project(p);
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray k64 = p.Bank("bank1_K64.bin");
    const QByteArray esp = p.Bank("bank1_ESP32.bin");
    ASSERT_EQ(esp.size(), 2048);
    // Only the request table 196, the object table 248, the BDT 1384 and the byte sum.
    for (int i = 0; i < 2048; ++i) {
        // Rounds down to the start of the 4-byte field, so all four bytes of an excepted field are
        // skipped: 198 / 4 * 4 gives 196. The sum at 2044 is excepted because it covers the
        // differing address bytes.
        const int field = i / 4 * 4;
        if (field != 196 && field != 248 && field != 1384 && field != 2044) {
            EXPECT_EQ(k64[i], esp[i]) << "offset " << i;
        }
    }
    // The three addresses follow the layout of the bank2 table file, starting from the object
    // table: 0x310000 + 0x10800 = 0x320800 for the requests and 0x310000 + 0x18800 = 0x328800 for
    // the BDT.
    EXPECT_EQ(Get_U32(esp, 196), 0x320800u);
    EXPECT_EQ(Get_U32(esp, 248), 0x310000u);
    EXPECT_EQ(Get_U32(esp, 1384), 0x328800u);

    const QByteArray t1 = p.Bank("bank2_K64.bin");
    const QByteArray t2 = p.Bank("bank2_ESP32.bin");
    ASSERT_EQ(t2.size(), t1.size());
    for (int i = 0; i < t1.size(); ++i) {
        // The entries are 16 bytes long with the address at byte 8, and 2047 of them fill the
        // first 0x7FF0 bytes. Past that limit a position with i % 16 == 8 is ordinary data and
        // must match exactly.
        if (i < 2047 * 16 && i % 16 == 8) {  // Name_Address of an entry
            const uint32_t a = Get_U32(t1, i), b = Get_U32(t2, i);
            // A used address moves by the distance between the two bases, 0x310000 - 0x80000 =
            // 0x290000. A zero address must stay zero: adding the distance to it would turn an
            // empty entry into one that points somewhere.
            EXPECT_EQ(a ? b - a : b, a ? 0x310000u - 0x80000u : 0u) << i;
            // With the loop's own ++i this passes the four address bytes, which would otherwise be
            // compared one by one and reported as differences.
            i += 3;
        } else if (t1[i] != t2[i]) {
            ADD_FAILURE() << "differs at " << i;
            break;
        }
    }
}

// Guards against anything carried over from one compile to the next, first with the same project
// twice, then with a different project in between.
TEST(Compile_Banks, RunsAreIndependent)
{
    Test_Project a(PT_BACnet_Modbus_Master);
    Add_Full_Project(a);
    a.Write(
        "ParGen.xml",
        "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(a.Value), "");
    // The bytes have to be kept in memory, as the second compile writes to the same files.
    QList<QByteArray> first;
    for (const QString& f : Five_Files)
        first.append(a.Bank(f));
    ASSERT_EQ(Compile_And_Save(a.Value), "");
    for (int i = 0; i < Five_Files.size(); ++i)
        EXPECT_EQ(a.Bank(Five_Files[i]), first[i]) << Five_Files[i].toStdString();

    // Project A then project B gives B's files as a lone compile of B does.
    Test_Project b(PT_BACnet_Modbus_Master);
    b.Add({"root_only/ParGen.xml"});
    ASSERT_EQ(Compile_And_Save(b.Value), "");
    QList<QByteArray> after_a;
    for (const QString& f : Five_Files)
        after_a.append(b.Bank(f));
    // The same input as b in a different folder, so a project path that found its way into the
    // output would show as a difference too.
    Test_Project b_alone(PT_BACnet_Modbus_Master);
    b_alone.Add({"root_only/ParGen.xml"});
    ASSERT_EQ(Compile_And_Save(b_alone.Value), "");
    for (int i = 0; i < Five_Files.size(); ++i)
        EXPECT_EQ(after_a[i], b_alone.Bank(Five_Files[i])) << Five_Files[i].toStdString();
}

// Having nothing to compile counts as success, not as an error. The old bank1.bin must keep its
// content, and the folder listing shows that no other file was added beside it.
TEST(Compile_Banks, ProductsWithoutCompileLeaveTheBinFolderAlone)
{
    for (const int product :
         {int(PT_BACnet_DeviceNet_Master), int(PT_BACnet_NMEA2000), int(PT_BACnet_Ethernet), 5, 999}) {
        Test_Project p(product);
        p.Write("bin/bank1.bin", "old");
        ASSERT_EQ(Compile_And_Save(p.Value), "");
        EXPECT_EQ(p.Bank("bank1.bin"), "old") << product;
        EXPECT_EQ(QDir(p.Folder.Path("bin")).entryList(QDir::Files), QStringList({"bank1.bin"})) << product;
    }
}

TEST(Compile_Banks, AFailedCompileChangesNoFile)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Add({"requests/ModbusM_SetAccess.xml"});
    p.Write("bin/bank1.bin", "old");
    // The empty Eng_Unit is what stops this compile. The row is the first of its section, and
    // messages count rows from 1, hence "row 1" below.
    p.Write("ModbusM_BACnet_SetAccess.xml",
            R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="" Position="0" Length="4"/>)"
            R"(</BACnet_in_Read></BACnet_to_Modbus>)");
    // Collects whatever the program would show, so it has to exist before Update_Device runs.
    Scripted_Prompts prompts;
    const Update_Outcome u = Update_Device(p.Value);
    EXPECT_FALSE(u);
    EXPECT_TRUE(prompts.Errors.isEmpty());  // the message is the caller's to show
    EXPECT_TRUE(u.Error.contains("ModbusM_BACnet_SetAccess.xml")) << u.Error.toStdString();
    EXPECT_TRUE(u.Error.contains("BACnet_in_Read"));
    EXPECT_TRUE(u.Error.contains("row 1"));
    EXPECT_TRUE(u.Error.contains("Eng_Unit"));
    EXPECT_EQ(p.Bank("bank1.bin"), "old");
    EXPECT_FALSE(p.Has_Bank("bank1_K64.bin"));
}

TEST(Compile_Banks, ADamagedTableFileStopsTheCompile)
{
    for (const char* file : {"ModbusM_BACnet_SetAccess.xml", "ModbusM_SetAccess.xml", "BACnet_BDT.xml"}) {
        SCOPED_TRACE(file);
        Test_Project p(PT_BACnet_Modbus_Master);
        Add_Full_Project(p);  // BBMD on: the BDT is read
        p.Write("bin/bank1.bin", "old");
        // Overwrites the good fixture with XML that ends before R is closed, so the file cannot be
        // parsed at all. The two other tables stay intact, which leaves this one as the only cause
        // of the error.
        p.Write(file, "<R><row Enable=\"Y\">");
        const Update_Outcome u = Update_Device(p.Value);
        EXPECT_FALSE(u);
        EXPECT_TRUE(u.Error.contains(p.Folder.Path(file))) << u.Error.toStdString();
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
        EXPECT_FALSE(p.Has_Bank("bank1_K64.bin"));
    }
}

// Another table file copied in place of one the compile reads: its sections
// are not found under the wrong root, so without the check the compile went
// through with empty tables.
TEST(Compile_Banks, ATableFileUnderAnotherFilesRootStopsTheCompile)
{
    const struct {
        int Type;
        const char* File;
        const char* Found;
        const char* Expected;
        // The default null lets the other cases leave out both members. CAN_Send_Info.xml needs
        // them because CAN_Send_Frames.xml must be in order first, so that the error comes from
        // the file under test.
        const char* Other_File = nullptr;  // a file the reading of File needs
        const char* Other_Text = nullptr;
    } cases[] = {
        {PT_BACnet_Modbus_Master, "ModbusM_BACnet_SetAccess.xml", "BACnet_to_KNX", "BACnet_to_Modbus"},
        {PT_BACnet_Modbus_Master, "ModbusM_SetAccess.xml", "M-Bus_Network", "BACnet_to_Modbus"},
        {PT_BACnet_Modbus_Master, "BACnet_BDT.xml", "SNMP_Trap", "BACnet_BDT"},
        {PT_BACnet_KNX, "KNX_SetAccess.xml", "BACnet_to_Modbus", "BACnet_to_KNX"},
        {PT_BACnet_CAN, "CAN_Rec_Frames.xml", "PROFINET_to_Send_CAN", "PROFINET_to_Receive_CAN"},
        {PT_BACnet_CAN, "CAN_Send_Info.xml", "Receive_Frames_Info", "Send_Frames_Info", "CAN_Send_Frames.xml",
         R"x(<PROFINET_to_Send_CAN><Send_Frames><row Cob_Id="1" Type="2.0A (11 bits)" Dimension="1" )x"
         R"x(Send_Type="On Timer" Timer_Send="0"/></Send_Frames></PROFINET_to_Send_CAN>)x"},
        {PT_BACnet_CANopen, "PDO_CANopen.xml", "DNET_Net", "EtherNetIP_to_SDO_CANopen"},
        {PT_BACnet_J1939, "J1939_Send_Frames.xml", "Receive_J1939", "Transmit_J1939"},
        {PT_BACnet_DMX, "DMX_Default_Values.xml", "BACnet_to_Modbus", "DMX_Default_Values"},
        {PT_BACnet_SNMP, "SNMP_Trap.xml", "SNMP_Agent_Access", "SNMP_Trap"},
        {PT_BACnet_SNMP_Manager, "SNMP_Manager.xml", "SNMP_Trap", "SNMP_Agent_Access"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Test_Project p(c.Type);
        p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>1</BACnet_EN_BBMD></Par_Gen>");  // the BDT is read
        p.Write("bin/bank1.bin", "old");
        if (c.Other_File)
            p.Write(c.Other_File, c.Other_Text);
        // An empty root element is well-formed XML, so the refusal can come only from its name,
        // not from the parser.
        p.Write(c.File, QByteArray("<") + c.Found + "/>");
        // Called directly rather than through Compile_And_Save, which passes on the message alone
        // and would hide the error's File.
        const Compile_Result r = Compile_Banks(p.Value);
        EXPECT_TRUE(r.Error);
        // Reading an absent error would be undefined, and an ASSERT would end the whole test; this
        // way the remaining cases still run.
        if (!r.Error)
            continue;
        EXPECT_EQ(r.Error->File, p.Folder.Path(c.File));
        const QString& m = r.Error->Message;
        EXPECT_TRUE(m.contains(p.Folder.Path(c.File))) << m.toStdString();
        // The comma after %1 makes the whole name count: a longer root name that merely begins
        // with it would not match.
        EXPECT_TRUE(m.contains(QStringLiteral("the root element is %1,").arg(c.Found))) << m.toStdString();
        EXPECT_TRUE(m.contains(c.Expected)) << m.toStdString();
        EXPECT_NE(Compile_And_Save(p.Value), "");
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}

// The BDT fixture stays in the folder, so the zeros in its section come from the switch in
// ParGen.xml and not from a missing table.
TEST(Compile_Banks, BBMDOffLeavesTheBDTSectionsEmpty)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    Add_Full_Project(p);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_EN_BBMD>0</BACnet_EN_BBMD></Par_Gen>");
    ASSERT_EQ(Compile_And_Save(p.Value), "");
    const QByteArray bank1 = p.Bank("bank1.bin");
    ASSERT_EQ(bank1.size(), 0x19078);
    EXPECT_EQ(bank1.mid(0x19000), QByteArray(120, '\0'));
    EXPECT_EQ(Get_U32(bank1, 0x18800 + 604), 0u);
    EXPECT_EQ(Get_U32(bank1, 0x18800 + 608), 0x68800u);  // the address stands all the same
    for (const char* table : {"bank2_K64.bin", "bank2_ESP32.bin"}) {
        const QByteArray t = p.Bank(table);
        ASSERT_EQ(t.size(), 0x18878) << table;
        EXPECT_EQ(t.mid(0x18800), QByteArray(120, '\0')) << table;
    }

    // The table is not even read then.
    p.Write("BACnet_BDT.xml", "<BACnet_BDT><row");
    // With BBMD on, a damaged BACnet_BDT.xml stops the compile, as
    // ADamagedTableFileStopsTheCompile shows. Success here means the switch is looked at before
    // the table.
    EXPECT_EQ(Compile_And_Save(p.Value), "");
}

// Two ends of the same step: an empty project folder without bin/ gets all five files, and a
// target that cannot be replaced makes the whole save fail.
TEST(Compile_Banks, BinFolderIsCreatedAndFailedWritesAreNamed)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    ASSERT_EQ(Compile_And_Save(p.Value), "");  // no project files at all: every default
    for (const QString& f : Five_Files)
        EXPECT_TRUE(p.Has_Bank(f)) << f.toStdString();

    Test_Project blocked(PT_BACnet_Modbus_Master);
    blocked.Write("bin/bank2_K64.bin/in_the_way", "x");  // a folder where a file must go
    blocked.Write("bin/bank1.bin", "old");
    const Update_Outcome u = Update_Device(blocked.Value);
    EXPECT_FALSE(u);
    EXPECT_TRUE(u.Error.contains("bank2_K64.bin")) << u.Error.toStdString();
    EXPECT_EQ(blocked.Bank("bank1.bin"), "old");  // nothing was replaced
}

TEST(Compile_Banks, NoProjectIsRefusedBeforeAnythingIsWritten)
{
    // No Test_Project is built here to set up the program's state, and the message compared below
    // is one of the program's texts.
    Load_Default_Texts();
    Project none;  // no folder: no project is open
    none.Product_Type = PT_BACnet_Modbus_Master;
    const Update_Outcome u = Update_Device(none);
    EXPECT_FALSE(u);
    EXPECT_EQ(u.Error, "Error! Project not Valid");
    Compile_Run run;
    // Marks the run as having something to save, so Save_Banks is asked to write for real. The
    // status it returns holds an error when true, and the missing folder has to cause one.
    run.Compiled = true;
    EXPECT_TRUE(Save_Banks(none, run));
}

// Checks which image goes into which file for each Bank_Writer, without compiling. Every image
// gets its own short text, so a swapped image shows in the hex: "one" is 6f6e65, "e1" is 6531.
TEST(Bank_Files, WritersOfEveryKind)
{
    Test_Project p(PT_MBus_BACnet);
    Compile_Run run;
    run.Images.Bank1.Assign("one");
    run.Images.Bank2.Assign("two");
    run.Images.Bank3.Assign("three");
    run.Images.ESP32_1.Assign("e1");
    run.Images.ESP32_2.Assign("e2");
    // Asks Bank_Files_Of anew on each call, so a ParGen.xml written between two calls takes
    // effect.
    const auto names = [&](Bank_Writer w) {
        QStringList n;
        for (const Bank_File& f : Bank_Files_Of(p.Value, run, w))
            n << f.Name + "=" + QString::fromLatin1(f.Bytes.toHex());
        return n;
    };
    EXPECT_EQ(names(Bank_Writer::Bank1_Only), QStringList({"bank1.bin=6f6e65"}));
    EXPECT_EQ(names(Bank_Writer::MBus_Customer),
              QStringList({"bank1.bin=6f6e65", "bank2.bin=74776f", "bank3.bin=7468726565"}));
    // The file name does not tell the image here: bank1.bin receives Bank3, "three". The four
    // bytes of bank_T.bin come from none of the images assigned above.
    EXPECT_EQ(names(Bank_Writer::wMBus), QStringList({"bank1.bin=7468726565", "bank_T.bin=01000000"}));
    EXPECT_EQ(names(Bank_Writer::MBus).size(), 5);  // no ParGen.xml: BACnet/IP, bank2.bin too
    // With this setting bank2.bin drops out and four of the five files remain.
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>");
    EXPECT_EQ(names(Bank_Writer::MBus), QStringList({"bank1.bin=6f6e65", "bank3.bin=7468726565", "bank1_ESP32.bin=6531",
                                                     "bank2_ESP32.bin=6532"}));
    EXPECT_TRUE(names(Bank_Writer::None).isEmpty());
}

// Small bank files go to the disk only when they are flushed: a failure there,
// on the last file, must still leave every old file and no temporary one.
TEST(Bank_Files, AllFilesOfARunAreReplacedOrNone)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    // Under the limit of 100 bytes the first two files fit with 40 each and the third fails with
    // 4000. By then the new contents of the others have been written without trouble, which is the
    // case where a partial replacement could happen.
    const std::vector<Bank_File> files = {{"bank1.bin", QByteArray(40, '1')},
                                          {"bank1_K64.bin", QByteArray(40, '2')},
                                          {"bank2_K64.bin", QByteArray(4000, '3')}};
    for (const Bank_File& f : files)
        p.Write("bin/" + f.Name, "old " + f.Name.toLatin1());
    Compile_Status status;
    // Going over the limit raises a signal that by default ends the process. Once it is ignored,
    // the write fails with "File too large" instead, so this has to come before the limit is set.
    Ignore_File_Size_Signal();  // as the program's start-up does
    {
        // Holds only until the end of this block; status is declared outside so that it outlives
        // the limit. The checks and the second write below need normal file sizes again.
        const File_Size_Limit limit(100);
        status = Write_Bank_Files(State().Project_Dir, files);
    }
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->Message.contains("bank2_K64.bin")) << status->Message.toStdString();
    EXPECT_TRUE(status->Message.contains("File too large")) << status->Message.toStdString();
    for (const Bank_File& f : files)
        EXPECT_EQ(p.Bank(f.Name), "old " + f.Name.toLatin1());
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would raise
    // the count above three.
    EXPECT_EQ(QDir(p.Folder.Path("bin")).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(files.size()));

    // The same files without the limit: the failed attempt must not have left anything that blocks
    // a later one.
    ASSERT_EQ(Write_Bank_Files(State().Project_Dir, files), std::nullopt);
    for (const Bank_File& f : files)
        EXPECT_EQ(p.Bank(f.Name), f.Bytes);
}

// Each character of a device text is one byte: one above U+00FF would come out
// as another character, or as the 0 that ends the text, so it stops the compile.
TEST(Compile_Banks, TextsTheDeviceCannotHoldStopTheCompile)
{
    const QString objects =
        R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="62" Position="0" Length="4" )"
        R"(Mnemonic="%1"/></BACnet_in_Read></BACnet_to_Modbus>)";
    const QString pargen = "<Par_Gen><BACnet_NAME_STA>%1</BACnet_NAME_STA></Par_Gen>";
    const struct {
        const char* Where;
        QString Object_Name;
        QString Device_Name;
        // Parts the message must contain. The code point is that of the first character that does
        // not fit: Ł, U+0141, for "Łódź 1". A character outside the BMP is two UTF-16 units in a
        // QString, and the first of them is named, here d83d in lower case.
        QStringList Named;  // empty: compiles
    } cases[] = {
        {"Latin-1 names", QString::fromUtf8("Pumpe Kühlung"), QString::fromUtf8("Halle Süd"), {}},
        {"object name",
         QString::fromUtf8("Łódź 1"),
         "Hall",
         {"ModbusM_BACnet_SetAccess.xml", "BACnet_in_Read", "row 1", "Mnemonic", "U+0141"}},
        {"object name, low byte 0", QString::fromUtf8("AĀ"), "Hall", {"Mnemonic", "U+0100"}},
        {"device name outside the BMP",
         "Pump",
         QString::fromUtf8("Hall \xF0\x9F\x98\x80"),
         {"ParGen.xml", "BACnet_NAME_STA", "U+d83d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where);
        Test_Project p(PT_BACnet_Modbus_Master);
        p.Write("ModbusM_BACnet_SetAccess.xml", objects.arg(c.Object_Name).toUtf8());
        p.Write("ParGen.xml", pargen.arg(c.Device_Name).toUtf8());
        p.Write("bin/bank1.bin", "old");
        const QString error = Compile_And_Save(p.Value);
        if (c.Named.isEmpty()) {
            EXPECT_EQ(error, "");
            // QString counts characters, not UTF-8 bytes, and in Latin-1 each is one byte: "Pumpe
            // Kühlung" takes 13 bytes in the bank although it has 14 in the XML file. The object's
            // name starts at 0x7FF1.
            EXPECT_EQ(p.Bank("bank1.bin").mid(0x7FF1, c.Object_Name.size()), c.Object_Name.toLatin1());
            continue;
        }
        for (const QString& part : c.Named)
            EXPECT_TRUE(error.contains(part)) << part.toStdString() << " in " << error.toStdString();
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
}
