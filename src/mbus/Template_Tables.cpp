/*
 * Turns two grids of typed or imported text into checked rows and writes them as a device
 * template. CSV lines go into the grid cells as plain text; the check then walks the object grid
 * and the request grid in that order, parses each row in use into a struct, and stops at the first
 * failing rule. Accepted rows are turned into the decimal texts of a template and handed to the
 * template writer. The column enums, the section name lists and the header and hint arrays
 * describe the same columns and must change together. The conversion and the writer check no rules
 * themselves, so they rely on rows that come from a result without an error.
 */
#include "mbus/Template_Tables.h"

#include "devices/Device_Template.h"
#include "platform/Safe_File.h"
#include "shell/Lang_Texts.h"
#include "shell/Language_File.h"
#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"
#include "tables/Grid_Row_Ops.h"

#include <QFileInfo>

#include <array>
#include <span>

namespace {
// The grids' columns by the template elements they fill.
constexpr Formats::Name Object_Columns[] = {
    "FrameNumber",      "PositionInFrame", "Dimension", "UsedInMoreVars", "ObjectType", "PostOperation",
    "LengthWriteFrame", "Frame",           "Units",     "Options",        "ObjectName", "Description",
};
// Step has no element here because it is the row number, kept in column 0 of the grid and set from
// the row when the request is checked.
constexpr Formats::Name Request_Columns[] = {
    "FrameNumber", "FrameLength", "Frame", "ByteToChange", "Reply", "NextStep", "VariablesForFrame",
};
constexpr Formats::Section Object_Section{"List_Variables", Object_Columns, Template_Tables::Data_Rows};
constexpr Formats::Section Request_Section{"List_Requests", Request_Columns, Template_Tables::Data_Rows};

// The headers and hints of the grids' columns from column 1, in the order of
// their elements above.
constexpr int Object_Headers[] = {
    Txt::Template_Object_Frame,        Txt::Template_Object_Position,    Txt::Template_Object_Dimension,
    Txt::Template_Object_More_Vars,    Txt::Template_Object_Type,        Txt::Template_Object_Post_Operation,
    Txt::Template_Object_Length_Write, Txt::Template_Object_Write_Frame, Txt::Template_Object_Unit,
    Txt::Template_Object_Options,      Txt::Template_Object_Name,        Txt::Template_Object_Description,
};
constexpr int Object_Hints[] = {
    Txt::Template_Object_Frame_Hint,        Txt::Template_Object_Position_Hint,
    Txt::Template_Object_Dimension_Hint,    Txt::Template_Object_More_Vars_Hint,
    Txt::Template_Object_Type_Hint,         Txt::Template_Object_Post_Operation_Hint,
    Txt::Template_Object_Length_Write_Hint, Txt::Template_Object_Write_Frame_Hint,
    Txt::Template_Object_Unit_Hint,         Txt::Template_Object_Options_Hint,
    Txt::Template_Object_Name_Hint,         Txt::Template_Object_Description_Hint,
};
constexpr int Request_Headers[] = {
    Txt::Template_Request_Frame_Num,   Txt::Template_Request_Frame_Length, Txt::Template_Request_Frame,
    Txt::Template_Request_Change_Byte, Txt::Template_Request_Reply,        Txt::Template_Request_Next_Step,
    Txt::Template_Request_Vars_Frame,
};
constexpr int Request_Hints[] = {
    Txt::Template_Request_Frame_Num_Hint,  Txt::Template_Request_Frame_Length_Hint,
    Txt::Template_Request_Frame_Hint,      Txt::Template_Request_Change_Byte_Hint,
    Txt::Template_Request_Reply_Hint,      Txt::Template_Request_Next_Step_Hint,
    Txt::Template_Request_Vars_Frame_Hint,
};
// Columns_Of indexes all three lists by the position of the name, so a shorter header or hint list
// would be read past its end; a column added to one list alone stops the build here.
static_assert(std::size(Object_Headers) == std::size(Object_Columns) &&
              std::size(Object_Hints) == std::size(Object_Columns));
static_assert(std::size(Request_Headers) == std::size(Request_Columns) &&
              std::size(Request_Hints) == std::size(Request_Columns));

// Builds one definition per element name, in the order of the names, so the name at index 0
// becomes grid column 1. The read_only flag applies to the whole table: the object grid passes
// false, the request grid true.
QList<Column_Def> Columns_Of(Formats::Names names, std::span<const int> headers, std::span<const int> hints,
                             bool read_only)
{
    QList<Column_Def> columns;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Column_Def c = Col(QString::fromLatin1(names[i]), headers[i]).Hint(hints[i]);
        c.Read_Only = read_only;
        columns << c;
    }
    return columns;
}

