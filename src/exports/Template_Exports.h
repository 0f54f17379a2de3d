#pragma once

#include "exports/BACnet_EDE.h"
#include "exports/Export_File.h"
#include "shell/Project.h"

#include <QString>
#include <vector>

// The exports of the template-based M-Bus masters. Both take the device
// list's meters through the compile's own reading of the device list and the
// templates (templates in the context's Template_Dir), so they list what the
// device gets; a meter whose template is missing is left out and named in
// the result's notice.

// The BACnet objects of the BACnet/IP model (1001) as the EDE file lists
// them: the converter's reset object, then each meter's objects in the order
// and with the instance numbers of the device's object table.
Export_Result Build_EDE_Template_Objects(const Project& project, const QString& template_dir,
                                         std::vector<EDE_Object>& objects);

// The register map of the PROFINET (1002) and Modbus TCP (1003) models: per
// meter its node-state and identification-number values and each numeric
// value (object types 2, 13 and 23), with the registers it takes (two each
// for 1003, four for 1002), its address and its access.
Export_Result Write_Register_Map_CSV(const Project& project, const QString& file, const Export_Context& context = {});
