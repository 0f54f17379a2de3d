#include "update/Updater_Launch.h"

#include "update/Updater_Command_Lines.h"
#include "update/Updater_Products.h"
#include "platform/Start_Program.h"

namespace {
Updater_Run Failed(const QString& message) { return {Updater_Run::Failed, message}; }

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

Updater_Run Run_Ethernet_Update(const Ethernet_Update_Input& in, const QString& app_dir,
                                std::chrono::milliseconds wait_limit)
{
    const Updater_Plan plan = Plan_Ethernet_Update(in, app_dir);
    if (plan.Prepare == Updater_Plan::Nothing)
        return {};
    // A running updater may still be reading its parameter file: leave it alone.
    if (const std::optional<Start_Result> refusal = Start_Refusal(plan.Program))
        return Failed(refusal->Message);
    if (plan.Prepare == Updater_Plan::Parameter_File) {
        QString error;
        const std::optional<Ethernet_Update_Params> params = Compile_XML_Parameter(in, &error);
        if (!params || !Save_Ethernet_Update(
                           *params, Updater_Path(app_dir, QString::fromLatin1(Ethernet_Update_File_Name)), &error))
            return Failed(error + QStringLiteral("\nThe update program was not started."));
    }
    return Start(plan.Program, plan.Arguments, wait_limit);
}

Updater_Run Run_Serial_Update(int product_type, const QString& port, const Update_Steps& steps, const QString& app_dir,
                              const QString& master_dir, const QString& project_dir,
                              std::chrono::milliseconds wait_limit)
{
    if (!Has_Serial_Update(product_type))
        return {};
    return Start(Updater_Path(app_dir, QString::fromLatin1(Serial_Updater_Program)),
                 Serial_Updater_Arguments(port, steps, master_dir, project_dir), wait_limit);
}
