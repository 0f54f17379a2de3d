/*
 * Checks what happens between a project folder and the update dialog: which dialog a product gets,
 * which BACnet type is handed to it, and whether the bank files are compiled first. The product
 * number and the BACnet_Type in ParGen.xml drive the choice, so the tests write that file into a
 * temporary project and then ask for the plan. Update_Device does the whole sequence, while
 * Plan_Update_Dialog and Enable_BDT_Table are also tested on their own.
 */
#include "compiler/Compile_Fixtures.h"

#include "shell/Product_Types.h"
#include "support/Scripted_Prompts.h"
#include "update/Update_Device.h"

#include <gtest/gtest.h>

TEST(Update_Device, DialogAndBACnetTypeByProduct)
{
    struct Case {
        int Product;
        const char* BACnet_Type;  // nullptr: no ParGen.xml
        Update_Dialog Dialog;
        // nullopt means the plan carries no BACnet type, which differs from 0: a product that
        // passes the type on gets 0 when ParGen.xml is missing or its text is no number, as with
        // "x".
        std::optional<int> Given;
    };
    const Case cases[] = {
        {PT_MBus_BACnet, "1", Update_Dialog::Serial, std::nullopt},
        {PT_MBus_BACnet, "3", Update_Dialog::Serial, std::nullopt},
        {PT_MBus_BACnet, "2", Update_Dialog::Ethernet, std::nullopt},
        {PT_MBus_BACnet, "0", Update_Dialog::Ethernet, std::nullopt},
        {PT_MBus_BACnet, nullptr, Update_Dialog::Ethernet, std::nullopt},
        {PT_MBus_BACnet_Customer, "1", Update_Dialog::Serial, std::nullopt},
        {PT_BACnet_Modbus_Master, "1", Update_Dialog::Ethernet, 1},
        {PT_BACnet_Modbus_Master_Partner, "x", Update_Dialog::Ethernet, 0},
        {PT_wMBus_BACnet_Slave, nullptr, Update_Dialog::Ethernet, 0},
        {PT_BACnet_KNX_Partner, "1", Update_Dialog::Ethernet, 1},
        {PT_BACnet_DeviceNet_Master, "1", Update_Dialog::Ethernet, std::nullopt},
        // Given for 11 too: its MS/TP variant is told apart by its identifier code.
        {PT_BACnet_DeviceNet_Slave, "1", Update_Dialog::Ethernet, 1},
        {PT_PROFINET_MBus_Master, "1", Update_Dialog::Ethernet, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new project for this row, so a ParGen.xml from the row before cannot decide the
        // result.
        Test_Project p(c.Product);
        if (c.BACnet_Type)
            p.Write("ParGen.xml", QByteArray("<Par_Gen><BACnet_Type>") + c.BACnet_Type + "</BACnet_Type></Par_Gen>");
        const Update_Plan plan = Plan_Update_Dialog(p.Value);
        EXPECT_EQ(plan.Dialog, c.Dialog) << c.Product;
        EXPECT_EQ(plan.BACnet_Type, c.Given) << c.Product;
    }
}

TEST(Update_Device, SavesThenPlansTheDialog)
{
    Test_Project p(PT_BACnet_Modbus_Master);
    p.Write("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>");
    Scripted_Prompts prompts;
    const std::optional<Update_Plan> plan = Update_Device(p.Value).Plan;
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->BACnet_Type, 1);
    EXPECT_TRUE(prompts.Errors.isEmpty());
    // The bank file exists with its full 102,520 bytes, which shows that the project was compiled
    // as part of the call and not merely planned.
    EXPECT_EQ(p.Bank("bank1.bin").size(), 0x19078);

    Test_Project devicenet(PT_BACnet_DeviceNet_Master);  // nothing compiled, the dialog opens all the same
    // The result itself must count as success even though no bin folder is created.
    EXPECT_TRUE(Update_Device(devicenet.Value));
    EXPECT_FALSE(QDir(devicenet.Folder.Path("bin")).exists());
}

TEST(Update_Device, AProductThatCompilesNothingIsToldWithTheBankFilesTheUpdateWouldSend)
{
    Scripted_Prompts prompts;
    for (const int product : {PT_BACnet_DeviceNet_Master, PT_BACnet_NMEA2000, PT_BACnet_Ethernet}) {
        SCOPED_TRACE(product);
        Test_Project p(product);
        // The message shows the path with the separators of the platform, so the expected text is
        // converted the same way.
        const QString bin = QDir::toNativeSeparators(p.Folder.Path("bin"));
        std::optional<Update_Plan> plan = Update_Device(p.Value).Plan;
        ASSERT_TRUE(plan);
        EXPECT_TRUE(plan->Nothing_Compiled.contains(bin + " holds no bank file"))
            << plan->Nothing_Compiled.toStdString();
        // What an earlier compile or copy left there is named.
        p.Write("bin/bank1.bin", "old");
        // With both files in place the second call must list them, joined by a comma, instead of
        // reporting that the folder holds no bank file.
        p.Write("bin/bank2.bin", "old");
        plan = Update_Device(p.Value).Plan;
        ASSERT_TRUE(plan);
        EXPECT_TRUE(plan->Nothing_Compiled.contains(bin)) << plan->Nothing_Compiled.toStdString();
        EXPECT_TRUE(plan->Nothing_Compiled.contains("bank1.bin, bank2.bin")) << plan->Nothing_Compiled.toStdString();
        // The old content survives, so the call only reports the file and does not rewrite it.
        EXPECT_EQ(p.Bank("bank1.bin"), "old");
    }
    // A product whose driver ran has nothing to tell.
    Test_Project compiled(PT_BACnet_Modbus_Master);
    const std::optional<Update_Plan> plan = Update_Device(compiled.Value).Plan;
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->Nothing_Compiled.isEmpty());
    EXPECT_TRUE(prompts.Errors.isEmpty());
}

TEST(Update_Device, BDTStepOfTheCANopenModel)
{
    struct Case {
        int Product;
        const char* ParGen;  // nullptr: no file
        std::optional<bool> Enabled;
    };
    // A missing file or a missing element counts as type 0 and enables the step. "00" disables it
    // although its number is zero, so the text has to be exactly "0". A product other than the
    // CANopen one gets nullopt, whatever its type says.
    const Case cases[] = {
        {PT_BACnet_CANopen, nullptr, true},
        {PT_BACnet_CANopen, "<Par_Gen><BACnet_Type>0</BACnet_Type></Par_Gen>", true},
        {PT_BACnet_CANopen, "<Par_Gen/>", true},
        {PT_BACnet_CANopen, "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>", false},
        {PT_BACnet_CANopen, "<Par_Gen><BACnet_Type>00</BACnet_Type></Par_Gen>", false},
        {PT_BACnet_CAN, "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>", std::nullopt},
    };
    for (const Case& c : cases) {
        Test_Project p(c.Product);
        if (c.ParGen)
            p.Write("ParGen.xml", c.ParGen);
        EXPECT_EQ(Enable_BDT_Table(p.Value), c.Enabled) << (c.ParGen ? c.ParGen : "no file");
    }
}
