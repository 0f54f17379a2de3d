/*
 * Builds and checks the four PGN tables, J1939 and NMEA 2000, received and sent, from one class
 * whose Kind picks the texts, columns, limits and file. Columns turns a format's attributes into
 * column definitions with the rules one cell can answer for itself. Cross_Column_Rules adds those
 * that depend on other cells of the row and hands the byte count to the receive or transmit size
 * rules. Budget_Rules then adds up Row_Bytes over the table and compares the sum with Byte_Budget,
 * which Prepare sets for the Kind, so Prepare has to run before the size and budget rules.
 */
#include "tables/PGN_Tables.h"

#include "formats/J1939_NMEA.h"
#include "formats/Row_Reader.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"

#include <span>

namespace {

namespace P = Formats::PGN_Tables;

// A variant's texts: the dialog's, the columns' (one header per column, and
// one hint per column in the J1939 tables) and the rules'; -1 where the
// variant has no such text.
struct Variant_Texts {
    Dialog_Captions Dialog;
    // Stays empty for the NMEA 2000 variants, whose dialog captions also leave out Copy and Paste.
    std::span<const int> Button_Hints = {};  // OK, Cancel, Delete, Insert, Copy, Paste
    int Header_N = -1;
    std::span<const int> Headers = {};
    std::span<const int> Hints = {};
    int Prefix = -1;  // "Error in row "
    int Priority = -1;
    int Data_Page = -1;
    int PGN = -1;
    int Source_Address = -1;
    // Received: the transport protocol's Start Byte, and Start Byte plus
    // Number Bytes; the same for the fast packet.
    int TP_Start = -1;
    // Also the message for a byte count that is negative or not a number, not just for a run that
    // ends too late.
    int TP_End = -1;
    int FP_Start = -1;
    int FP_End = -1;
    // Sent: the bytes of a row, with the transport protocol (NMEA 2000) or
    // in any case (J1939); the bytes of a fast packet.
    int Num_Bytes = -1;
    // Its message carries no number of its own, while Num_Bytes and Too_Many_Bytes are shown
    // together with the byte budget.
    int FP_Bytes = -1;
    int Too_Many_Bytes = -1;  // the table's byte budget
    int Request_Time = -1;
    int Transmission_Type = -1;
    int Send_Timer = -1;
    int Delete_Question = -1;
    int Width = -1;
};

constexpr int J1939_Rec_Button_Hints[] = {Txt::J1939_Rec_OK_Hint,     Txt::J1939_Rec_Cancel_Hint,
                                          Txt::J1939_Rec_Delete_Hint, Txt::J1939_Rec_Insert_Hint,
                                          Txt::J1939_Rec_Copy_Hint,   Txt::J1939_Rec_Paste_Hint};
// The order has to be that of the format's attributes, since Columns pairs header, hint and
// attribute by the same index.
constexpr int J1939_Rec_Headers[] = {
    Txt::J1939_Rec_Data_Page,  Txt::J1939_Rec_PGN,     Txt::J1939_Rec_Source_Address, Txt::J1939_Rec_Transport_Protocol,
    Txt::J1939_Rec_Start_Byte, Txt::J1939_Rec_N_Byte,  Txt::J1939_Rec_Cancel_Data,    Txt::J1939_Rec_On_Request,
    Txt::J1939_Rec_Time,       Txt::J1939_Rec_Mnemonic};
constexpr int J1939_Rec_Hints[] = {Txt::J1939_Rec_Data_Page_Hint,      Txt::J1939_Rec_PGN_Hint,
                                   Txt::J1939_Rec_Source_Address_Hint, Txt::J1939_Rec_Transport_Protocol_Hint,
                                   Txt::J1939_Rec_Start_Byte_Hint,     Txt::J1939_Rec_N_Byte_Hint,
                                   Txt::J1939_Rec_Cancel_Data_Hint,    Txt::J1939_Rec_On_Request_Hint,
                                   Txt::J1939_Rec_Time_Hint,           Txt::J1939_Rec_Mnemonic_Hint};
constexpr int J1939_Send_Button_Hints[] = {Txt::J1939_Send_OK_Hint,     Txt::J1939_Send_Cancel_Hint,
                                           Txt::J1939_Send_Delete_Hint, Txt::J1939_Send_Insert_Hint,
                                           Txt::J1939_Send_Copy_Hint,   Txt::J1939_Send_Paste_Hint};
constexpr int J1939_Send_Headers[] = {
    Txt::J1939_Send_Priority,       Txt::J1939_Send_Data_Page, Txt::J1939_Send_PGN,
    Txt::J1939_Send_Source_Address, Txt::J1939_Send_N_Bytes,   Txt::J1939_Send_On_Request,
    Txt::J1939_Send_On_Data_Change, Txt::J1939_Send_On_Timer,  Txt::J1939_Send_Send_Timer,
    Txt::J1939_Send_Mnemonic};
constexpr int J1939_Send_Hints[] = {
    Txt::J1939_Send_Priority_Hint,       Txt::J1939_Send_Data_Page_Hint, Txt::J1939_Send_PGN_Hint,
    Txt::J1939_Send_Source_Address_Hint, Txt::J1939_Send_N_Bytes_Hint,   Txt::J1939_Send_On_Request_Hint,
    Txt::J1939_Send_On_Data_Change_Hint, Txt::J1939_Send_On_Timer_Hint,  Txt::J1939_Send_Send_Timer_Hint,
    Txt::J1939_Send_Mnemonic_Hint};
constexpr int NMEA_Rec_Headers[] = {
    Txt::NMEA_Rec_PGN,        Txt::NMEA_Rec_Source_Address, Txt::NMEA_Rec_Transport_Protocol, Txt::NMEA_Rec_Fast_Packet,
    Txt::NMEA_Rec_Start_Byte, Txt::NMEA_Rec_N_Byte,         Txt::NMEA_Rec_Cancel_Data,        Txt::NMEA_Rec_Mnemonic};
constexpr int NMEA_Send_Headers[] = {
    Txt::NMEA_Send_Priority,           Txt::NMEA_Send_PGN,         Txt::NMEA_Send_Source_Address,
    Txt::NMEA_Send_Transport_Protocol, Txt::NMEA_Send_Fast_Packet, Txt::NMEA_Send_Num_Byte,
    Txt::NMEA_Send_Transmission_Type,  Txt::NMEA_Send_Send_Timer,  Txt::NMEA_Send_Mnemonic};

// One header, and in J1939 one hint, per column.
static_assert(std::size(J1939_Rec_Headers) == std::size(Formats::J1939_Rec_Frames::Attributes));
// These checks compare counts, not order. Two swapped entries still compile and put a header or
// hint over the wrong column.
static_assert(std::size(J1939_Rec_Hints) == std::size(Formats::J1939_Rec_Frames::Attributes));
static_assert(std::size(J1939_Send_Headers) == std::size(Formats::J1939_Send_Frames::Attributes));
static_assert(std::size(J1939_Send_Hints) == std::size(Formats::J1939_Send_Frames::Attributes));
static_assert(std::size(NMEA_Rec_Headers) == std::size(Formats::NMEA_Rec_Frames::Attributes));
static_assert(std::size(NMEA_Send_Headers) == std::size(Formats::NMEA_Send_Frames::Attributes));

// Indexed directly by PGN_Table::Variant, as is Widths_Of below, so the entries must stay in the
// order J1939 receive, J1939 transmit, NMEA receive, NMEA transmit. A new variant needs an entry
// at the same position in both.
constexpr Variant_Texts Texts_Of[] = {
    {.Dialog = {.Caption = Txt::J1939_Rec_Caption,
                .Desc = Txt::J1939_Rec_Desc,
                .OK = Txt::J1939_Rec_OK,
                .Cancel = Txt::J1939_Rec_Cancel,
                .Delete_Row = Txt::J1939_Rec_Delete_Row,
                .Insert_Row = Txt::J1939_Rec_Insert_Row,
                .Copy_Row = Txt::J1939_Rec_Copy_Row,
                .Paste_Row = Txt::J1939_Rec_Paste_Row},
     .Button_Hints = J1939_Rec_Button_Hints,
     .Header_N = Txt::J1939_Rec_Header_N,
     .Headers = J1939_Rec_Headers,
     .Hints = J1939_Rec_Hints,
     .Prefix = Txt::J1939_Rec_Error_Row,
     .Data_Page = Txt::J1939_Rec_Data_Page_Error,
     .PGN = Txt::J1939_Rec_PGN_Error,
     .Source_Address = Txt::J1939_Rec_Source_Address_Error,
     .TP_Start = Txt::J1939_Rec_TP_Start_Error,
     .TP_End = Txt::J1939_Rec_TP_End_Error,
     .Too_Many_Bytes = Txt::J1939_Rec_Too_Many_Bytes,
     .Request_Time = Txt::J1939_Rec_Time_Error,
     .Delete_Question = Txt::J1939_Rec_Delete_Question,
     .Width = 876},
    {.Dialog = {.Caption = Txt::J1939_Send_Caption,
                .Desc = Txt::J1939_Send_Desc,
                .OK = Txt::J1939_Send_OK,
                .Cancel = Txt::J1939_Send_Cancel,
                .Delete_Row = Txt::J1939_Send_Delete_Row,
                .Insert_Row = Txt::J1939_Send_Insert_Row,
                .Copy_Row = Txt::J1939_Send_Copy_Row,
                .Paste_Row = Txt::J1939_Send_Paste_Row},
     .Button_Hints = J1939_Send_Button_Hints,
     .Header_N = Txt::J1939_Send_Header_N,
     .Headers = J1939_Send_Headers,
     .Hints = J1939_Send_Hints,
     .Prefix = Txt::J1939_Send_Error_Row,
     .Priority = Txt::J1939_Send_Priority_Error,
     .Data_Page = Txt::J1939_Send_Data_Page_Error,
     .PGN = Txt::J1939_Send_PGN_Error,
     .Source_Address = Txt::J1939_Send_Source_Address_Error,
     .Num_Bytes = Txt::J1939_Send_N_Bytes_Error,
     .Too_Many_Bytes = Txt::J1939_Send_Too_Many_Bytes,
     .Send_Timer = Txt::J1939_Send_Send_Timer_Error,
     .Delete_Question = Txt::J1939_Send_Delete_Question,
     .Width = 800},
    {.Dialog = {.Caption = Txt::NMEA_Rec_Caption,
                .Desc = Txt::NMEA_Rec_Desc,
                .OK = Txt::NMEA_Rec_OK,
                .Cancel = Txt::NMEA_Rec_Cancel,
                .Delete_Row = Txt::NMEA_Rec_Delete_Row,
                .Insert_Row = Txt::NMEA_Rec_Insert_Row},
     .Header_N = Txt::NMEA_Rec_Header_N,
     .Headers = NMEA_Rec_Headers,
     .Prefix = Txt::NMEA_Rec_Error_Row,
     .PGN = Txt::NMEA_Rec_PGN_Error,
     .Source_Address = Txt::NMEA_Rec_Source_Address_Error,
     .TP_Start = Txt::NMEA_Rec_TP_Start_Error,
     .TP_End = Txt::NMEA_Rec_TP_End_Error,
     .FP_Start = Txt::NMEA_Rec_FP_Start_Error,
     .FP_End = Txt::NMEA_Rec_FP_End_Error,
     .Too_Many_Bytes = Txt::NMEA_Rec_Too_Many_Bytes,
     .Delete_Question = Txt::NMEA_Rec_Delete_Question,
     .Width = 810},
    {.Dialog = {.Caption = Txt::NMEA_Send_Caption,
                .Desc = Txt::NMEA_Send_Desc,
                .OK = Txt::NMEA_Send_OK,
                .Cancel = Txt::NMEA_Send_Cancel,
                .Delete_Row = Txt::NMEA_Send_Delete_Row,
                .Insert_Row = Txt::NMEA_Send_Insert_Row},
     .Header_N = Txt::NMEA_Send_Header_N,
     .Headers = NMEA_Send_Headers,
     .Prefix = Txt::NMEA_Send_Error_Row,
     .Priority = Txt::NMEA_Send_Priority_Error,
     .PGN = Txt::NMEA_Send_PGN_Error,
     .Source_Address = Txt::NMEA_Send_Source_Address_Error,
     .Num_Bytes = Txt::NMEA_Send_TP_Bytes_Error,
     .FP_Bytes = Txt::NMEA_Send_FP_Bytes_Error,
     .Too_Many_Bytes = Txt::NMEA_Send_Too_Many_Bytes,
     .Transmission_Type = Txt::NMEA_Send_Transmission_Type_Error,
     .Send_Timer = Txt::NMEA_Send_Send_Timer_Error,
     .Delete_Question = Txt::NMEA_Send_Delete_Question,
     .Width = 810},
};

// The single-frame rules of a receive row, shared by both models: the J1939
// table's texts, whose Start Byte text says the range the rule applies.
// The rule the language table has no text for.
const char* const Reserved_Bit_Text = "!! PGN must be between 0x00000 and 0x0FFFF when the Data Page is 1";

// The columns' widths in pixels, column 1 on, one list per grid.
const QList<int> Widths_Of[] = {
    {65, 85, 95, 113, 65, 55, 75, 75, 65, 120},
    {50, 65, 85, 95, 60, 55, 80, 60, 70, 115},
    {80, 95, 113, 73, 65, 50, 74, 195},
    {50, 85, 95, 115, 75, 65, 110, 70, 80},
};

// Makes the column definitions of one variant in the order of its format's attributes. The rules
// set here look at one cell alone; whatever depends on a tick or on another cell is left to
// Cross_Column_Rules.
QList<Column_Def> Columns(PGN_Table::Variant v)
{
    // Both choice lists are static, so they are built on the first call and shared by the tables
    // opened later.
    static const Shared_List pages = Text_List({"0", "1"});
    static const Shared_List types =
        Text_List({QString::fromLatin1(P::On_Data_Change_Text), QString::fromLatin1(P::On_Timer_Text)});
    const Formats::Section& s = v == PGN_Table::J1939_Receive    ? Formats::J1939_Rec_Frames::Rows
                                : v == PGN_Table::J1939_Transmit ? Formats::J1939_Send_Frames::Rows
                                : v == PGN_Table::NMEA_Receive   ? Formats::NMEA_Rec_Frames::Rows
                                                                 : Formats::NMEA_Send_Frames::Rows;
    const Variant_Texts& t = Texts_Of[v];
    // The two flags cut the variants both ways: by protocol for hints and address range, by
    // direction for the PGN and address limits.
    const bool j1939 = v == PGN_Table::J1939_Receive || v == PGN_Table::J1939_Transmit;
    const bool receive = v == PGN_Table::J1939_Receive || v == PGN_Table::NMEA_Receive;
    QList<Column_Def> cols;
    for (std::size_t i = 0; i < s.Attributes.size(); ++i) {
        Column_Def c = Col(s.Attributes[i], t.Headers[i]);
        // The size before the append is the index of the column being built. QList::value gives 0
        // instead of failing if a width is missing from the list.
        c.Pixels(Widths_Of[v].value(int(cols.size())));
        // The NMEA variants have an empty Hints span, so indexing it without this test would read
        // out of bounds.
        if (j1939)
            c.Hint(t.Hints[i]);
        // The chain goes by attribute, so one branch serves each variant that has the column. A
        // received J1939 PGN stops at 0xFFFF because the data page has its own column; the others
        // may reach 0x1FFFF, and for a sent J1939 row Cross_Column_Rules lowers that again when
        // the page is 1. Source addresses end at 239, except in sent J1939 rows, where 255 is
        // accepted. The request time's default of 1000 lies inside the range checked later for
        // ticked rows.
        if (Is(c, P::Priority))
            c.In_Range(0, 7, t.Priority);
        else if (Is(c, P::DP)) {
            // A page typed into the list is judged by the same rule.
            c.As(Column_Kind::Fixed_List).Items(pages).Not_Empty(t.Data_Page).In_Range(0, 1, t.Data_Page);
        } else if (Is(c, P::PGN))
            c.In_Range(0, receive && j1939 ? 0xFFFF : 0x1FFFF, t.PGN);
        else if (Is(c, P::SA))
            c.In_Range(0, j1939 && !receive ? 255 : 239, t.Source_Address);
        else if (Is(c, P::TP) || Is(c, P::FP) || Is(c, P::Delete) || Is(c, P::OnRequest) || Is(c, P::On_Request) ||
                 Is(c, P::On_Data_Change) || Is(c, P::On_Timer))
            c.As(Column_Kind::Check).Default("N");
        else if (Is(c, P::OnReq_Time))
            c.Default("1000");
        else if (Is(c, P::TP_NByte) && v == PGN_Table::J1939_Transmit)
            c.Default("8");
        else if (Is(c, P::T_Type))
            c.As(Column_Kind::Fixed_List).Items(types);
        cols << c;
    }
    return cols;
}

}  // namespace

