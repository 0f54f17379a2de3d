#pragma once

#include "compiler/Compile_Run.h"
#include "compiler/templates/Template_Records.h"
#include "shell/Project.h"

#include <vector>

// The meters of the project's device list and the templates they name, as
// the template-based compile's records: nodes, request sets (one per
// template name), BACnet objects numbered per type (the converter's reset
// object first) and, for the BACnet model, the distribution table.
//
// The parameter record must hold the ParGen.xml values already (the reset
// object is named after the device instance). A device whose template is
// missing is left out with a warning naming it; a template name that is no
// plain file name, a damaged file, or a value the device's fields cannot
// hold refuses the compile naming file, row and element.
[[nodiscard]] Compile_Status Load_Template_Devices(const Project& project, const QString& template_dir, Template_Compile& c,
                                     std::vector<Compile_Warning>& warnings);

// The index of the request set of that template name (exact), or -1.
int Find_Req_Set(const Template_Compile& c, const QString& template_name);
// The node reads that frame and position already.
bool Node_Has_Read_Var(const TNodo_Bank& node, int frame, int position);

// Everything before the images are written: the parameter record from
// ParGen.xml, the records of the device list, their layout and the counts.
// The exports take their objects from here, so they list what the device gets.
[[nodiscard]] Compile_Status Build_Template_Compile(const Project& project, const QString& template_dir, Template_Compile& c,
                                      std::vector<Compile_Warning>& warnings);
