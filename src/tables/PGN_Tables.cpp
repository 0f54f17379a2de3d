#include "tables/PGN_Tables.h"

#include "formats/J1939_NMEA.h"
#include "formats/Row_Reader.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"

namespace {

namespace P = Formats::PGN_Tables;

// Where each variant's texts stand.
struct Variant_Texts {
    int First;  // caption
    int Header;  // of column 1; the others follow
    int Prefix;  // "Error in row "; the rule texts follow in their order
    int Delete_Question;
    int Width;
};
constexpr Variant_Texts Texts_Of[] = {
    {2400, 2415, 2435, 2447, 876},
    {2500, 2515, 2535, 2543, 800},
    {880, 887, 895, 903, 810},
    {904, 911, 920, 929, 810},
};

// The single-frame rules of a receive row, shared by both models: the J1939
// table's texts, whose Start Byte text says the range the rule applies.
constexpr int Both_Given = 2441;
constexpr int Start_In_Frame = 2442;
constexpr int Count_In_Frame = 2443;
constexpr int End_In_Frame = 2444;

// The rule the language table has no text for.
const char* const Reserved_Bit_Text = "!! PGN must be between 0x00000 and 0x0FFFF when the Data Page is 1";

// The columns' widths in pixels, column 1 on, one list per grid.
const QList<int> Widths_Of[] = {
    {65, 85, 95, 113, 65, 55, 75, 75, 65, 120},
    {50, 65, 85, 95, 60, 55, 80, 60, 70, 115},
    {80, 95, 113, 73, 65, 50, 74, 195},
    {50, 85, 95, 115, 75, 65, 110, 70, 80},
};

QList<Column_Def> Columns(PGN_Table::Variant v)
{
    static const Shared_List pages = Text_List({"0", "1"});
    static const Shared_List types =
        Text_List({QString::fromLatin1(P::On_Data_Change_Text), QString::fromLatin1(P::On_Timer_Text)});
    const Formats::Section& s = v == PGN_Table::J1939_Receive    ? Formats::J1939_Rec_Frames::Rows
                                : v == PGN_Table::J1939_Transmit ? Formats::J1939_Send_Frames::Rows
                                : v == PGN_Table::NMEA_Receive   ? Formats::NMEA_Rec_Frames::Rows
                                                                 : Formats::NMEA_Send_Frames::Rows;
    const Variant_Texts& t = Texts_Of[v];
    const bool j1939 = v == PGN_Table::J1939_Receive || v == PGN_Table::J1939_Transmit;
    const bool receive = v == PGN_Table::J1939_Receive || v == PGN_Table::NMEA_Receive;
    const int r = t.Prefix;  // the rule texts follow it
    QList<Column_Def> cols;
    int header = t.Header;
    for (Formats::Name a : s.Attributes) {
        Column_Def c = Col(a, header);
        c.Pixels(Widths_Of[v].value(int(cols.size())));
        if (j1939)
            c.Hint(header + 10);
        ++header;
        if (Is(c, P::Priority))
            c.In_Range(0, 7, r + 1);
        else if (Is(c, P::DP))
        {
            // A page typed into the list is judged by the same rule.
            const int text = v == PGN_Table::J1939_Receive ? r + 1 : r + 2;
            c.As(Column_Kind::Fixed_List).Items(pages).Not_Empty(text).In_Range(0, 1, text);
        }
        else if (Is(c, P::PGN))
            c.In_Range(0, receive && j1939 ? 0xFFFF : 0x1FFFF,
                       j1939 ? (receive ? r + 2 : r + 3) : (receive ? r + 1 : r + 2));
        else if (Is(c, P::SA))
            c.In_Range(0, j1939 && !receive ? 255 : 239, j1939 ? (receive ? r + 3 : r + 4) : (receive ? r + 2 : r + 3));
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
    Rows.Rules().Row_Prefix = Texts_Of[variant].Prefix;
    // A key of blanks is a PGN that its rule refuses.
    Rows.Set_Blank_Key_In_Use();
    Prepare();
}

Table_Texts PGN_Table::Texts() const
{
    const Variant_Texts& v = Texts_Of[Kind];
    Table_Texts t = Texts_In_A_Row(v.First);
    if (Is_J1939()) {
        t.Copy_Row = v.First + 6;
        t.Paste_Row = v.First + 7;
        for (int i = 8; i <= 13; ++i)
            t.Button_Hints << v.First + i;
    }
    t.Header_N = {v.Header - 1};
    t.Delete_Question = v.Delete_Question;
    return t;
}

Table_Features PGN_Table::Features() const
{
    Table_Features f;
    f.Copy_Paste = f.Enter_Key = f.Auto_Size = f.Header_Hints = Is_J1939();
    f.Client_Width = Texts_Of[Kind].Width;
    return f;
}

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
        break;
    }
    return Editor_Project().File(Project_File::NMEA_Send_Frames);
}