// Root name, row section and columns must be chosen for the same variant. The last number given to
// the model is the position of the PGN column, counted from 1: 1 for NMEA receive, 3 for J1939
// transmit, where priority and data page come first, and 2 for the other two. It has to move along
// if a column is put before the PGN.
PGN_Table::PGN_Table(Variant variant)
    : One_Table_Editor(QString::fromLatin1(variant == J1939_Receive    ? Formats::J1939_Rec_Frames::Root
                                           : variant == J1939_Transmit ? Formats::J1939_Send_Frames::Root
                                           : variant == NMEA_Receive   ? Formats::NMEA_Rec_Frames::Root
                                                                       : Formats::NMEA_Send_Frames::Root),
                       Table_Model(variant == J1939_Receive    ? Formats::J1939_Rec_Frames::Rows
                                   : variant == J1939_Transmit ? Formats::J1939_Send_Frames::Rows
                                   : variant == NMEA_Receive   ? Formats::NMEA_Rec_Frames::Rows
                                                               : Formats::NMEA_Send_Frames::Rows,
                                   Columns(variant),
                                   variant == NMEA_Receive     ? 1
                                   : variant == J1939_Transmit ? 3
                                                               : 2)),
      Kind(variant)
{
    // The same prefix is used by the messages of Cross_Column_Rules, so both kinds of row error
    // start alike.
    Rows.Rules().Row_Prefix = Texts_Of[variant].Prefix;
    // A key of blanks is a PGN that its rule refuses.
    Rows.Set_Blank_Key_In_Use();
    // Comes last because Prepare reads Kind, which is set only after the base class is built.
    // Called from a constructor, it runs this class's version.
    Prepare();
}

