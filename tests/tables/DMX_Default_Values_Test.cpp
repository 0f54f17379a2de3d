/*
 * Tests the table of default values, one row per DMX channel, whose length comes from the channel
 * count in ParGen.xml and not from the table's own file. The helpers write a count and a value
 * file of a given length, and count the rows saved. The editor fits a file of another length to
 * the project by cutting or filling it, as long as the file has no more than 512 rows.
 */
#include "Table_Fixture.h"
#include "support/Partial_Read.h"

#include "tables/DMX_Default_Values.h"

#include <QDomDocument>
#include <QFile>

namespace {

class DMX_Default_Values_Test : public Table_Test {
protected:
    void SetUp() override { Use(18); }

    void Channels(const QByteArray& count)
    {
        Dir.Write("ParGen.xml",
                  "<ParGen><DMX_DMX>1</DMX_DMX><DMX_Num_Channels>" + count + "</DMX_Num_Channels></ParGen>");
    }
    QByteArray File_Of(int rows) const
    {
        QByteArray f = "<DMX_Default_Values>\n";
        // The remainder keeps each value within 0 to 255: row 255 gets 255, row 256 gets 0.
        for (int i = 1; i <= rows; ++i)
            f += R"(<Row Default_Value=")" + QByteArray::number(i % 256) + R"(" Mnemonic="ch )" +
                 QByteArray::number(i) + "\"/>\n";
        return f + "</DMX_Default_Values>\n";
    }
    int Rows_Written() const
    {
        QDomDocument doc;
        EXPECT_TRUE(bool(doc.setContent(Dir.Read("DMX_Default_Values.xml"))));
        return doc.documentElement().elementsByTagName("Row").size();
    }
};

}  // namespace

TEST_F(DMX_Default_Values_Test, The_Channel_Count_Of_The_Project_Sets_The_Rows)
{
    // A number is brought into 1 to 512, so -5 gives 1 and 600 gives 512; a count that is no
    // number, or no ParGen.xml at all, gives the full 512. $20 is hexadecimal for 32.
    const struct {
        const char* ParGen;  // nullptr: no ParGen.xml
        int Rows;
    } cases[] = {
        {nullptr, 512}, {"24", 24}, {"512", 512}, {"abc", 512}, {"600", 512},
        {"0", 1},       {"-5", 1},  {"$20", 32},  {"1", 1},     {"513", 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ParGen ? c.ParGen : "no ParGen.xml");
        // The cases share one directory, so the count of the case before has to go first.
        QFile::remove(Dir.Path("ParGen.xml"));
        if (c.ParGen)
            Channels(c.ParGen);
        DMX_Default_Values d;
        d.Use_Project(State());
        ASSERT_TRUE(Open_Table_Editor(d).Complete);
        EXPECT_EQ(d.Channels.Row_Count(), c.Rows);
        EXPECT_EQ(Row_Of(d.Channels, c.Rows), (QStringList{"0", ""}));
    }
}

TEST_F(DMX_Default_Values_Test, A_Longer_File_Shows_And_Saves_The_Projects_Channels_Only)
{
    Channels("24");
    Dir.Write("DMX_Default_Values.xml", File_Of(512));
    DMX_Default_Values d;
    d.Use_Project(State());
    const Table_Load load = Open_Table_Editor(d);
    ASSERT_TRUE(load.Complete) << qPrintable(load.Error);
    EXPECT_EQ(d.Channels.Row_Count(), 24);
    EXPECT_EQ(Row_Of(d.Channels, 24), (QStringList{"24", "ch 24"}));
    ASSERT_TRUE(Confirm_Table_Editor(d, false).Ok());
    EXPECT_EQ(Rows_Written(), 24);

    // A shorter file leaves the channels after it at 0.
    Channels("512");
    // The save above cut the file to 24 rows, so a higher count does not bring the old values
    // back: channel 25 reads 0, not 25.
    ASSERT_TRUE(Open_Table_Editor(d).Complete);
    EXPECT_EQ(Row_Of(d.Channels, 24), (QStringList{"24", "ch 24"}));
    EXPECT_EQ(Row_Of(d.Channels, 25), (QStringList{"0", ""}));
    ASSERT_TRUE(Confirm_Table_Editor(d, false).Ok());
    EXPECT_EQ(Rows_Written(), 512);
}

TEST_F(DMX_Default_Values_Test, More_Rows_Than_A_Universe_Holds_Are_Refused)
{
    Channels("24");
    // The limit is 512 whatever the count of the project: 512 rows load under 24 channels, 513 do
    // not.
    Dir.Write("DMX_Default_Values.xml", File_Of(513));
    DMX_Default_Values d;
    d.Use_Project(State());
    const Table_Load load = Open_Table_Editor(d);
    EXPECT_FALSE(load.Complete);
    EXPECT_TRUE(load.Error.contains("DMX_Default_Values.xml")) << qPrintable(load.Error);
    const Outcome ok = Confirm_Table_Editor(d, false);
    EXPECT_EQ(ok.Result, Outcome::Kind::Question);
    EXPECT_TRUE(Asks_Over_Partial_Read(ok.Text, load.Error));
}

TEST_F(DMX_Default_Values_Test, Default_Value_Boundaries)
{
    Channels("24");
    const struct {
        const char* Value;
        bool Passes;
    } cases[] = {{"0", true}, {"255", true}, {"256", false}, {"-1", false}, {"", false}, {"a", false}};
    for (const auto& c : cases) {
        DMX_Default_Values d;
        d.Use_Project(State());
        (void)Open_Table_Editor(d);  // what the test checks is the grid, not the load
        // Row 24 is the last, so this also shows that Check goes through to the end of the grid.
        // An empty cell is refused rather than read as 0.
        d.Channels.Set_Cell(24, DMX_Default_Values::Default_Value, c.Value);
        const std::optional<QString> f = d.Check();
        if (c.Passes)
            EXPECT_FALSE(f) << c.Value;
        else
            EXPECT_EQ(f.value_or("passed"), "Error row 24!! Default Value must be between 0 and 255") << c.Value;
    }
}