// Numbering starts at 1 because column 0 holds the row number. The enums are unscoped so that
// their values pass directly as the int column of Cell and Column.
enum Object_Col {
    O_Frame = 1,
    O_Position,
    O_Dimension,
    O_More_Vars,
    O_Object_Type,
    O_Post_Operation,
    O_Length_Write,
    O_Write_Frame,
    O_Unit,
    O_Options,
    O_Object_Name,
    O_Description
};
enum Request_Col { R_Frame_Num = 1, R_Frame_Length, R_Frame, R_Change_Byte, R_Reply, R_Next_Step, R_Vars_Frame };

// The column numbers are the places of their elements in the grids' sections.
static_assert(Formats::Column_Of(Object_Section, "FrameNumber") == O_Frame);
static_assert(Formats::Column_Of(Object_Section, "PositionInFrame") == O_Position);
static_assert(Formats::Column_Of(Object_Section, "Dimension") == O_Dimension);
static_assert(Formats::Column_Of(Object_Section, "UsedInMoreVars") == O_More_Vars);
static_assert(Formats::Column_Of(Object_Section, "ObjectType") == O_Object_Type);
static_assert(Formats::Column_Of(Object_Section, "PostOperation") == O_Post_Operation);
static_assert(Formats::Column_Of(Object_Section, "LengthWriteFrame") == O_Length_Write);
// "Frame" and "FrameNumber" occur in both sections, so each lookup needs its own section: "Frame"
// is column 8 of the objects but column 3 of the requests.
static_assert(Formats::Column_Of(Object_Section, "Frame") == O_Write_Frame);
static_assert(Formats::Column_Of(Object_Section, "Units") == O_Unit);
static_assert(Formats::Column_Of(Object_Section, "Options") == O_Options);
static_assert(Formats::Column_Of(Object_Section, "ObjectName") == O_Object_Name);
static_assert(Formats::Column_Of(Object_Section, "Description") == O_Description);
static_assert(Formats::Column_Of(Request_Section, "FrameNumber") == R_Frame_Num);
static_assert(Formats::Column_Of(Request_Section, "FrameLength") == R_Frame_Length);
static_assert(Formats::Column_Of(Request_Section, "Frame") == R_Frame);
static_assert(Formats::Column_Of(Request_Section, "ByteToChange") == R_Change_Byte);
static_assert(Formats::Column_Of(Request_Section, "Reply") == R_Reply);
static_assert(Formats::Column_Of(Request_Section, "NextStep") == R_Next_Step);
static_assert(Formats::Column_Of(Request_Section, "VariablesForFrame") == R_Vars_Frame);

// The messages of an object name whose split fails, by the split that fails
// (1 to 3).
constexpr std::array<int, 3> Name_Split_Errors = {
    Txt::Template_Object_Name_Split_1_Error,
    Txt::Template_Object_Name_Split_2_Error,
    Txt::Template_Object_Name_Split_3_Error,
};
constexpr char Empty_Request_Row[] =
    "!! The row is empty: each Step is its row number. Fill the row, or delete it and correct the Next Steps";

// Gives an owned string, so the result stays valid however long the cell's own text lives.
QString Trimmed(const Table_Model& t, int row, int col) { return Trim_Blanks(t.Cell(row, col)).toString(); }