// Starts from the dialog captions and adds what the table itself needs. The hint list comes out
// empty for NMEA, which matches Header_Hints being off in Features.
Table_Texts PGN_Table::Texts() const
{
    const Variant_Texts& v = Texts_Of[Kind];
    Table_Texts t = Texts_With(v.Dialog);
    t.Button_Hints = QList<int>(v.Button_Hints.begin(), v.Button_Hints.end());
    t.Header_N = {v.Header_N};
    t.Delete_Question = v.Delete_Question;
    return t;
}

// The four options are switched together: on for J1939, off for NMEA, whose text entries have no
// hints and no Copy or Paste captions.
Table_Features PGN_Table::Features() const
{
    Table_Features f;
    f.Copy_Paste = f.Enter_Key = f.Auto_Size = f.Header_Hints = Is_J1939();
    f.Client_Width = Texts_Of[Kind].Width;
    return f;
}

// Clears the rows and sets the byte limit that Transmit_Size_Rules and Budget_Rules compare with.
// Budget_Rules sums a whole table against it, while a sent row with a transport protocol, or any
// sent J1939 row, may use it up alone.
void PGN_Table::Prepare()
{
    Rows.Reset();
    switch (Kind) {
    case J1939_Receive:
        Byte_Budget = Formats::J1939_Rec_Frames::Byte_Budget;
        break;
    case J1939_Transmit:
        Byte_Budget = Formats::J1939_Send_Frames::Byte_Budget;
        break;
    case NMEA_Receive:
        Byte_Budget = Formats::NMEA_Rec_Frames::Byte_Budget;
        break;
    case NMEA_Transmit:
        Byte_Budget = Formats::NMEA_Send_Frames::Byte_Budget;
        break;
    }
}

