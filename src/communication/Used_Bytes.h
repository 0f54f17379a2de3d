#pragma once

#include "shell/Project.h"

#include <QString>

// Bytes of the PROFINET output image taken by the template-based device list
// of type 1002 (the project's M_Bus_Custom_BR file, templates in template_dir):
// 4 per device with its node state mapped, 4 more with its identification
// number mapped, and 4 per variable read from a frame whose BACnet object
// type is 2, 13 or 23. No device list gives 0; a device whose template is
// missing, cannot be read, or is named with anything but a plain file name
// counts nothing. The device list dialog counts the same way
// (devices/Device_Configuration).
int Used_Bytes_Configuration(const Project& project, const QString& template_dir);
