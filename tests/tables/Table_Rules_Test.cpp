/*
 * Checks the order in which a table editor applies its rules and which message wins when a row
 * breaks several. Rules_Editor declares two tables with the same columns and rules but shows just
 * the first; its overrides supply the image size, a cross-column rule and a row budget. The tests
 * fill rows, call Check() and compare its result with a message built by Rule() or Lang_Text(), or
 * expect none. Check() returns a single message, so a row with several faults tells which rule ran
 * first.
 */
#include "Table_Fixture.h"

#include "tables/Table_Editor.h"

namespace {

// The order matches Column and Columns(), whose numbering starts at 1 because Fill() writes its
// first text into column 1.
constexpr Formats::Name Rule_Attributes[] = {"On", "Name", "Address", "Number", "Position", "Length"};
constexpr Formats::Section Shown_Section{"Shown", Rule_Attributes, 5};
constexpr Formats::Section Hidden_Section{"Hidden", Rule_Attributes, 5};

// A table with one rule of every kind that a column or a table declares,
// and a second table the editor does not show.
class Rules_Editor final : public Table_Editor {
public:
    enum Column { On = 1, Name, Address, Number, Position, Length };

    Table_Model Shown{Shown_Section, Columns(), On};
    Table_Model Hidden{Hidden_Section, Columns(), On};
    // Above the two rows the first test fills, so the budget stays out of its results; the second
    // test lowers it.
    int Budget = 5;

    Rules_Editor() : Table_Editor(QStringLiteral("Rules"))
    {
        // Hidden carries the same rules, so its bad row would be reported if Check() did not skip
        // it.
        for (Table_Model* t : {&Shown, &Hidden}) {
            t->Rules().Row_Prefix = 418;
            t->Rules().Image = {Position, 103, 104, Length};
        }
    }

    QList<Table_Model*> Tables() override { return {&Shown, &Hidden}; }
    using Table_Editor::Tables;
    Table_Texts Texts() const override { return {}; }
    Table_Features Features() const override { return {}; }
    void Prepare() override { }
    QString Version() const override { return QStringLiteral("1.000"); }
    bool Table_Shown(int table) const override { return table == 0; }

private:
    static QList<Column_Def> Columns()
    {
        return {Col("On", -1).As(Column_Kind::Check).Rules_Only_When_Ticked(),
                Col("Name", -1).Not_Empty(100).Valid_IP(101),
                Col("Address", -1).Valid_IP(101),
                Col("Number", -1).In_Range_Showing_Max(2, 10, 102, 5),
                Col("Position", -1),
                Col("Length", -1)};
    }
    const QString& File() const override { return Path; }
    QString Path;
    int Image_Size_Of(int) const override { return 8; }
    qint64 Image_Bytes(int, int row) const override { return Cell_Int(Shown, row, Length, 0); }
    // A Length of 9 breaks this rule whatever the position, which lets a test set it against the
    // image rules: position 8 with length 9 reports 103, from the earlier Position column, while 7
    // with 9 reports 105.
    std::optional<QString> Cross_Column_Rules(int, int row, int col) const override
    {
        if (col == Length && Shown.Cell(row, Length) == "9")
            return Row_Message(418, row, 105);
        return std::nullopt;
    }
    std::optional<QString> Budget_Rules() const override
    {
        if (Shown.Rows_In_Use() > Budget)
            return Lang_Text(106);
        return std::nullopt;
    }
};

class Table_Rules_Test : public Table_Test { };

}  // namespace

TEST_F(Table_Rules_Test, Rules_Run_In_Column_Order_Each_Column_Its_Own_Then_Image_And_Cross_Rules)
{
    const struct {
        QStringList Cells;  // On, Name, Address, Number, Position, Length
        int Text;  // 0: the row passes
        QString Limit;
    } cases[] = {
        {{"Y", "1.1.1.1", "1.1.1.1", "2", "0", "8"}, 0, ""},
        {{"Y", " ", "bad", "99", "99", "99"}, 100, ""},  // not empty before the address
        {{"Y", "bad", "1.1.1.1", "2", "0", "1"}, 101, ""},  // a column may hold several rules
        {{"Y", "1.1.1.1", "bad", "99", "99", "99"}, 101, ""},
        {{"Y", "1.1.1.1", "1.1.1.1", "11", "99", "99"}, 102, "10"},
        {{"Y", "1.1.1.1", "1.1.1.1", "1", "0", "1"}, 102, "10"},
        {{"Y", "1.1.1.1", "1.1.1.1", "no number", "0", "1"}, 0, ""},  // counts as the fallback 5
        {{"Y", "1.1.1.1", "1.1.1.1", "2", "8", "9"}, 103, "7"},  // the image's last byte
        {{"Y", "1.1.1.1", "1.1.1.1", "2", "-1", "1"}, 103, "7"},
        {{"Y", "1.1.1.1", "1.1.1.1", "2", "7", "9"}, 105, ""},  // cross rules before the image's end
        {{"Y", "1.1.1.1", "1.1.1.1", "2", "7", "2"}, 104, ""},
        {{"Y", "1.1.1.1", "1.1.1.1", "2", "1", "7"}, 0, ""},
        {{"N", "", "bad", "99", "99", "99"}, 0, ""},  // not ticked: no rule applies
        {{"y", "", "bad", "99", "99", "99"}, 100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cells.join('|').toStdString());
        Rules_Editor e;
        // Row 1 is valid, so the message must name row 2. With an image of 8 bytes, position 7 and
        // length 2 end at 9 and give 104, while 1 and 7 end at 8 and pass.
        Fill(e.Shown, 1, {"Y", "1.1.1.1", "1.1.1.1", "2", "0", "1"});
        Fill(e.Shown, 2, c.Cells);
        Fill(e.Hidden, 1, {"Y", "", "", "", "", ""});  // never checked: its table is not shown
        const std::optional<QString> f = e.Check();
        if (c.Text == 0)
            EXPECT_FALSE(f) << qPrintable(f.value_or(""));
        else
            EXPECT_EQ(f.value_or("passed"), Rule(418, 2, c.Text, c.Limit));
    }
}

TEST_F(Table_Rules_Test, Budgets_Come_After_Every_Rows_Rules)
{
    Rules_Editor e;
    e.Budget = 1;
    Fill(e.Shown, 1, {"Y", "1.1.1.1", "1.1.1.1", "2", "0", "1"});
    Fill(e.Shown, 2, {"Y", "1.1.1.1", "1.1.1.1", "2", "0", "1"});
    EXPECT_EQ(e.Check().value_or("passed"), Lang_Text(106));
    // Now the range 2 to 10 and the budget are both broken, and the row's message comes out.
    e.Shown.Set_Cell(2, Rules_Editor::Number, "0");
    EXPECT_EQ(e.Check().value_or("passed"), Rule(418, 2, 102, "10"));
}