QString PGN_Table::Version() const { return QStringLiteral("1.000"); }

const QString& PGN_Table::File() const
{
    switch (Kind) {
    case J1939_Receive:
        return Editor_Project().File(Project_File::J1939_Rec_Frames);
    case J1939_Transmit:
        return Editor_Project().File(Project_File::J1939_Send_Frames);
    case NMEA_Receive:
        return Editor_Project().File(Project_File::NMEA_Rec_Frames);
    case NMEA_Transmit:
        // Leaves the switch for the return below it, so the function returns a reference on each
        // path.
        break;
    }
    return Editor_Project().File(Project_File::NMEA_Send_Frames);
}

int PGN_Table::Col_Of(const char* attribute) const { return Rows.Column_Of(attribute); }

// Tells whether a check column holds a yes. Callers may ask for a column the variant lacks, as
// Row_Bytes does with the fast packet in a J1939 table.
bool PGN_Table::Ticked(int row, const char* attribute) const
{
    // Columns count from 1, so a number that is not positive means no such column, and the answer
    // is false without a cell being read.
    const int c = Col_Of(attribute);
    return c > 0 && Formats::Is_Y(Rows.Cell(row, c), Formats::Y_Match::Exact);
}

// Gives the hook that brings older rows of the J1939 transmit table to the present columns. The
// other variants return an empty hook and their rows stay as read.
Tables::Row_Hook PGN_Table::Row_Conversion() const
{
    if (Kind != J1939_Transmit)
        return {};
    // The column numbers are looked up once and captured by value. The lambda uses no member of
    // the editor, so it does not hold a pointer to it.
    const int bytes = Col_Of(P::TP_NByte);
    const int request = Col_Of(P::On_Request);
    const int change = Col_Of(P::On_Data_Change);
    const int timer = Col_Of(P::On_Timer);
    return [=](Table_Model& t, Formats::Row_Reader& row) {
        const int r = row.Number();
        // A missing byte count becomes 8, the same value the column has as its default for new
        // rows.
        if (t.Cell(r, bytes).isEmpty())
            t.Set_Cell(r, bytes, QStringLiteral("8"));
        // An older row names one transmission type in place of the flags.
        if (const std::optional<QString> type = row.Cell(QString::fromLatin1(P::T_Type))) {
            // The type is read from the file's row, since this table has no column for it. "On
            // Timer" gives request N, change N and timer Y; a type that is neither of the two
            // names clears all three flags. Comparing in upper case makes the spelling's case
            // irrelevant.
            const QString upper = type->toUpper();
            t.Set_Cell(r, request, QStringLiteral("N"));
            t.Set_Cell(r, change, upper == QLatin1String("ON DATA CHANGE") ? "Y" : "N");
            t.Set_Cell(r, timer, upper == QLatin1String("ON TIMER") ? "Y" : "N");
        }
    };
}

