/*
 * Loads the project's device list and has the device code count it.
 */
#include "communication/Used_Bytes.h"

#include "devices/Device_Configuration.h"

int Used_Bytes_Configuration(const Project& project, const QString& template_dir)
{
    return Used_Bytes(Load_Configuration(project, template_dir).Devices);
}
