/*
 * Carries out Execute for the Ethernet and the serial dialog: picks the program, checks the
 * firmware images, prepares the input and starts the updater. For Ethernet, Plan_Ethernet_Update
 * decides between a parameter file and a command line, and Run_Ethernet_Update acts on that plan.
 * Both ways end in Start, which turns the outcome into an Updater_Run.
 */
#include "update/Updater_Launch.h"

#include "platform/Start_Program.h"
#include "update/Updater_Command_Lines.h"
#include "update/Updater_Products.h"

#include <QFileInfo>

namespace {
Updater_Run Failed(const QString& message) { return {Updater_Run::Failed, message}; }

const QString Not_Started = QStringLiteral("\nThe update program was not started.");

// The firmware images of the parameter file's firmware steps.
QStringList Images_Of(const Ethernet_Update_Params& params)
{
    // Configuration steps are skipped, so their bank files are not checked here. Without a
    // firmware step the list is empty and Missing_Firmware finds nothing to report.
    QStringList images;
    for (const QList<Update_Operation>* list : {&params.Operations, &params.ESP32_Operations})
        for (const Update_Operation& op : *list)
            if (op.Bank_Type == QLatin1String("1"))
                images << op.File_Name;
    return images;
}

Updater_Run Start(const QString& program, const QStringList& arguments, std::chrono::milliseconds wait_limit)
{
    const Start_Result r = Start_Program(program, arguments, 0, wait_limit);
    return r.Ok() ? Updater_Run{Updater_Run::Ended, {}} : Failed(r.Message);
}
}  // namespace

Updater_Plan Plan_Ethernet_Update(const Ethernet_Update_Input& in, const QString& app_dir)
{
    const Updater_Product* p = Find_Updater_Product(in.Product_Type);
    if (!p)
        return {};
    Updater_Plan plan;
    plan.Program = Updater_Path(app_dir, QString::fromLatin1(p->Program));
    if (p->Route == Update_Route::Parameter_File) {
        plan.Prepare = Updater_Plan::Parameter_File;
    } else {
        plan.Prepare = Updater_Plan::Command_Line;
        plan.Arguments = TCP_Updater_Arguments(in.Product_Type, in.Device_Address, in.Steps, in.Master_Dir,
                                               in.Project_Dir, in.BACnet_Type);
    }
    return plan;
}

std::optional<QString> Missing_Firmware(const QStringList& images)
{
    // Stops at the first missing image. The message already ends with Not_Started, so callers pass
    // it on as it is.
    for (const QString& image : images)
        if (!QFileInfo(image).isFile())
            return QStringLiteral("The firmware image %1 is missing.").arg(image) + Not_Started;
    return std::nullopt;
}

Updater_Run Run_Ethernet_Update(const Ethernet_Update_Input& in, const QString& app_dir,
                                std::chrono::milliseconds wait_limit)
{
    const Updater_Plan plan = Plan_Ethernet_Update(in, app_dir);
    // The default Updater_Run says Nothing_To_Do, with no message.
    if (plan.Prepare == Updater_Plan::Nothing)
        return {};
    // A running updater may still be reading its parameter file: leave it alone.
    if (const std::optional<Start_Result> refusal = Start_Refusal(plan.Program))
        return Failed(refusal->Message);
    // The parameter file is written last, after its content is built and the images are found, so
    // a failure in either leaves the previous file as it was.
    if (plan.Prepare == Updater_Plan::Parameter_File) {
        QString error;
        const std::optional<Ethernet_Update_Params> params = Compile_XML_Parameter(in, &error);
        if (!params)
            return Failed(error + Not_Started);
        if (const std::optional<QString> missing = Missing_Firmware(Images_Of(*params)))
            return Failed(*missing);
        if (const Outcome saved =
                Save_Ethernet_Update(*params, Updater_Path(app_dir, QString::fromLatin1(Ethernet_Update_File_Name)));
            !saved.Ok())
            return Failed(saved.Text + Not_Started);
    } else if (in.Steps.Firmware) {
        // The row needs no null test: without one the plan would be Nothing and the method would
        // have returned above.
        const Updater_Product* p = Find_Updater_Product(in.Product_Type);
        if (const std::optional<QString> missing =
                Missing_Firmware({Updater_Path(in.Master_Dir, QString::fromLatin1(p->Main_Firmware))}))
            return Failed(*missing);
    }
    // On the parameter file route the argument list is empty, as the updater takes its input from
    // the file.
    return Start(plan.Program, plan.Arguments, wait_limit);
}

Updater_Run Run_Serial_Update(int product_type, const QString& port, const Update_Steps& steps, const QString& app_dir,
                              const QString& master_dir, const QString& project_dir,
                              std::chrono::milliseconds wait_limit)
{
    if (!Has_Serial_Update(product_type))
        return {};
    // The image matters just when the firmware step is ticked, though its path is passed to the
    // updater either way.
    if (steps.Firmware)
        if (const std::optional<QString> missing =
                Missing_Firmware({Updater_Path(master_dir, QString::fromLatin1(Serial_Updater_Firmware))}))
            return Failed(*missing);
    return Start(Updater_Path(app_dir, QString::fromLatin1(Serial_Updater_Program)),
                 Serial_Updater_Arguments(port, steps, master_dir, project_dir), wait_limit);
}