// The bytes a row takes from the table's budget. It must read blank cells and ticks the same way
// as the size rules do, or a row could pass its own check and be counted with a different size.
int PGN_Table::Row_Bytes(int row) const
{
    const QString start = Rows.Cell(row, Col_Of(P::TP_Start));
    // The -1 stands for a cell that holds no number; the size rules refuse it wherever the count
    // matters.
    const int n = Cell_Int(Rows, row, Col_Of(P::TP_NByte), -1);
    if (Is_Receive()) {
        // With a multi-packet protocol the count alone is what the row takes. Start Byte 10 and 20
        // bytes cost 20, not 30.
        if (Ticked(row, P::TP) || Ticked(row, P::FP))
            return n;
        // Both cells blank means the whole frame, as in Receive_Size_Rules.
        if (Trim_Blanks(start).isEmpty() && Trim_Blanks(Rows.Cell(row, Col_Of(P::TP_NByte))).isEmpty())
            return P::Frame_Bytes;
        return n;
    }
    if (Is_J1939())
        return J1939_Send_Bytes(row);
    // A sent NMEA row without either tick is a single frame and costs a whole one, whatever its
    // byte cell says. That is why Transmit_Size_Rules does not check the cell in this case.
    if (Ticked(row, P::TP) || Ticked(row, P::FP))
        return n;
    return P::Frame_Bytes;
}

