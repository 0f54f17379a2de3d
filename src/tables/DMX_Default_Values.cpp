#include "tables/DMX_Default_Values.h"

#include "formats/DMX_Default_Values.h"
#include "formats/ParGen.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"

namespace {

namespace D = Formats::DMX_Default_Values;

// The column numbers of DMX_Default_Values are the places of their attributes in the file.
static_assert(Formats::Column_Of(D::Rows, D::Default_Value) == DMX_Default_Values::Default_Value);
static_assert(Formats::Column_Of(D::Rows, D::Mnemonic) == DMX_Default_Values::Mnemonic);

QList<Column_Def> Columns()
{
    return {
        Col(D::Default_Value, Txt::DMX_Default_Value)
            .Reset_To("0")
            .Default("0")
            .In_Range(0, 255, Txt::DMX_Default_Value_Range),
        Col(D::Mnemonic, Txt::DMX_Mnemonic),
    };
}

}  // namespace

DMX_Default_Values::DMX_Default_Values()
    : Table_Editor(QString::fromLatin1(D::Root)), Channels(D::Rows, Columns(), Default_Value)
{
    // Every channel is a row, whatever it holds; a file written for more
    // channels than the project now uses gives its first ones.
    Channels.Set_Walk(Row_Walk::Every_Row);
    Channels.Set_Rows_Past_Count_Ignored(true);
    Channels.Rules().Row_Prefix = Txt::DMX_Row_Error;
}

Table_Texts DMX_Default_Values::Texts() const
{
    return {.Caption = Txt::DMX_Caption,
            .Desc = Txt::DMX_Desc,
            .OK = Txt::DMX_OK,
            .Cancel = Txt::DMX_Cancel,
            .Header_N = {Txt::DMX_Channel}};
}

Table_Features DMX_Default_Values::Features() const
{
    Table_Features f;
    f.Client_Width = 475;
    f.Number_Width = 100;  // room for its header, "Channel"
    return f;
}

int DMX_Channels_Of(const Project& project)
{
    const Xml_Load par = Load_Xml_File(project.File(Project_File::ParGen));
    const int n = par.Ok() ? Key_Int(par.Root, QString::fromLatin1(Formats::ParGen::DMX_Num_Channels),
                                     Formats::DMX_Default_Values::Channels)
                           : Formats::DMX_Default_Values::Channels;
    return Formats::DMX_Default_Values::Channel_Count(n);
}

void DMX_Default_Values::Prepare() { Channels.Set_Capacity(DMX_Channels_Of(Editor_Project())); }

QString DMX_Default_Values::Version() const { return QStringLiteral("1.004"); }

const QString& DMX_Default_Values::File() const { return Editor_Project().File(Project_File::DMX_Default_Values); }
