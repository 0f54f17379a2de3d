#pragma once

#include <QString>

class Arvento_Program;
struct GSDML_Values;

// The export steps of the main window: each asks for the file, asks before
// replacing one, runs its writer and shows what the writer returns.
void BACnet_Objects_Map(Arvento_Program& program);
void BACnet_EDE_File(Arvento_Program& program);
// The register map of the template-based PROFINET and Modbus TCP models.
void PROFINET_Map_236(Arvento_Program& program);
void Export_PROFIBUS_GSD(Arvento_Program& program);
// The EDS file under the name the dialog gives, asking before it replaces one.
void Build_EDS_File(Arvento_Program& program);
// The MIB file under the name the dialog gives (Txt::MIB_Overwrite_Question before it replaces one).
void Export_SNMP_MIB(Arvento_Program& program);
// The file-name dialog, then the folder, then the GSDML file.
void PROFINET_XML(Arvento_Program& program);
// The folder and the GSDML file, from the values PROFINET_XML read before its dialog.
void Export_PROFINET_XML(const QString& name_file_xml, const GSDML_Values& values);
