/*
 * Builds the argument lists for the TCP and serial updaters. Both put the address or port first,
 * then the four step tokens from Step_Tokens, then the firmware path and what is to be configured.
 */
#include "update/Updater_Command_Lines.h"

#include "update/Updater_Products.h"

QStringList Step_Tokens(const Update_Steps& steps)
{
    // A step that is off still yields "NO", so the arguments after it keep their positions.
    const auto token = [](bool on, const char* yes) { return QString::fromLatin1(on ? yes : "NO"); };
    return {token(steps.Firmware, "FW"), token(steps.Read_Firmware, "FR"), token(steps.Configuration, "PW"),
            token(steps.Read_Configuration, "PR")};
}

QStringList TCP_Updater_Arguments(int product_type, const QString& device_address, const Update_Steps& steps,
                                  const QString& master_dir, const QString& project_dir, int bacnet_type)
{
    const Updater_Product* p = Find_Updater_Product(product_type);
    if (!p || (p->Route != Update_Route::TCP_Bank1 && p->Route != Update_Route::TCP_Folder))
        return {};
    QStringList args{device_address, QStringLiteral("2007")};
    args += Step_Tokens(steps);
    args.append(Updater_Path(master_dir, QString::fromLatin1(p->Main_Firmware)));
    // Seven arguments are in place here; the bank1 route adds two, the folder route one.
    if (p->Route == Update_Route::TCP_Bank1) {
        args.append(Updater_Path(project_dir, QStringLiteral("bin/bank1.bin")));
        args.append(QString::number(bacnet_type));
    } else {
        args.append(Updater_Path(project_dir, QStringLiteral("bin")));
    }
    return args;
}

QString Serial_Device_Argument(const QString& port)
{
    const QString prefix = QStringLiteral("\\\\.\\");
    if (port.startsWith(prefix) || port.startsWith(QLatin1Char('/')))
        return port;
    return prefix + port;
}

QStringList Serial_Updater_Arguments(const QString& port, const Update_Steps& steps, const QString& master_dir,
                                     const QString& project_dir)
{
    QStringList args{Serial_Device_Argument(port)};
    args += Step_Tokens(steps);
    args.append(Updater_Path(master_dir, QString::fromLatin1(Serial_Updater_Firmware)));
    // The bank file by the name the compiler writes: file names are case-sensitive here.
    args.append(Updater_Path(project_dir, QStringLiteral("bin/bank1.bin")));
    return args;
}