// A blank cell stands for a whole frame. Text that is not a number becomes -1, which falls below
// the minimum of 1 in Transmit_Size_Rules. Row_Bytes uses the same result, so check and sum agree.
int PGN_Table::J1939_Send_Bytes(int row) const
{
    const QString cell = Rows.Cell(row, Col_Of(P::TP_NByte));
    return Trim_Blanks(cell).isEmpty() ? P::Frame_Bytes : Parse_Int_Or(cell, -1);
}

// Checks the cell at row and col against other cells of its row and returns the message, or
// nothing if it passes. The table number is ignored because the editor has one table. An error is
// tied to the column being asked about, so the page and PGN conflict is reported at the PGN.
std::optional<QString> PGN_Table::Cross_Column_Rules(int, int row, int col) const
{
    const Column_Def& d = Rows.Column(col);
    const Variant_Texts& t = Texts_Of[Kind];
    const int prefix = t.Prefix;
    // With page 1, 0xFFFF passes and 0x10000 is refused; with page 0, 0x1FFFF still passes. Text
    // that is not a number gives -1 and is not caught here, but belongs to the column's own range
    // rule.
    if (Kind == J1939_Transmit && Is(d, P::PGN) && Rows.Cell(row, Col_Of(P::DP)).trimmed() == QLatin1String("1") &&
        Cell_Int(Rows, row, col, -1) >= 0x10000)
        // The data page is the identifier's bit above the PGN's 16 bits: with
        // it set, a PGN of 17 bits would set the reserved bit.
        return Lang_Text(prefix) + QString::number(row) + QString::fromLatin1(Reserved_Bit_Text);
    // Returns even when the size is fine, since no rule further down concerns this column.
    if (Is(d, P::TP_NByte))
        return Is_Receive() ? Receive_Size_Rules(row) : Transmit_Size_Rules(row);
    // The time matters only for a ticked request. Without the tick this rule lets any content
    // stand, including a blank cell; with it, the fallback of -1 is below 2 and is refused.
    if (Kind == J1939_Receive && Is(d, P::OnReq_Time) && Ticked(row, P::OnRequest)) {
        const int ms = Cell_Int(Rows, row, col, -1);
        if (ms < 2 || ms > 10000000)
            return Row_Message(prefix, row, t.Request_Time);
    }
    if (Kind == J1939_Transmit && Is(d, P::SendTimer) && Ticked(row, P::On_Timer)) {
        const int ms = Cell_Int(Rows, row, col, -1);
        if (ms < 1 || ms > 65535)
            return Row_Message(prefix, row, t.Send_Timer);
    }
    // Blanks around the name and its case are ignored. An empty cell matches neither name and is
    // refused.
    if (Kind == NMEA_Transmit && Is(d, P::T_Type)) {
        const QString type = Rows.Cell(row, col).trimmed().toUpper();
        if (type != QLatin1String("ON DATA CHANGE") && type != QLatin1String("ON TIMER"))
            return Row_Message(prefix, row, t.Transmission_Type);
    }
    // The same limits as for J1939, but the condition is the type's name instead of a tick. With
    // "On Data Change" the timer cell is not checked here.
    if (Kind == NMEA_Transmit && Is(d, P::SendTimer) &&
        Rows.Cell(row, Col_Of(P::T_Type)).trimmed().toUpper() == QLatin1String("ON TIMER")) {
        const int ms = Cell_Int(Rows, row, col, -1);
        if (ms < 1 || ms > 65535)
            return Row_Message(prefix, row, t.Send_Timer);
    }
    return std::nullopt;
}

