/*
 * Defines the SNMP manager's request grid and checks its rows before the device has to take them.
 * Columns() describes the cells, and the constructor hands them to the one model, Requests,
 * together with the image rule. Faults that depend on several cells of a row go through
 * Cross_Column_Rules, while Budget_Rules weighs the table as a whole. Both read a row's security
 * through Security_Of, so a pass phrase is demanded and counted under the same conditions. A rule
 * answers with its message, or with nullopt when it finds no fault.
 */
#include "tables/SNMP_Manager.h"

#include "formats/SNMP_Manager.h"
#include "formats/Y_Flag.h"
#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"
#include "shell/Value_Parsers.h"

#include <array>

namespace {

namespace S = Formats::SNMP_Manager;

// The column numbers of SNMP_Manager are the places of their attributes in the file.
static_assert(Formats::Column_Of(S::Rows, S::Enable) == SNMP_Manager::Enable);
static_assert(Formats::Column_Of(S::Rows, S::IP_Address) == SNMP_Manager::IP_Address);
// The enumerator is not called Version like its attribute, because the class already has a method
// of that name and the two would clash in its scope.
static_assert(Formats::Column_Of(S::Rows, S::Version) == SNMP_Manager::SNMP_Version);
static_assert(Formats::Column_Of(S::Rows, S::Community_String) == SNMP_Manager::Community_String);
static_assert(Formats::Column_Of(S::Rows, S::OID) == SNMP_Manager::OID);
static_assert(Formats::Column_Of(S::Rows, S::Type) == SNMP_Manager::Type);
static_assert(Formats::Column_Of(S::Rows, S::Mode) == SNMP_Manager::Mode);
static_assert(Formats::Column_Of(S::Rows, S::On_Change) == SNMP_Manager::On_Change);
static_assert(Formats::Column_Of(S::Rows, S::On_Command) == SNMP_Manager::On_Command);
static_assert(Formats::Column_Of(S::Rows, S::On_Timer) == SNMP_Manager::On_Timer);
static_assert(Formats::Column_Of(S::Rows, S::Time) == SNMP_Manager::Time);
static_assert(Formats::Column_Of(S::Rows, S::Position) == SNMP_Manager::Position);
static_assert(Formats::Column_Of(S::Rows, S::Number_Bytes) == SNMP_Manager::Number_Bytes);
static_assert(Formats::Column_Of(S::Rows, S::ConvertFrom) == SNMP_Manager::ConvertFrom);
static_assert(Formats::Column_Of(S::Rows, S::Cancel) == SNMP_Manager::Cancel);
static_assert(Formats::Column_Of(S::Rows, S::User) == SNMP_Manager::User);
static_assert(Formats::Column_Of(S::Rows, S::Auth_Pass) == SNMP_Manager::Auth_Pass);
static_assert(Formats::Column_Of(S::Rows, S::Priv_Pass) == SNMP_Manager::Priv_Pass);
static_assert(Formats::Column_Of(S::Rows, S::Security_Level) == SNMP_Manager::Security_Level);
static_assert(Formats::Column_Of(S::Rows, S::Auth_Mode) == SNMP_Manager::Auth_Mode);
static_assert(Formats::Column_Of(S::Rows, S::Priv_Mode) == SNMP_Manager::Priv_Mode);
static_assert(Formats::Column_Of(S::Rows, S::Mnemonic) == SNMP_Manager::Mnemonic);

// The message of each rule an OID breaks, as Check_OID numbers them from 1.
constexpr std::array<int, 6> OID_Errors = {Txt::SNMP_Manager_OID_Too_Long,    Txt::SNMP_Manager_OID_Characters,
                                           Txt::SNMP_Manager_OID_Leading_Dot, Txt::SNMP_Manager_OID_Trailing_Dot,
                                           Txt::SNMP_Manager_OID_Two_Dots,    Txt::SNMP_Manager_OID_Part_Too_Big};

// The entries stand in the order of the Column enum. The static_asserts compare that enum with
// S::Rows and not with this list, so a column added or moved here must be moved in all three
// places by hand. The lists are static: they are built at the first call and kept for later ones.
QList<Column_Def> Columns()
{
    static const Shared_List versions = Text_List({"1", "2", "3"});
    static const Shared_List communities = Text_List({"Public", "Private"});
    static const Shared_List types = Text_List({"String", "Int"});
    static const Shared_List modes = Text_List({"Get", "Set", "Trap"});
    // The offsets count from 0, so the last one offered is one below the image size. Whether the
    // row's bytes still fit after that offset is a matter for the image rule.
    static const Shared_List positions = Number_List(0, S::Image_Size - 1);
    static const Shared_List conversions = Text_List(
        {"None", "Float", "Float * 10", "Float * 100", "Float * 1000", "Float / 10", "Float / 100", "Float / 1000"});
    static const Shared_List levels = Text_List({"NoAuth NoPriv", "Auth NoPriv", "Auth Priv"});
    static const Shared_List auth_modes = Text_List({"MD5", "SHA"});
    static const Shared_List priv_modes = Text_List({"DES", "AES"});
    const auto check = Column_Kind::Check;
    const auto fixed = Column_Kind::Fixed_List;
    return {
        Col(S::Enable, Txt::SNMP_Manager_Enable)
            .As(check)
            .Reset_To("Y")
            .Default("Y")
            .Hint(Txt::SNMP_Manager_Enable_Hint)
            .Rules_Only_When_Ticked(true),
        Col(S::IP_Address, Txt::SNMP_Manager_IP_Address)
            .Wide(15)
            .Hint(Txt::SNMP_Manager_IP_Address_Hint)
            .Valid_IP(Txt::SNMP_Manager_IP_Address_Error),
        // A version typed past the list's three is refused; an empty one is read as 1.
        Col(S::Version, Txt::SNMP_Manager_Version)
            .As(fixed)
            .Items(versions)
            .Hint(Txt::SNMP_Manager_Version_Hint)
            .In_Range_Unless_Blank(1, 3, -1, "!! Version must be 1, 2 or 3"),
        Col(S::Community_String, Txt::SNMP_Manager_Community_String)
            .As(Column_Kind::Edit_List)
            .Items(communities)
            .Hint(Txt::SNMP_Manager_Community_String_Hint)
            .Device_Text(),
        Col(S::OID, Txt::SNMP_Manager_OID).Wide(20).Hint(Txt::SNMP_Manager_OID_Hint).Device_Text(),
        Col(S::Type, Txt::SNMP_Manager_Type).As(fixed).Items(types).Hint(Txt::SNMP_Manager_Type_Hint),
        Col(S::Mode, Txt::SNMP_Manager_Mode).As(fixed).Items(modes).Hint(Txt::SNMP_Manager_Mode_Hint),
        Col(S::On_Change, Txt::SNMP_Manager_On_Change).As(check).Default("N").Hint(Txt::SNMP_Manager_On_Change_Hint),
        Col(S::On_Command, Txt::SNMP_Manager_On_Command).As(check).Default("N").Hint(Txt::SNMP_Manager_On_Command_Hint),
        Col(S::On_Timer, Txt::SNMP_Manager_On_Timer).As(check).Default("N").Hint(Txt::SNMP_Manager_On_Timer_Hint),
        Col(S::Time, Txt::SNMP_Manager_Time).Hint(Txt::SNMP_Manager_Time_Hint),
        Col(S::Position, Txt::SNMP_Manager_Position).As(fixed).Items(positions).Hint(Txt::SNMP_Manager_Position_Hint),
        Col(S::Number_Bytes, Txt::SNMP_Manager_Number_Bytes).Hint(Txt::SNMP_Manager_Number_Bytes_Hint),
        Col(S::ConvertFrom, Txt::SNMP_Manager_ConvertFrom)
            .As(fixed)
            .Items(conversions)
            .Default("None")
            .Hint(Txt::SNMP_Manager_ConvertFrom_Hint)
            .Not_Empty(Txt::SNMP_Manager_ConvertFrom_Error),
        Col(S::Cancel, Txt::SNMP_Manager_Cancel_Column)
            .As(check)
            .Default("N")
            .Hint(Txt::SNMP_Manager_Cancel_Column_Hint),
        Col(S::User, Txt::SNMP_Manager_User).Hint(Txt::SNMP_Manager_User_Hint).Device_Text(),
        Col(S::Auth_Pass, Txt::SNMP_Manager_Auth_Pass)
            .Hint(Txt::SNMP_Manager_Auth_Pass_Hint)
            .Shown_Masked()
            .Device_Text(),
        Col(S::Priv_Pass, Txt::SNMP_Manager_Priv_Pass)
            .Hint(Txt::SNMP_Manager_Priv_Pass_Hint)
            .Shown_Masked()
            .Device_Text(),
        Col(S::Security_Level, Txt::SNMP_Manager_Security_Level)
            .As(fixed)
            .Items(levels)
            .Hint(Txt::SNMP_Manager_Security_Level_Hint),
        Col(S::Auth_Mode, Txt::SNMP_Manager_Auth_Mode)
            .As(fixed)
            .Items(auth_modes)
            .Hint(Txt::SNMP_Manager_Auth_Mode_Hint),
        Col(S::Priv_Mode, Txt::SNMP_Manager_Priv_Mode)
            .As(fixed)
            .Items(priv_modes)
            .Hint(Txt::SNMP_Manager_Priv_Mode_Hint),
        Col(S::Mnemonic, Txt::SNMP_Manager_Mnemonic).Hint(Txt::SNMP_Manager_Mnemonic_Hint),
    };
}

// Both bounds belong to the allowed range: with 0 and 100, the values 0 and 100 pass while -1 and
// 101 are out.
bool Out_Of(int v, int low, int high) { return v < low || v > high; }

// The text's room in the device with its end mark; nothing for an empty text.
qint64 Room_Of(const QString& text) { return text.isEmpty() ? 0 : text.size() + 1; }

// What a version 3 row's security level asks for.
struct Security {
    // Auth and Priv are set only together with V3, so callers may test them without looking at the
    // version again.
    bool V3 = false;
    bool Auth = false;
    bool Priv = false;
};

// Reads the version and the level afresh from the row's cells, so the answer follows the latest
// edit. For a version 1 or 2 row all three fields stay false, whatever its level cell still holds.
Security Security_Of(const Table_Model& t, int r)
{
    Security s;
    s.V3 = Cell_Int(t, r, SNMP_Manager::SNMP_Version, -1) == 3;
    const int flags = SNMPv3_Level_Flags(t.Cell(r, SNMP_Manager::Security_Level));
    // Bit 1 of the flags asks for authentication and bit 2 for privacy, so 1 sets Auth alone and 3
    // sets both. The test for a positive value must come along: a negative answer stands for an
    // unknown level, and -1 has every bit set, which would otherwise turn both on.
    s.Auth = s.V3 && flags > 0 && (flags & 1);
    s.Priv = s.V3 && flags > 0 && (flags & 2);
    return s;
}

}  // namespace