// A cell as the checks read it: a number, -1 when it is none.
int Number(const Table_Model& t, int row, int col) { return Parse_Int_Or(t.Cell(row, col), -1); }

// Both ends are included. With a min of 0 or more, the -1 that Number gives for a cell without a
// number falls outside, so one range test also refuses blank and non-numeric cells.
bool Within(int value, int min, int max) { return value >= min && value <= max; }

// Builds a text such as "[BACnet Objects] row 5: the frame has 3 bytes, Length Write is 4". The
// row is the grid row, not the place in the accepted list, which differs once an empty object row
// has been left out.
QString Byte_Count_Warning(const char* table, int row, qsizetype bytes, const char* field, int length)
{
    return QStringLiteral("[%1] row %2: the frame has %3 bytes, %4 is %5")
        .arg(QLatin1String(table))
        .arg(row)
        .arg(bytes)
        .arg(QLatin1String(field))
        .arg(length);
}

// One row of the object table, the accepted rows before it in accepted
// (their order in the file); the error text when a rule fails.
std::optional<QString> Check_Object_Row(const Table_Model& t, int row, const QList<TStruct_BACnet>& accepted,
                                        TStruct_BACnet& v)
{
    // Ties the row and the table's message frame to each rule's text, so the rules below name only
    // their own text. A failing return leaves v partly filled, and the caller drops it.
    auto fail = [row](int text) { return Row_Message(Txt::Template_Object_Row_Error, row, text); };
    v.FrameNumber = Number(t, row, O_Frame);
    if (v.FrameNumber < 0)
        return fail(Txt::Template_Object_Frame_Error);
    // The first two variables of the file are the node state and the
    // identification number.
    if (accepted.size() < 2 && v.FrameNumber != 0)
        return fail(Txt::Template_Object_First_Frames_Error);
    // The row to compare with is the last accepted one, not the grid row directly above, which may
    // be empty. The pointer stays valid because the list is not changed during this call.
    const TStruct_BACnet* above = accepted.isEmpty() ? nullptr : &accepted.last();
    // Equal frame numbers pass, since several variables can share a frame; only a step back fails.
    // Frames 0, 0, 2, 2 pass, while 0, 0, 2, 1 fails at the fourth row.
    if (above && v.FrameNumber < above->FrameNumber)
        return fail(Txt::Template_Object_Frame_Order_Error);
    v.PositionInFrame = Number(t, row, O_Position);
    if (!Within(v.PositionInFrame, 0, 100))
        return fail(Txt::Template_Object_Position_Error);
    // Positions are ordered only inside one frame and may start again in the next: frame 1
    // position 8 followed by frame 2 position 0 passes, but frame 1 position 8 followed by frame 1
    // position 4 fails. Equal positions are accepted.
    if (above && v.FrameNumber == above->FrameNumber && v.PositionInFrame < above->PositionInFrame)
        return fail(Txt::Template_Object_Position_Order_Error);
    v.Dimension = Number(t, row, O_Dimension);
    if (!Within(v.Dimension, 0, 192))
        return fail(Txt::Template_Object_Dimension_Error);
    // Zero is the one value accepted, so a blank cell fails too: it reads as -1.
    v.UsedInMoreVars = Number(t, row, O_More_Vars);
    if (v.UsedInMoreVars != 0)
        return fail(Txt::Template_Object_More_Vars_Error);
    v.ObjectType = Number(t, row, O_Object_Type);
    if (!Within(v.ObjectType, 0, 1024))
        return fail(Txt::Template_Object_Type_Error);
    v.PostOperation = Number(t, row, O_Post_Operation);
    if (!Within(v.PostOperation, 0, 12))
        return fail(Txt::Template_Object_Post_Operation_Error);
    v.LengthWriteFrame = Number(t, row, O_Length_Write);
    if (!Within(v.LengthWriteFrame, 0, 10))
        return fail(Txt::Template_Object_Length_Write_Error);
    // The frame text is required only when a write length is given. With length 0 it may be empty,
    // which gives no bytes, or filled, which passes here and gives a warning in
    // Check_Template_Tables.
    const QString frame = Trimmed(t, row, O_Write_Frame);
    if (v.LengthWriteFrame >= 1 && frame.isEmpty())
        return fail(Txt::Template_Object_Write_Frame_Empty);
    const std::optional<QByteArray> bytes = Hex_Frame_Bytes(frame);
    if (!bytes)
        return fail(Txt::Template_Object_Write_Frame_Error);
    v.WriteFrame = *bytes;
    const QString unit = Trimmed(t, row, O_Unit);
    // A blank unit is the one numeric cell with a default, 95, the same as the struct's. Text that
    // is present but no number becomes -1 and fails the range test, so a typing error is not
    // silently replaced by the default.
    v.Units = unit.isEmpty() ? 95 : Parse_Int_Or(unit, -1);
    if (!Within(v.Units, 0, 65535))
        return fail(Txt::Template_Object_Unit_Error);
    v.Options = Number(t, row, O_Options);
    if (v.Options != 0 && v.Options != 3)
        return fail(Txt::Template_Object_Options_Error);
    v.ObjectName = Trimmed(t, row, O_Object_Name);
    // The whole name is kept in ObjectName and its four pieces beside it, because the template
    // stores both. The pieces are read only after Ok has been tested.
    const Name_Split pieces = Split_Object_Name(v.ObjectName);
    if (!pieces.Ok())  // "xx'" missing, "yy'" after it, "zzz'" after that
        return fail(Name_Split_Errors[std::size_t(pieces.Failed_Split - 1)]);
    // Failed_Split counts from 1, the message array from 0, hence the subtraction above; the four
    // pieces are copied in the order they stand in the name.
    v.ON_Split1 = pieces.Pieces[0];
    v.ON_Split2 = pieces.Pieces[1];
    v.ON_Split3 = pieces.Pieces[2];
    v.ON_Split4 = pieces.Pieces[3];
    v.Description = Trimmed(t, row, O_Description);
    return std::nullopt;
}