int PGN_Table::Col_Of(const char* attribute) const { return Rows.Column_Of(attribute); }

bool PGN_Table::Ticked(int row, const char* attribute) const
{
    const int c = Col_Of(attribute);
    return c > 0 && Formats::Is_Y(Rows.Cell(row, c), Formats::Y_Match::Exact);
}

Tables::Row_Hook PGN_Table::Row_Conversion() const
{
    if (Kind != J1939_Transmit)
        return {};
    const int bytes = Col_Of(P::TP_NByte);
    const int request = Col_Of(P::On_Request);
    const int change = Col_Of(P::On_Data_Change);
    const int timer = Col_Of(P::On_Timer);
    return [=](Table_Model& t, Formats::Row_Reader& row) {
        const int r = row.Number();
        if (t.Cell(r, bytes).isEmpty())
            t.Set_Cell(r, bytes, QStringLiteral("8"));
        // An older row names one transmission type in place of the flags.
        if (const std::optional<QString> type = row.Cell(QString::fromLatin1(P::T_Type))) {
            const QString upper = type->toUpper();
            t.Set_Cell(r, request, QStringLiteral("N"));
            t.Set_Cell(r, change, upper == QLatin1String("ON DATA CHANGE") ? "Y" : "N");
            t.Set_Cell(r, timer, upper == QLatin1String("ON TIMER") ? "Y" : "N");
        }
    };
}

int PGN_Table::Row_Bytes(int row) const
{
    const QString start = Rows.Cell(row, Col_Of(P::TP_Start));
    const int n = Cell_Int(Rows, row, Col_Of(P::TP_NByte), -1);
    if (Is_Receive()) {
        if (Ticked(row, P::TP) || Ticked(row, P::FP))
            return n;
        if (Trim_Blanks(start).isEmpty() && Trim_Blanks(Rows.Cell(row, Col_Of(P::TP_NByte))).isEmpty())
            return P::Frame_Bytes;
        return n;
    }
    if (Is_J1939())
        return J1939_Send_Bytes(row);
    if (Ticked(row, P::TP) || Ticked(row, P::FP))
        return n;
    return P::Frame_Bytes;
}

int PGN_Table::J1939_Send_Bytes(int row) const
{
    const QString cell = Rows.Cell(row, Col_Of(P::TP_NByte));
    return Trim_Blanks(cell).isEmpty() ? P::Frame_Bytes : Parse_Int_Or(cell, -1);
}

std::optional<QString> PGN_Table::Cross_Column_Rules(int, int row, int col) const
{
    const Column_Def& d = Rows.Column(col);
    const int prefix = Rows.Rules().Row_Prefix;
    if (Kind == J1939_Transmit && Is(d, P::PGN) && Rows.Cell(row, Col_Of(P::DP)).trimmed() == QLatin1String("1") &&
        Cell_Int(Rows, row, col, -1) >= 0x10000)
        // The data page is the identifier's bit above the PGN's 16 bits: with
        // it set, a PGN of 17 bits would set the reserved bit.
        return Lang_Text(prefix) + QString::number(row) + QString::fromLatin1(Reserved_Bit_Text);
    if (Is(d, P::TP_NByte))
        return Is_Receive() ? Receive_Size_Rules(row) : Transmit_Size_Rules(row);
    if (Kind == J1939_Receive && Is(d, P::OnReq_Time) && Ticked(row, P::OnRequest)) {
        const int ms = Cell_Int(Rows, row, col, -1);
        if (ms < 2 || ms > 10000000)
            return Row_Message(prefix, row, prefix + 11);
    }
    if (Kind == J1939_Transmit && Is(d, P::SendTimer) && Ticked(row, P::On_Timer)) {
        const int ms = Cell_Int(Rows, row, col, -1);
        if (ms < 1 || ms > 65535)
            return Row_Message(prefix, row, prefix + 7);
    }
    if (Kind == NMEA_Transmit && Is(d, P::T_Type)) {
        const QString type = Rows.Cell(row, col).trimmed().toUpper();
        if (type != QLatin1String("ON DATA CHANGE") && type != QLatin1String("ON TIMER"))
            return Row_Message(prefix, row, prefix + 7);
    }
    if (Kind == NMEA_Transmit && Is(d, P::SendTimer) &&
        Rows.Cell(row, Col_Of(P::T_Type)).trimmed().toUpper() == QLatin1String("ON TIMER")) {
        const int ms = Cell_Int(Rows, row, col, -1);
        if (ms < 1 || ms > 65535)
            return Row_Message(prefix, row, prefix + 8);
    }
    return std::nullopt;
}