// Checks start and count of a received row together and reports the first rule that fails. The
// ticks decide the limit, transport protocol before fast packet, so a row with both is judged by
// the transport limit.
std::optional<QString> PGN_Table::Receive_Size_Rules(int row) const
{
    const Variant_Texts& t = Texts_Of[Kind];
    const int prefix = t.Prefix;
    const QString start_text = Rows.Cell(row, Col_Of(P::TP_Start));
    const QString count_text = Rows.Cell(row, Col_Of(P::TP_NByte));
    const int start = Parse_Int_Or(start_text, -1);
    const int count = Parse_Int_Or(count_text, -1);
    // Shared by both multi-packet protocols, which differ in limit and texts. Start plus count may
    // equal max, and a count of 0 is accepted, unlike in a single frame. The parameter start_text
    // is a text's number and hides the cell's string of the same name.
    const auto run_in = [&](int max, int start_text, int end_text) -> std::optional<QString> {
        if (start < 0 || start > max)
            return Row_Message(prefix, row, start_text);
        if (count < 0 || start + count > max)
            return Row_Message(prefix, row, end_text);
        return std::nullopt;
    };
    if (Ticked(row, P::TP))
        return run_in(P::Transport_Bytes, t.TP_Start, t.TP_End);
    // The fast packet texts are -1 in the J1939 entry, so this branch is kept to NMEA.
    if (!Is_J1939() && Ticked(row, P::FP))
        return run_in(P::Fast_Packet_Bytes, t.FP_Start, t.FP_End);
    // A single frame's rules, shared by both models: the J1939 table's texts,
    // whose Start Byte text says the range the rule applies.
    // A single frame: both empty take the whole frame.
    const bool no_start = Trim_Blanks(start_text).isEmpty();
    const bool no_count = Trim_Blanks(count_text).isEmpty();
    if (no_start && no_count)
        return std::nullopt;
    // One cell without the other does not describe a part of the frame, so it gets its own message
    // before the numbers are looked at.
    if (no_start || no_count)
        return Row_Message(prefix, row, Txt::J1939_Rec_Start_And_Count_Error);
    // Start counts from 0, so the last valid one is a byte less than the frame's length.
    if (start < 0 || start > P::Frame_Bytes - 1)
        return Row_Message(prefix, row, Txt::J1939_Rec_Frame_Start_Error);
    if (count < 1 || count > P::Frame_Bytes)
        return Row_Message(prefix, row, Txt::J1939_Rec_Frame_Count_Error);
    // Each number can be valid alone and still run past the end. In a frame of 8 bytes, start 2
    // with count 6 fits exactly, while start 3 with count 6 needs 9.
    if (start + count > P::Frame_Bytes)
        return Row_Message(prefix, row, Txt::J1939_Rec_Frame_End_Error);
    return std::nullopt;
}