// The base class gets the root name of the file; the model gets its row format and columns before
// the body adds the rules.
SNMP_Manager::SNMP_Manager() : Table_Editor(QString::fromLatin1(S::Root)), Requests(S::Rows, Columns(), IP_Address)
{
    // This must stay a reference: the settings below are written into the model's own rules, and a
    // copy would lose them.
    Table_Rules& rules = Requests.Rules();
    rules.Row_Prefix = Txt::SNMP_Manager_Error_Row;
    // Ties Position to Number_Bytes for the check against the byte image; Image_Size_Of and
    // Image_Bytes supply its figures. Both messages break off before a number, which is the limit
    // to be named.
    rules.Image = {Position,
                   -1,
                   -1,
                   Number_Bytes,
                   true,
                   "!! Position must be between 0 and ",
                   "!! Position plus Number bytes must be minor or equal to "};
}

Table_Texts SNMP_Manager::Texts() const
{
    // Designated initialisers have to follow the order in which Table_Texts declares its members.
    // The hints go by place: OK, Cancel, Delete, Insert, Copy, Paste. SNMP_Manager_Cancel is the
    // button's text here; the column named Cancel has its own, SNMP_Manager_Cancel_Column.
    return {.Caption = Txt::SNMP_Manager_Caption,
            .Desc = Txt::SNMP_Manager_Desc,
            .OK = Txt::SNMP_Manager_OK,
            .Cancel = Txt::SNMP_Manager_Cancel,
            .Delete_Row = Txt::SNMP_Manager_Delete_Row,
            .Insert_Row = Txt::SNMP_Manager_Insert_Row,
            .Copy_Row = Txt::SNMP_Manager_Copy_Row,
            .Paste_Row = Txt::SNMP_Manager_Paste_Row,
            .Button_Hints = {Txt::SNMP_Manager_OK_Hint, Txt::SNMP_Manager_Cancel_Hint, Txt::SNMP_Manager_Delete_Hint,
                             Txt::SNMP_Manager_Insert_Hint, Txt::SNMP_Manager_Copy_Hint, Txt::SNMP_Manager_Paste_Hint},
            .Header_N = {Txt::SNMP_Manager_Header_N},
            .Delete_Question = Txt::SNMP_Manager_Delete_Question};
}

