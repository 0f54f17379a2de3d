/*
 * Builds the template compile data, checks the size of both images and only then writes them. The
 * size check covers the whole compile up front, so a project that is too large is refused before a
 * byte is appended to either bank. The writers take counts and addresses from the records as they
 * stand.
 */
#include "compiler/templates/Compile_Template.h"

#include "compiler/templates/Template_Images.h"
#include "compiler/templates/Template_Loader.h"

#include <algorithm>
#include <limits>

namespace {

// Sizes are counted in 64 bits but reported as int, so both are capped: 3000000000 bytes is
// reported as 2147483647.
Compile_Error Too_Large(const Project& project, const QString& bank, qint64 bytes, qsizetype capacity)
{
    constexpr qint64 Most = std::numeric_limits<int>::max();
    return Table_Limit_Error(project.File(Project_File::M_Bus_Custom_BR), bank, int(std::min<qint64>(capacity, Most)),
                             QStringLiteral("bytes"), int(std::min(bytes, Most)));
}

}  // namespace

[[nodiscard]] Compile_Status Compile_Template_Banks(const Project& project, Compile_Run& run)
{
    Template_Compile c;
    if (Compile_Status s = Build_Template_Compile(project, run.Template_Dir, c, run.Warnings))
        return s;
    Bank_Image& bank3 = run.Images.Template_Bank3;
    Bank_Image& bank4 = run.Images.Template_Bank4;
    const Template_Image_Sizes sizes = Template_Sizes_Of(c);
    if (sizes.Bank3 > bank3.Capacity)
        return Too_Large(project, QStringLiteral("bank3.bin"), sizes.Bank3, bank3.Capacity);
    if (sizes.Bank4 > bank4.Capacity)
        return Too_Large(project, QStringLiteral("bank4.bin"), sizes.Bank4, bank4.Capacity);

    // The block must come first: its 2048 bytes fill 0x50800 to 0x50FFF, and the record addresses
    // start at 0x51000.
    Write_Template_Param_Block(c, bank3);
    Write_Template_Records(c, bank3);
    if (Template_Writes_Objects(project.Product_Type))
        Write_Template_Names(c, bank4);
    return Compile_Ok;
}