std::optional<QString> PGN_Table::Receive_Size_Rules(int row) const
{
    const int prefix = Rows.Rules().Row_Prefix;
    const QString start_text = Rows.Cell(row, Col_Of(P::TP_Start));
    const QString count_text = Rows.Cell(row, Col_Of(P::TP_NByte));
    const int start = Parse_Int_Or(start_text, -1);
    const int count = Parse_Int_Or(count_text, -1);
    // The texts of the transport-protocol rules, then of the fast packet's.
    const int tp = Is_J1939() ? prefix + 4 : prefix + 3;
    const auto run_in = [&](int max, int text) -> std::optional<QString> {
        if (start < 0 || start > max)
            return Row_Message(prefix, row, text);
        if (count < 0 || start + count > max)
            return Row_Message(prefix, row, text + 1);
        return std::nullopt;
    };
    if (Ticked(row, P::TP))
        return run_in(P::Transport_Bytes, tp);
    if (!Is_J1939() && Ticked(row, P::FP))
        return run_in(P::Fast_Packet_Bytes, prefix + 5);
    // A single frame: both empty take the whole frame.
    const bool no_start = Trim_Blanks(start_text).isEmpty();
    const bool no_count = Trim_Blanks(count_text).isEmpty();
    if (no_start && no_count)
        return std::nullopt;
    if (no_start || no_count)
        return Row_Message(prefix, row, Both_Given);
    if (start < 0 || start > P::Frame_Bytes - 1)
        return Row_Message(prefix, row, Start_In_Frame);
    if (count < 1 || count > P::Frame_Bytes)
        return Row_Message(prefix, row, Count_In_Frame);
    if (start + count > P::Frame_Bytes)
        return Row_Message(prefix, row, End_In_Frame);
    return std::nullopt;
}

std::optional<QString> PGN_Table::Transmit_Size_Rules(int row) const
{
    const int prefix = Rows.Rules().Row_Prefix;
    const int count = Cell_Int(Rows, row, Col_Of(P::TP_NByte), -1);
    if (Is_J1939()) {
        if (const int bytes = J1939_Send_Bytes(row); bytes < 1 || bytes > Byte_Budget)
            return Row_Message(prefix, row, prefix + 5, Byte_Budget);
        return std::nullopt;
    }
    if (Ticked(row, P::TP)) {
        if (count < 0 || count > Byte_Budget)
            return Row_Message(prefix, row, prefix + 4, Byte_Budget);
    } else if (Ticked(row, P::FP)) {
        if (count < 0 || count > P::Fast_Packet_Bytes)
            return Row_Message(prefix, row, prefix + 5);
    }
    return std::nullopt;
}

std::optional<QString> PGN_Table::Budget_Rules() const
{
    // The budget text follows the size rules' texts.
    const int text = Rows.Rules().Row_Prefix + (Kind == J1939_Receive    ? 10
                                                : Kind == J1939_Transmit ? 6
                                                : Kind == NMEA_Receive   ? 7
                                                                         : 6);
    qint64 total = 0;
    for (int r : Rows.Table_Rows()) {
        total += Row_Bytes(r);
        if (total > Byte_Budget)
            return Lang_Text(text) + QString::number(Byte_Budget);
    }
    return std::nullopt;
}