Table_Features SNMP_Manager::Features() const
{
    Table_Features f;
    f.Copy_Paste = f.Header_Hints = true;
    // A double click on a header fits its column when the user's option says
    // so, as in the other grids: an OID or an address may be longer than its room.
    f.Auto_Size = true;
    f.Client_Width = 1230;
    return f;
}

// Unlike a grid whose lists depend on a size set at opening, this one has its position list ready
// from Columns(), so a reset is enough.
void SNMP_Manager::Prepare() { Requests.Reset(); }

QString SNMP_Manager::Version() const { return QStringLiteral("1.207"); }

const QString& SNMP_Manager::File() const { return Editor_Project().File(Project_File::SNMP_Manager); }

// Called with one cell at a time; the switch picks the rule by column, and a column without a case
// passes. The table number is ignored since there is only one table.
std::optional<QString> SNMP_Manager::Cross_Column_Rules(int, int r, int col) const
{
    const Table_Model& t = Requests;
    switch (col) {
    case OID:
        // Check_OID answers 0 for a good OID and otherwise a rule number from 1, hence the shift:
        // code 3 takes entry 2, the leading dot. A new code needs a new entry in OID_Errors, as
        // at() throws when the index is past the end.
        if (const int code = Check_OID(t.Cell(r, col)); code != 0)
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, OID_Errors.at(std::size_t(code - 1)));
        break;
    case Time:
        // The period counts only while On_Timer is ticked, so an unused Time cell may hold
        // anything. The fallback of -1 lies below the range, so a cell that yields it is refused,
        // while 0 is accepted.
        if (Formats::Is_Y(t.Cell(r, On_Timer), Formats::Y_Match::Trimmed_Any_Case) &&
            Out_Of(Cell_Int(t, r, col, -1), 0, 100000000))
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Manager_Time_Error);
        break;
    case Number_Bytes:
        // The device keeps the count in one byte; the text names the limit
        // of older devices, given here as it is.
        if (Out_Of(Cell_Int(t, r, col, -1), 0, S::Max_Number_Bytes))
            return Row_Message(Txt::SNMP_Manager_Error_Row, r,
                               Lang_Text(Txt::SNMP_Manager_Number_Bytes_Error)
                                   .replace(QLatin1String("1024"), QString::number(S::Max_Number_Bytes)));
        break;
    // This case also answers for User, Auth_Pass and Priv_Pass, which have none of their own:
    // whether they are needed depends on the level. The level itself is tested first, since the
    // later tests rely on its flags.
    case Security_Level: {
        const Security s = Security_Of(t, r);
        if (!s.V3)
            break;
        // A level with flags 0 is valid and passes; it then needs a user but no pass phrase.
        if (t.Cell(r, col).isEmpty() || SNMPv3_Level_Flags(t.Cell(r, col)) < 0)
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Manager_Security_Level_Error);
        if (t.Cell(r, User).trimmed().isEmpty())
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Manager_User_Empty);
        // The length is taken untrimmed, so blanks in a pass phrase count as characters, unlike in
        // the user name above.
        if (s.Auth && t.Cell(r, Auth_Pass).size() < S::Min_Pass_Phrase)
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Auth_Pass_Too_Short);
        if (s.Priv && t.Cell(r, Priv_Pass).size() < S::Min_Pass_Phrase)
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Priv_Pass_Too_Short);
        break;
    }
    case Auth_Mode:
        // Auth is false for an unknown level, so such a row gets the level's message and not a
        // second one about the mode.
        if (Security_Of(t, r).Auth && t.Cell(r, col).trimmed().isEmpty())
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Manager_Auth_Mode_Error);
        break;
    case Priv_Mode:
        if (Security_Of(t, r).Priv && t.Cell(r, col).trimmed().isEmpty())
            return Row_Message(Txt::SNMP_Manager_Error_Row, r, Txt::SNMP_Manager_Priv_Mode_Error);
        break;
    default:
        break;
    }
    return std::nullopt;
}

