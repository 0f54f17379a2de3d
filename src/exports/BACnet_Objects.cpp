/*
 * Gives the exports the access-table objects with their instance numbers, and ParGen.xml with a
 * damaged file turned into an error.
 */
#include "exports/BACnet_Objects.h"

Export_Result Read_Served_Objects(const Project& project, Object_Sections sections, Served_Objects& objects)
{
    objects = {};
    if (const Compile_Status s = Read_BACnet_Access_Table(project, sections, objects.Rows))
        return Export_Error(QStringLiteral("Nothing was exported: the objects are not those the device would "
                                           "serve.\n%1")
                                .arg(s->Message));
    // One counter per object type: rows of types AI, BI, AI get the instances 0, 0, 1.
    std::array<int, Object_Type_Count> next{};
    objects.Objects.reserve(objects.Rows.size());
    // The pointers lead into objects.Rows, so Rows must not grow or be copied away from Objects
    // afterwards.
    for (const BACnet_Object_Row& r : objects.Rows)
        objects.Objects.push_back({&r, next[size_t(r.Type)]++});
    return {};
}

Export_Result Load_Export_ParGen(const Project& project, Xml_Load& load)
{
    const QString& file = project.File(Project_File::ParGen);
    load = file.isEmpty() ? Xml_Load{} : Load_Xml_File(file);
    if (load.Result == Xml_Load::Damaged)
        return Export_Error(load.Error);
    return {};
}
