/*
 * Runs a dialog's rules over its tables and returns the message of the first one that fails. Check
 * walks tables, rows and columns in order; at each cell the column's own rules come first, then
 * the image position, the cross-column hook and the image end, and after the last row the budgets.
 * The virtual functions at the end are the defaults for editors that have no such rules.
 */
#include "tables/Table_Editor.h"

#include "formats/Device_Text.h"
#include "formats/Y_Flag.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"

namespace {

// A text number of 0 or more wins over the fixed text; a negative one gives way to it.
QString Rule_Text(int text, const char* fixed)
{
    return text >= 0 || !fixed ? Lang_Text(text) : QString::fromUtf8(fixed);
}

// The rules a column holds for its own cell.
std::optional<QString> Check_Cell(const Column_Def& def, const QString& cell, int prefix, int row)
{
    if (def.Not_Empty_Text >= 0 && cell.trimmed().isEmpty())
        return Row_Message(prefix, row, def.Not_Empty_Text);
    if (def.Eight_Bit)
        if (const qsizetype at = Formats::Unholdable_Char(cell); at >= 0)
            return Row_Message(
                prefix, row,
                QStringLiteral(": %1 %2").arg(def.Attribute, Formats::Unholdable_Char_Text(cell, at, !def.Masked)));
    if (def.IP_Text >= 0 && Check_IP_Address(cell))
        return Row_Message(prefix, row, def.IP_Text);
    // Text that is no integer takes the Fallback, which must then pass the same limits: with Min 0
    // and Max 10, "abc" fails on a Fallback of -1 but passes on one of 5.
    if (const std::optional<Int_Range>& r = def.Range; r && !(r->Blank_Allowed && cell.trimmed().isEmpty())) {
        const int v = Parse_Int_Or(cell, r->Fallback);
        if (v < r->Min || v > r->Max)
            return Row_Message(prefix, row, Rule_Text(r->Text, r->Fixed_Text),
                               r->Show_Max ? std::optional<int>(r->Max) : std::nullopt);
    }
    return std::nullopt;
}

// The columns whose cleared check box exempts a row from every rule.
QList<int> Switch_Columns(const Table_Model& t)
{
    QList<int> columns;
    for (int c = 1; c <= t.Column_Count(); ++c)
        if (t.Column(c).Switches_Rules)
            columns.append(c);
    return columns;
}

// One switch column that is not ticked is enough. Without switch columns the loop does not run and
// the row is checked.
bool Switched_Off(const Table_Model& t, const QList<int>& switches, int row)
{
    for (int c : switches) {
        const auto match = t.Column(c).Switch_Trimmed ? Formats::Y_Match::Trimmed_Any_Case : Formats::Y_Match::Any_Case;
        if (!Formats::Is_Y(t.Cell(row, c), match))
            return true;
    }
    return false;
}

}  // namespace

std::optional<QString> Table_Editor::Check(Cell_Place* place) const
{
    const QList<const Table_Model*> tables = Tables();
    for (int i = 0; i < tables.size(); ++i) {
        // A sheet the model does not offer is neither shown nor compiled, so
        // its rows cannot hold up the others.
        if (!Table_Shown(i))
            continue;
        const Table_Model& t = *tables.at(i);
        const Table_Rules& rules = t.Rules();
        const Image_Rule& image = rules.Image;
        const int size = image.Position > 0 ? Image_Size_Of(i) : 0;
        const QList<int> switches = Switch_Columns(t);
        for (int r : t.Table_Rows()) {
            if (Switched_Off(t, switches, r))
                continue;
            for (int c = 1; c <= t.Column_Count(); ++c) {
                // Set before the cell's rules run, so each return below leaves the place at the
                // failing cell.
                if (place)
                    *place = {i, r, c};
                if (auto f = Check_Cell(t.Column(c), t.Cell(r, c), rules.Row_Prefix, r))
                    return f;
                if (c == image.Position) {
                    // The fallback of -1 makes text that is no integer fail like a negative
                    // position. With a size of 1439 the positions 0 to 1438 pass, and the message
                    // ends with 1438.
                    const int pos = Cell_Int(t, r, c, -1);
                    if (pos < 0 || pos > size - 1)
                        return Row_Message(rules.Row_Prefix, r, Rule_Text(image.Position_Text, image.Position_Fixed),
                                           size - 1);
                }
                if (auto f = Cross_Column_Rules(i, r, c))
                    return f;
                // Tests the row's last byte: with a size of 1439 and 4 bytes, position 1435 ends
                // at 1438 and passes, 1436 ends at 1439 and fails. Image_Bytes returns 64 bits, so
                // the sum is not cut to int.
                if (image.Position > 0 && c == image.End_After &&
                    Cell_Int(t, r, image.Position, -1) + Image_Bytes(i, r) - 1 >= size)
                    return Row_Message(rules.Row_Prefix, r, Rule_Text(image.End_Text, image.End_Fixed),
                                       image.End_Shows_Size ? std::optional<int>(size) : std::nullopt);
            }
        }
    }
    // The place still names the last cell visited; clearing it gives a budget failure no cell.
    if (place)
        *place = {};
    return Budget_Rules();
}

std::optional<QString> Table_Editor::Cross_Column_Rules(int, int, int) const { return std::nullopt; }

// With size 0 no position passes, so an editor whose table has an image Position column must
// override this.
int Table_Editor::Image_Size_Of(int) const { return 0; }

qint64 Table_Editor::Image_Bytes(int, int) const { return 1; }

std::optional<QString> Table_Editor::Budget_Rules() const { return std::nullopt; }