// Needs no earlier rows, unlike the object check: requests have no ordering rule, and their
// sequence is given by Step and NextStep. As there, a failure leaves r partly filled for the
// caller to drop.
std::optional<QString> Check_Request_Row(const Table_Model& t, int row, TStruct_MBus& r)
{
    auto fail = [row](int text) { return Row_Message(Txt::Template_Request_Row_Error, row, text); };
    // Step comes from the grid row and not from a cell, so a Step field in an imported file has no
    // influence on it.
    r.Step = row;
    r.FrameNumber = Number(t, row, R_Frame_Num);
    if (r.FrameNumber < 0)
        return fail(Txt::Template_Request_Frame_Num_Error);
    r.FrameLength = Number(t, row, R_Frame_Length);
    if (!Within(r.FrameLength, 1, 26))
        return fail(Txt::Template_Request_Frame_Length_Error);
    const QString frame = Trimmed(t, row, R_Frame);
    // Tested before the conversion because empty text converts successfully to no bytes and would
    // otherwise pass.
    if (frame.isEmpty())
        return fail(Txt::Template_Request_Frame_Empty);
    const std::optional<QByteArray> bytes = Hex_Frame_Bytes(frame);
    if (!bytes)
        return fail(Txt::Template_Request_Frame_Error);
    // The number of bytes is not compared with FrameLength here; a difference is only a warning,
    // added by the caller.
    r.Frame = *bytes;
    // The lowest accepted value is 1, so 0 and a blank cell are both refused.
    r.ByteToChange = Number(t, row, R_Change_Byte);
    if (!Within(r.ByteToChange, 1, 26))
        return fail(Txt::Template_Request_Change_Byte_Error);
    r.Reply = Number(t, row, R_Reply);
    if (r.Reply != 229 && r.Reply != 255)
        return fail(Txt::Template_Request_Reply_Error);
    r.NextStep = Number(t, row, R_Next_Step);
    if (r.NextStep < 0)
        return fail(Txt::Template_Request_Next_Step_Error);
    r.VariablesForFrame = Number(t, row, R_Vars_Frame);
    if (!Within(r.VariablesForFrame, 0, 100))
        return fail(Txt::Template_Request_Vars_Frame_Error);
    return std::nullopt;
}
}  // namespace