// Checks the byte count of a sent row. J1939 has one range for each row; in NMEA the ticks choose
// the limit, and a row with neither tick passes.
std::optional<QString> PGN_Table::Transmit_Size_Rules(int row) const
{
    const Variant_Texts& t = Texts_Of[Kind];
    const int prefix = t.Prefix;
    const int count = Cell_Int(Rows, row, Col_Of(P::TP_NByte), -1);
    if (Is_J1939()) {
        // Goes through J1939_Send_Bytes rather than count, so that a blank cell is taken as a
        // whole frame and not refused as -1.
        if (const int bytes = J1939_Send_Bytes(row); bytes < 1 || bytes > Byte_Budget)
            return Row_Message(prefix, row, t.Num_Bytes, Byte_Budget);
        return std::nullopt;
    }
    // A count of 0 passes here, while J1939 asks for at least 1. The transport limit is the
    // table's whole budget, and the message names it.
    if (Ticked(row, P::TP)) {
        if (count < 0 || count > Byte_Budget)
            return Row_Message(prefix, row, t.Num_Bytes, Byte_Budget);
    } else if (Ticked(row, P::FP)) {
        if (count < 0 || count > P::Fast_Packet_Bytes)
            return Row_Message(prefix, row, t.FP_Bytes);
    }
    return std::nullopt;
}

// Adds up the rows and refuses the table once the sum exceeds the budget. The message names the
// budget but no row, since the fault lies in the sum.
std::optional<QString> PGN_Table::Budget_Rules() const
{
    const int text = Texts_Of[Kind].Too_Many_Bytes;
    // A 64-bit sum cannot overflow from adding int sizes over the rows of a table.
    qint64 total = 0;
    for (int r : Rows.Table_Rows()) {
        total += Row_Bytes(r);
        // Reaching the budget exactly is allowed. With a budget of 100, rows of 60 and 40 pass,
        // and a further row of 8 brings the sum to 108 and ends the loop.
        if (total > Byte_Budget)
            return Lang_Text(text) + QString::number(Byte_Budget);
    }
    return std::nullopt;
}