int SNMP_Manager::Image_Size_Of(int) const { return S::Image_Size; }

// The cell already counts bytes, so no conversion is needed.
qint64 SNMP_Manager::Image_Bytes(int, int r) const { return Cell_Int(Requests, r, Number_Bytes, -1); }

// Adds up rows that are enabled. For example, one version 3 row with the OID "1.3.6", the user
// "admin" and an eight-character pass phrase for authentication alone gives 1 + 6 + 6 + 9 = 22.
qint64 SNMP_Manager::Character_Budget() const
{
    const Table_Model& t = Requests;
    qint64 budget = 1;
    for (int r : t.Table_Rows()) {
        if (!Formats::Is_Y(t.Cell(r, Enable), Formats::Y_Match::Trimmed_Any_Case))
            continue;
        budget += Room_Of(t.Cell(r, OID));
        const Security s = Security_Of(t, r);
        // Below version 3 the user and pass phrases take no room, even if their cells are filled.
        if (!s.V3)
            continue;
        budget += Room_Of(t.Cell(r, User));
        if (s.Auth)
            budget += Room_Of(t.Cell(r, Auth_Pass));
        if (s.Priv)
            budget += Room_Of(t.Cell(r, Priv_Pass));
    }
    return budget;
}

std::optional<QString> SNMP_Manager::Budget_Rules() const
{
    // A sum equal to the room still fits; only one above it is refused.
    if (Character_Budget() > S::Character_Room)
        return Lang_Text(Txt::SNMP_Manager_Too_Many_Characters);
    return std::nullopt;
}
