/*
 * Checks that a project is open, compiles it, saves the bank files and works out which update
 * dialog follows. Update_Device runs these in a fixed order and gives up at the first failure, so
 * the dialog is planned once the banks are on disk. The choice goes through Update_Start_For,
 * which sorts product types into three groups, and Plan_Update_Dialog, which reads the BACnet type
 * from the project where the group needs it.
 */
#include "update/Update_Device.h"

#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "compiler/ParGen_Reader.h"
#include "formats/ParGen.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"

#include <QDir>

int Get_Type_BACnet(const Project& project) { return ParGen_BACnet_Type(project); }

std::optional<Update_Start> Update_Start_For(int product_type)
{
    switch (product_type) {
    case PT_MBus_BACnet:
    case PT_MBus_BACnet_Customer:
        return Update_Start::By_BACnet_Type;
    case PT_BACnet_Modbus_Master:
    case PT_BACnet_Modbus_Slave:
    case PT_BACnet_ModbusTCP_Master:
    case PT_BACnet_ModbusTCP_Slave:
    case PT_BACnet_PROFIBUS_Slave:
    case PT_BACnet_CAN:
    case PT_BACnet_CANopen:
    case PT_BACnet_PROFINET:
    case PT_BACnet_DeviceNet_Slave:  // its MS/TP variant has a code of its own
    case PT_BACnet_EtherNetIP:
    case PT_BACnet_J1939:
    case PT_BACnet_KNX:
    case PT_BACnet_SNMP:
    case PT_BACnet_DMX:
    case PT_BACnet_SNMP_Manager:
    case PT_wMBus_BACnet_Slave:
    case PT_BACnet_KNX_Partner:
    case PT_BACnet_Modbus_Master_Partner:
        return Update_Start::Ethernet_Given_BACnet_Type;
    case PT_BACnet_DeviceNet_Master:
    case PT_BACnet_NMEA2000:
    case PT_BACnet_Ethernet:
    case PT_BACnetIP_Slave_MBus_Master:
    case PT_PROFINET_MBus_Master:
    case PT_ModbusTCP_Slave_MBus_Master:
        return Update_Start::Ethernet;
    default:
        return std::nullopt;
    }
}

Update_Plan Plan_Update_Dialog(const Project& project)
{
    Update_Plan plan;
    // A type that Update_Start_For does not know is handled like the plain Ethernet group:
    // Ethernet dialog, BACnet_Type left empty.
    switch (Update_Start_For(project.Product_Type).value_or(Update_Start::Ethernet)) {
    case Update_Start::By_BACnet_Type: {
        const int t = Get_Type_BACnet(project);
        // Example: types 0 and 2 give Ethernet, type 1 gives Serial. A project without the value
        // reads as 0 and so gets Ethernet.
        plan.Dialog = t == 0 || t == 2 ? Update_Dialog::Ethernet : Update_Dialog::Serial;
        break;
    }
    case Update_Start::Ethernet_Given_BACnet_Type:
        plan.BACnet_Type = Get_Type_BACnet(project);
        break;
    case Update_Start::Ethernet:
        break;
    }
    return plan;
}

Update_Outcome Update_Device(const Project& project, const QString& template_dir)
{
    if (!project.Is_Open())
        return {std::nullopt, Lang_Text(Txt::Project_Not_Valid)};  // "Error! Project not Valid"
    // A compile error returns before Save_Banks is reached, so a failed compile does not start the
    // save.
    const Compile_Result compiled = Compile_Banks(project, template_dir);
    if (compiled.Error)
        return {std::nullopt, compiled.Error->Message};
    if (const Compile_Status saved = Save_Banks(project, compiled.Run))
        return {std::nullopt, saved->Message};
    Update_Plan plan = Plan_Update_Dialog(project);
    // Built after the save, because the notice lists what lies in bin at that moment.
    if (!compiled.Run.Compiled)
        plan.Nothing_Compiled = Nothing_Compiled_Notice(project.Project_Dir);
    for (const Compile_Warning& w : compiled.Run.Warnings)
        plan.Warnings << w.Message;
    return {plan, {}};
}

QString Nothing_Compiled_Notice(const QString& project_dir)
{
    const QDir bin(QDir(project_dir).filePath(QStringLiteral("bin")));
    // A missing bin folder gives an empty list too, so it gets the same notice as an empty one.
    const QStringList banks = bin.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    const QString head =
        QStringLiteral("Nothing is compiled for this device: the project's tables make no bank files.\n");
    if (banks.isEmpty())
        return head + QStringLiteral("The folder %1 holds no bank file, so the update has no configuration to send.")
                          .arg(QDir::toNativeSeparators(bin.path()));
    return head +
           QStringLiteral("The update sends the bank files already in %1, as an earlier compile or copy left them: %2.")
               .arg(QDir::toNativeSeparators(bin.path()), banks.join(QStringLiteral(", ")));
}

std::optional<bool> Enable_BDT_Table(const Project& project)
{
    if (project.Product_Type != PT_BACnet_CANopen)
        return std::nullopt;
    const Xml_Load load = Load_Xml_File(project.File(Project_File::ParGen));
    if (!load.Ok())
        return true;
    const QDomElement e = Child(load.Root, QString::fromLatin1(Formats::ParGen::BACnet_Type));
    // A missing element counts as enabled and needs its own test, since its text would be empty
    // and not equal "0". The text is compared exactly: "0" gives true, "00" or an empty element
    // gives false.
    return e.isNull() || e.text() == QLatin1String("0");
}