// The members are built before the body runs, so the columns can be widened and the tables emptied
// here. Prepare is virtual, but a call from the constructor reaches this class's own version, and
// the class is final.
Template_Tables::Template_Tables()
    : Table_Editor(QStringLiteral("Template")),
      Objects(Object_Section, Columns_Of(Object_Columns, Object_Headers, Object_Hints, false), O_Frame),
      Requests(Request_Section, Columns_Of(Request_Columns, Request_Headers, Request_Hints, true), R_Frame_Num)
{
    // Room for a whole write frame, a request frame's first bytes and a name.
    Objects.Column(O_Write_Frame).Wide(20);
    Objects.Column(O_Object_Name).Wide(24);
    Objects.Column(O_Description).Wide(16);
    Requests.Column(R_Frame).Wide(26);
    Prepare();
}

Table_Texts Template_Tables::Texts() const
{
    // Tab_Captions and Header_N are lists by table, in the order of Objects_Table and
    // Requests_Table, which is also the order in which Tables gives the models. Header_N names the
    // row-number column: a plain number for objects, the Step for requests.
    return {
        .Caption = Txt::Template_Caption,
        .Desc = Txt::Template_Desc,
        .Delete_Row = Txt::Template_Delete_Row,
        .Insert_Row = Txt::Template_Insert_Row,
        .Copy_Row = Txt::Template_Copy_Row,
        .Paste_Row = Txt::Template_Paste_Row,
        .Tab_Captions = {Txt::Template_Objects_Tab, Txt::Template_Requests_Tab},
        .Header_N = {Txt::Template_Object_N, Txt::Template_Request_Step},
        .Delete_Question = Txt::Template_Delete_Row_Question,
    };
}

Table_Features Template_Tables::Features() const
{
    Table_Features f;
    f.Copy_Paste = true;
    f.Enter_Key = true;
    f.Auto_Size = true;
    f.Header_Hints = true;
    f.Client_Width = 1083;
    return f;
}

void Template_Tables::Prepare()
{
    Erase_Table(Objects);
    Erase_Table(Requests);
}

// Hands back a default result without touching the tables; emptying them is the work of Prepare.
Table_Load Template_Tables::Load() { return {}; }

// The result is a reference, so the empty string must outlive the call; a static one does.
const QString& Template_Tables::File() const
{
    static const QString none;
    return none;
}

void Erase_Table(Table_Model& table) { table.Reset(); }

// With start column 0, a request line "1;5;10" passes over the 1 and puts 5 in column 1 and 10 in
// column 2. The same line in the object table puts 1 in column 1.
int Import_Start_Col(int table) { return table == Template_Tables::Objects_Table ? 1 : 0; }

// Only moves text: no value is checked until Check_Template_Tables runs. Rows beyond the imported
// lines keep what they held, so a caller who wants a clean import erases the table first.
int Import_CSV(Table_Model& table, const QStringList& lines, int start_col)
{
    // The header is not counted. An empty list gives -1 and a header alone gives 0, and in both
    // cases the loop does not run.
    const int rows = std::min<qsizetype>(lines.size() - 1, table.Row_Count());
    for (int n = 1; n <= rows; ++n) {
        // A view into the line, shortened field by field, so a string is made only for a field
        // that is stored.
        QStringView text = Trim_Blanks(lines[n]);
        int c = start_col;
        // The loop ends when no text remains, so the empty field after a last separator is not
        // seen: "7;" fills one cell and leaves the next as it was, while "7;;9" empties the second
        // and puts 9 in the third.
        while (!text.isEmpty() && c <= table.Column_Count()) {
            const qsizetype separator = text.indexOf(u';');
            const QStringView field = Trim_Blanks(separator < 0 ? text : text.left(separator));
            text = separator < 0 ? QStringView() : Trim_Blanks(text.mid(separator + 1));
            // Column 0 uses up a field without storing it, because the row number is not to be
            // overwritten.
            if (c >= 1)
                table.Set_Cell(n, c, field.toString());
            ++c;
        }
    }
    // With 2000 rows, a list of 2004 lines has 2003 data lines, so 3 are reported as left over.
    // The clamp turns the negative result of a shorter list into 0.
    return std::max<qsizetype>(0, lines.size() - 1 - table.Row_Count());
}

