/*
 * Turns the rows of a project's access table into an object table and puts the number of objects
 * of each type into a parameter block. Build_Counted_Object_Table reads the rows, warns of shared
 * names and builds the table, then Put_Object_Counts takes the table for the counts and the rows
 * for its messages. The layout decides per type: a count is stored at its offset, or, where there
 * is no offset, objects of that type give a warning. Warnings do not stop the build; a failed read
 * or table build does.
 */
#include "compiler/bacnet/Object_Counts.h"

#include "formats/BACnet_Access.h"

#include <QStringList>

namespace {

// The type's name as the editor offers it ("Bit String Value").
QString Editor_Name(int type)
{
    const QStringList words = QString::fromLatin1(Object_Type_Names[size_t(type)].Name).toLower().split(u' ');
    QStringList out;
    for (QString w : words) {
        // A doubled space gives an empty word, which has no first letter to raise; it is kept so
        // that the join restores the spacing.
        if (!w.isEmpty())
            w[0] = w[0].toUpper();
        out << w;
    }
    // Raising first letters cannot restore a capital inside a word: "CHARACTERSTRING" has become
    // "Characterstring" by now and turns into "CharacterString" here.
    return out.join(u' ').replace(QLatin1String("Characterstring"), QLatin1String("CharacterString"));
}

// Goes through the rows once per section because Section_Row starts again at 1 in each, so a row
// number means nothing without its section.
void Warn_Uncounted(const Project& project, int type, const std::vector<BACnet_Object_Row>& rows,
                    std::vector<Compile_Warning>& warnings)
{
    namespace A = Formats::BACnet_Access;
    const QString file = project.File(Project_File::BACnet_SetAccess);
    for (const bool write : {false, true}) {
        Compile_Warning w;
        w.File = file;
        w.Section = QString::fromLatin1(write ? A::Write_Element : A::Read_Element);
        QStringList numbers;
        for (const BACnet_Object_Row& r : rows)
            if (r.Type == type && r.Write == write) {
                w.Rows.append(r.Section_Row);
                numbers << QString::number(r.Section_Row);
            }
        if (w.Rows.isEmpty())
            continue;
        // All texts go into one arg() call, so a "%2" inside a file name is not taken for a place
        // marker.
        w.Message = QStringLiteral("%1: section %2, %3 %4: this device does not serve objects of type %5. "
                                   "They are compiled into the object table, but the device counts none of them.")
                        .arg(file, w.Section, w.Rows.size() == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
                             numbers.join(QStringLiteral(", ")), Editor_Name(type));
        warnings.push_back(std::move(w));
    }
}

}  // namespace

Count_Layout K64_Count_Layout()
{
    Count_Layout l{};
    for (int t = 0; t < Object_Type_Count; ++t)
        l[size_t(t)] = Object_Type_Names[size_t(t)].K64_Count;
    return l;
}

void Put_Object_Counts(const Project& project, const Object_Table& table, const std::vector<BACnet_Object_Row>& rows,
                       const Count_Layout& layout, Image_Block& block, std::vector<Compile_Warning>& warnings)
{
    for (int t = 0; t < Object_Type_Count; ++t) {
        const qsizetype offset = layout[size_t(t)];
        // Offset 0 is a valid place; a negative one means no counter. A count of 0 is stored as
        // well.
        if (offset >= 0)
            block.Put_U32(offset, table.Counts[size_t(t)]);
        else if (table.Counts[size_t(t)] > 0)
            Warn_Uncounted(project, t, rows, warnings);
    }
}

[[nodiscard]] Compile_Status Build_Counted_Object_Table(const Project& project, Object_Sections sections, bool long_names,
                                          const Count_Layout& layout, Image_Block& block, Object_Table& table,
                                          std::vector<Compile_Warning>& warnings)
{
    std::vector<BACnet_Object_Row> rows;
    if (Compile_Status s = Read_BACnet_Access_Table(project, sections, rows))
        return s;
    Warn_Shared_Names(project, rows, long_names, warnings);
    // The classic kind is built whatever the layout: the K64 kind would leave out the BIT STRING
    // VALUE objects.
    if (Compile_Status s = Build_Object_Table(project, rows, Object_Table_Kind::Classic,
                                              Object_Table_Base(project.Product_Type), long_names, table))
        return s;
    Put_Object_Counts(project, table, rows, layout, block, warnings);
    return Compile_Ok;
}
