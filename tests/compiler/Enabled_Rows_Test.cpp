/*
 * Checks how Read_Enabled_Rows walks the rows of a small XML table: it asks Enabled about a row,
 * hands enabled ones to take up to a capacity, and goes on counting beyond it. The cases also fix
 * which error wins when a table has several: a refusal by take or an unreadable cell ends the walk
 * before the count is judged. A recording take keeps the row numbers, so both the rows reached and
 * the message can be compared.
 */
#include "compiler/Enabled_Rows.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr Formats::Name Attributes[] = {"Enable", "A"};
// The null name goes with rows that sit directly under the root element, as in the XML of the
// cases.
constexpr Formats::Section Rows_Under_Root{nullptr, Attributes, 10};

// A row without the attribute counts as enabled, which is why the bare r elements below are taken.
bool Enabled(Formats::Row_Reader& row) { return row.Text_Or("Enable", QStringLiteral("Y")) == QLatin1String("Y"); }

}  // namespace

// Rows 1, 3, 4 (no Enable) and 5 are enabled; row 2 is not.
TEST(Read_Enabled_Rows, Takes_Enabled_Rows_Up_To_The_Capacity_And_Counts_The_Rest_For_The_Refusal)
{
    const struct {
        const char* Case;
        const char* Xml;
        int Capacity;
        // With capacity 2 and a refusal at row 2, rows 3 and 4 are never reached, so the message
        // is the refusal and not the excess of rows.
        int Refuse_At;  // take refuses this row; 0: never
        std::vector<int> Taken;
        QStringList Named;  // in the error; empty: no error
    } cases[] = {
        {"all fit", R"(<R><r Enable="Y"/><r Enable="N"/><r Enable="Y"/><r/><r Enable="Y"/></R>)", 4, 0, {1, 3, 4, 5}, {}},
        {"rows past the capacity: counted, not taken",
         R"(<R><r Enable="Y"/><r Enable="N"/><r Enable="Y"/><r/><r Enable="Y"/></R>)",
         2,
         0,
         {1, 3},
         {"The test table", "at most 2 enabled rows", "f.xml gives 4"}},
        {"a refusal of take comes first", R"(<R><r/><r/><r/><r/></R>)", 2, 2, {1, 2}, {"refused"}},
        {"a damaged cell stops the reading before the count is judged", R"(<R><r A="1"/><r A="x"/><r/><r/><r/></R>)", 3,
         0, {1, 2}, {"f.xml", "row 2", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        QDomDocument doc;
        doc.setContent(QByteArray(c.Xml));
        Formats::Row_Reader rows(QStringLiteral("f.xml"), Rows_Under_Root, doc.documentElement());
        std::vector<int> taken;
        const auto take = [&](Formats::Row_Reader& row) -> Compile_Status {
            // Recorded before anything can fail, so a refused or damaged row is in the list too:
            // A="x" in row 2 still gives {1, 2}.
            taken.push_back(row.Number());
            if (row.Number() == c.Refuse_At) {
                Compile_Error e;
                e.Message = QStringLiteral("refused");
                return e;
            }
            if (row.Element().hasAttribute("A"))
                row.Int("A");  // a failed read is reported by the walk
            return Compile_Ok;
        };
        const Compile_Status s = Read_Enabled_Rows(
            rows, QStringLiteral("f.xml"), {QStringLiteral("The test table"), c.Capacity, QStringLiteral("enabled rows")},
            Enabled, take);
        EXPECT_EQ(taken, c.Taken);
        // Must hold before the loop, which reads the message through s. When no error is expected,
        // Named is empty and s is not touched.
        ASSERT_EQ(bool(s), !c.Named.isEmpty());
        for (const QString& part : c.Named)
            EXPECT_TRUE(s->Message.contains(part)) << part.toStdString() << " in " << s->Message.toStdString();
    }
}