CSV_Lines Read_CSV_Lines(const QString& path, int max_lines)
{
    // A table of 2000 rows of 13 long cells stays far below this.
    constexpr qint64 Max_CSV_Bytes = qint64(32) * 1024 * 1024;
    const File_Bytes file = Read_File_In(path, Max_CSV_Bytes);
    // A refused file passes on the reader's own error text; every other failure is reported as a
    // missing file with its path. Lines stays empty in both cases.
    if (file.Result != File_Bytes::Read)
        return {{},
                file.Result == File_Bytes::Refused
                    ? file.Error
                    : Lang_Text(Txt::Template_File_Not_Exists) + QStringLiteral(": ") + path};
    // Line by line, up to the lines asked for: a file of line breaks alone
    // costs no more than its text.
    const QString text = Decode_Lang_File(file.Bytes);
    CSV_Lines csv;
    qsizetype at = 0;
    while (at < text.size()) {
        // Tested only while text remains, so More means that at least one further line exists: a
        // file of exactly max_lines lines leaves it false. With max_lines 0, nothing is read and
        // More tells whether the text has content.
        if (max_lines >= 0 && csv.Lines.size() == max_lines) {
            csv.More = true;
            break;
        }
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        csv.Lines.append(text.mid(at, end - at));
        // Steps over the break: two characters for CR LF, one for a lone CR or LF. After a last
        // line without a break this lands one past the end and stops the loop. A break at the very
        // end adds no empty line, but an empty line in the middle is kept, so line n still matches
        // row n.
        at = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    return csv;
}

std::optional<QByteArray> Hex_Frame_Bytes(QStringView text)
{
    QString digits = Trim_Blanks(text).toString();
    // Makes the count even, so that digits[i + 1] below always exists. "A1B" becomes "0A1B" and
    // gives the bytes 10 and 27.
    if (digits.size() % 2)
        digits.prepend(u'0');
    // Compares code units directly, so only ASCII digits and letters count. A blank between two
    // bytes gives -1, so "10 5B" is refused and frames must be typed without gaps.
    auto nibble = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    };
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int high = nibble(digits[i]);
        const int low = nibble(digits[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // A value above 127 may turn negative as a char but keeps its bits; whoever reads it as a
        // number must go through uchar, as Template_Of does.
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

// When Error is set, the lists and warnings hold only what was gathered before the failing row, so
// test Ok before using them.
Template_Rows Check_Template_Tables(const Template_Tables& tables)
{
    Template_Rows out;
    // A row left empty (inserted and never filled) is left out: the variables
    // are written in order without row numbers.
    const Table_Model& objects = tables.Objects;
    for (int row = 1; row <= objects.Row_Count(); ++row) {
        if (!Grid_Row_In_Use(objects, row))
            continue;
        TStruct_BACnet v;
        // The list built so far is passed in because the order rules compare with its last row and
        // the first-frames rule counts its rows; v must therefore be added only after it passes.
        if (std::optional<QString> error = Check_Object_Row(objects, row, out.List_BACnet, v)) {
            out.Error = *error;
            out.Failed = {Template_Tables::Objects_Table, row, 0};
            return out;
        }
        if (v.WriteFrame.size() != v.LengthWriteFrame)
            out.Warnings << Byte_Count_Warning("BACnet Objects", row, v.WriteFrame.size(), "Length Write",
                                               v.LengthWriteFrame);
        out.List_BACnet << v;
    }
    // A request's Step is its row number, which the Next Steps name: an empty
    // row before the last one in use is refused, for leaving it out would
    // renumber the steps after it.
    const Table_Model& requests = tables.Requests;
    // Walks back over the unused rows at the end. With rows 1, 2 and 4 in use, last becomes 4 and
    // row 3 fails as empty; with no row in use it reaches 0 and the request list stays empty
    // without an error.
    int last = requests.Row_Count();
    while (last > 0 && !Grid_Row_In_Use(requests, last))
        --last;
    for (int row = 1; row <= last; ++row) {
        TStruct_MBus r;
        std::optional<QString> error;
        if (!Grid_Row_In_Use(requests, row))
            error = Row_Message(Txt::Template_Request_Row_Error, row, QString::fromLatin1(Empty_Request_Row));
        else
            error = Check_Request_Row(requests, row, r);
        if (error) {
            out.Error = *error;
            out.Failed = {Template_Tables::Requests_Table, row, 0};
            return out;
        }
        if (r.Frame.size() != r.FrameLength)
            out.Warnings << Byte_Count_Warning("M-Bus Requests", row, r.Frame.size(), "Frame Length", r.FrameLength);
        // No row up to last is skipped, so the request with Step n stands at index n - 1 of the
        // list.
        out.List_MBus << r;
    }
    return out;
}

// Keeps the order of both lists and does not look at ranges or lengths. Request steps are taken
// from the rows as they are, not counted again.
Device_Template Template_Of(const QList<TStruct_BACnet>& objects, const QList<TStruct_MBus>& requests)
{
    auto number = [](int n) { return QString::number(n); };
    // The uchar cast keeps each byte between 0 and 255: the byte E5 is written as "229", where a
    // signed char would give "-27".
    auto bytes = [](const QByteArray& frame) {
        QStringList texts;
        for (char b : frame)
            texts << QString::number(uchar(b));
        return texts;
    };
    Device_Template t;
    for (const TStruct_BACnet& o : objects) {
        Template_Variable v;
        v.FrameNumber = number(o.FrameNumber);
        v.PositionInFrame = number(o.PositionInFrame);
        v.Dimension = number(o.Dimension);
        v.UsedInMoreVars = number(o.UsedInMoreVars);
        v.ObjectType = number(o.ObjectType);
        v.PostOperation = number(o.PostOperation);
        v.LengthWriteFrame = number(o.LengthWriteFrame);
        v.Frame = bytes(o.WriteFrame);
        v.Units = number(o.Units);
        v.Options = number(o.Options);
        v.ObjectName = o.ObjectName;
        // The order of the pieces matters, since they are stored by position and no longer by
        // name.
        v.ON_Split = {o.ON_Split1, o.ON_Split2, o.ON_Split3, o.ON_Split4};
        v.Description = o.Description;
        t.Variables << v;
    }
    for (const TStruct_MBus& q : requests) {
        Template_Request r;
        r.Step = number(q.Step);
        r.FrameNumber = number(q.FrameNumber);
        r.FrameLength = number(q.FrameLength);
        r.Frame = bytes(q.Frame);
        r.ByteToChange = number(q.ByteToChange);
        r.Reply = number(q.Reply);
        r.NextStep = number(q.NextStep);
        r.VariablesForFrame = number(q.VariablesForFrame);
        t.Requests << r;
    }
    t.Type = QStringLiteral("0");  // the editor makes no other kind
    return t;
}

Outcome Write_Template_Rows(const QString& path, const QList<TStruct_BACnet>& objects,
                            const QList<TStruct_MBus>& requests)
{
    // Only splits the path into folder and file name, which the writer takes separately; the file
    // need not exist yet. The writer's outcome is returned unchanged.
    const QFileInfo file(path);
    return Write_Device_Template(file.path(), file.fileName(), Template_Of(objects, requests));
}
