/*
 * Checks the SNMP agent's editor, which keeps two tables, Read and Write, in one file. Cases
 * change a few cells of rows known to pass and compare the message of Check, first for the rules
 * of each list and then for the descriptions, which must differ over the enabled rows of both.
 * Further tests cover the numbering of enabled rows and the load of a file with a missing
 * attribute and a name that is too long. The editor gets its project and is opened before cells
 * are set, since opening without a file leaves the reset rows.
 */
#include "Table_Fixture.h"

#include "formats/SNMP_Trap.h"
#include "tables/SNMP_Trap.h"

namespace {

class SNMP_Trap_Test : public Table_Test {
protected:
    void SetUp() override { Use(17); }
};

// Rows that pass every rule; each case changes some cells of the second.
const QStringList Good_Read = {"Y",  "Public", "Int",          "N",    "N", "N", "", "0", "3",
                               "32", "temp1",  "192.168.1.50", "None", ""};
// Position 4, start bit 0 and size 16, which counts bytes because the type is String, so the row
// fills bytes 4 to 19.
const QStringList Good_Write = {"Y", "Private", "String", "4", "0", "16", "setpoint", "None", ""};

using R = SNMP_Trap::Read_Column;
using W = SNMP_Trap::Write_Column;

}  // namespace

TEST_F(SNMP_Trap_Test, Rules_Of_The_Read_List_At_Their_Boundaries)
{
    // The unit of the size follows the type: the limit is 32 bits for Int and 16 bytes for String,
    // so 17 passes for one and fails for the other. The String case with start bit 3 also lowers
    // the size to 16, or it would break the size rule as well. The 5 bytes of the good row end at
    // 1024 from position 1019 and at 1025 from 1020. Reserved names are matched as a whole:
    // trapval2 is refused, trapvalue passes.
    const struct {
        Cell_Changes Cells;
        QString Message;  // empty: passes
    } cases[] = {
        {{{R::Read_Description, "temp2"}}, ""},
        {{{R::Community_Name, "my-comm"}, {R::Read_Description, "temp2"}},
         "!! [SNMP Read] Community Name is not correct (allowed characters are \"a\"..\"z\", \"A\"..\"Z\" and "
         "\"0\"..\"9\")"},
        {{{R::Community_Name, "Public Net"}},
         "!! [SNMP Read] Community Name is not correct (allowed characters are "
         "\"a\"..\"z\", \"A\"..\"Z\" and \"0\"..\"9\")"},
        {{{R::Community_Name, "A23456789012345"}, {R::Read_Description, "temp2"}}, ""},
        {{{R::Community_Name, "A234567890123456"}}, "!! [SNMP Read] Community Name must have at most 15 characters"},
        {{{R::Type, " "}}, "!! [SNMP Read] Type must be selected"},
        {{{R::On_Timer, "Y"}, {R::Time, "0"}}, "!! [SNMP Read] Time must be between 1 and 1000000000 ms"},
        {{{R::On_Timer, "Y"}, {R::Time, "1000000001"}}, "!! [SNMP Read] Time must be between 1 and 1000000000 ms"},
        {{{R::On_Timer, "Y"}, {R::Time, "1000000000"}, {R::Read_Description, "temp2"}}, ""},
        {{{R::Read_Position, ""}}, "!! [SNMP Read] Position must be selected"},
        {{{R::Read_Bit, ""}}, "!! [SNMP Read] Start Bit must be selected"},
        {{{R::Read_Bit, "8"}}, "!! [SNMP Read] Start Bit must be selected"},  // typed past the list
        {{{R::Type, "String"}, {R::Read_NumBits, "16"}}, "!! [SNMP Read] Start Bit must be 0 if Type is String"},
        {{{R::Read_NumBits, "17"}, {R::Read_Description, "temp2"}}, ""},
        {{{R::Read_NumBits, "33"}}, "!! [SNMP Read] Num Bits/Bytes must be between 1 and 32 bits"},
        {{{R::Type, "String"}, {R::Read_Bit, "0"}, {R::Read_NumBits, "17"}},
         "!! [SNMP Read] Num Bits/Bytes must be between 1 and 16 bytes"},
        // Position plus size inside the 1024 bytes: (3 + 32 + 7) / 8 = 5 bytes.
        {{{R::Read_Position, "1019"}, {R::Read_Description, "temp2"}}, ""},
        {{{R::Read_Position, "1020"}}, "!! [SNMP Read] Position plus Num Bits/Bytes must be minor or equal to 1024"},
        {{{R::Read_Position, "1024"}}, "!! [SNMP Read] Position must be between 0 and 1023"},
        {{{R::Read_Description, "Temp1"}},
         "!! [SNMP Read] Description is not correct (allowed characters are \"a\"..\"z\", \"A\"..\"Z\" and "
         "\"0\"..\"9\"). First character must be a letter and must be lowercase"},
        {{{R::Read_Description, "1temp"}},
         "!! [SNMP Read] Description is not correct (allowed characters are \"a\"..\"z\", \"A\"..\"Z\" and "
         "\"0\"..\"9\"). First character must be a letter and must be lowercase"},
        {{{R::Read_Description, "temp1234567890ab"}}, "!! [SNMP Read] Description must have at most 15 characters"},
        {{{R::Read_Description, "trapval2"}}, "!! [SNMP Read] Description is a name the MIB file gives itself"},
        {{{R::Read_Description, "bufferoutval12"}}, "!! [SNMP Read] Description is a name the MIB file gives itself"},
        {{{R::Read_Description, "hellostring"}}, "!! [SNMP Read] Description is a name the MIB file gives itself"},
        {{{R::Read_Description, "trapvalue"}}, ""},
        {{{R::Read_Description, "temp2"}, {R::IP_Address, "192.168.1.256"}},
         "!! [SNMP Read] IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
        {{{R::Read_Description, "temp2"}, {R::IP_Address, "192.168.1"}},
         "!! [SNMP Read] IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
        {{{R::Read_Description, "temp2"}, {R::Read_Conversion, ""}}, "!! [SNMP Read] Conversion must be selected"},
        {{{R::Enable, "N"}, {R::Community_Name, "x-y"}}, ""},
    };
    for (const auto& c : cases) {
        SNMP_Trap s;
        s.Use_Project(State());
        (void)Open_Table_Editor(s);  // what the test checks is the grid, not the load
        Fill(s.Read, 1, Good_Read);
        Fill(s.Read, 2, Good_Read);
        // Both rows were filled with the description temp1, and equal descriptions in enabled rows
        // are refused. Renaming row 1 leaves the rule of the case as the one that can fail.
        s.Read.Set_Cell(1, R::Read_Description, "first");
        // The changes go to row 2, behind a row that passes, so the expected prefix names that
        // row.
        Expect_Check_After(s, s.Read, 2, c.Cells, c.Message.isEmpty() ? QString() : "Error row 2" + c.Message);
    }
}

TEST_F(SNMP_Trap_Test, Rules_Of_The_Write_List_And_Descriptions_Over_Both)
{
    // Messages are written out in full, because the rule on equal descriptions concerns the whole
    // editor and names no row. Enable and Type of the read list also address the write list, as
    // the first three columns are the same in both; the later ones differ and need their own
    // names. Sixteen bytes at 1008 end at 1024 and pass, at 1009 they end at 1025. Two empty
    // descriptions count as equal, and a disabled write row takes no part in the comparison.
    const struct {
        Cell_Changes Write;
        QString Read_Description;
        QString Message;  // empty: passes; messages without a row start with "Error!!"
    } cases[] = {
        {{}, "temp1", ""},
        {{{W::Write_Bit, "3"}}, "temp1", "Error row 1!! [SNMP Write] Start Bit must be 0 if Type is String"},
        {{{R::Type, "Int"}, {W::Write_Bit, "3"}, {W::Write_NumBits, "32"}}, "temp1", ""},
        {{{W::Write_Position, "1008"}}, "temp1", ""},
        {{{W::Write_Position, "1009"}},
         "temp1",
         "Error row 1!! [SNMP Write] Position plus Num Bits/Bytes must be minor or equal to 1024"},
        {{{W::Write_Description, "Set"}},
         "temp1",
         "Error row 1!! [SNMP Write] Descrtiption is not correct (allowed characters are \"a\"..\"z\", \"A\"..\"Z\" "
         "and \"0\"..\"9\"). First character must be a letter and must be lowercase"},
        {{{W::Write_Description, "bufferinval1"}},
         "temp1",
         "Error row 1!! [SNMP Write] Description is a name the MIB file gives itself"},
        {{{W::Write_Conversion, ""}}, "temp1", "Error row 1!! [SNMP Write] Conversion must be selected"},
        // Descriptions are one name space over both lists, case-sensitive.
        {{{W::Write_Description, "temp1"}}, "temp1", "Error!! The Descriptions must be all differents"},
        {{{W::Write_Description, "Temp1"}},
         "temp1",
         "Error row 1!! [SNMP Write] Descrtiption is not correct (allowed characters are \"a\"..\"z\", \"A\"..\"Z\" "
         "and \"0\"..\"9\"). First character must be a letter and must be lowercase"},
        {{{W::Write_Description, "temp1"}, {R::Enable, "N"}}, "temp1", ""},
        {{{W::Write_Description, ""}}, "", "Error!! The Descriptions must be all differents"},
    };
    for (const auto& c : cases) {
        SNMP_Trap s;
        s.Use_Project(State());
        (void)Open_Table_Editor(s);  // what the test checks is the grid, not the load
        Fill(s.Read, 1, Good_Read);
        // The read row gets its description directly, since the list of changes below goes to the
        // write table. The two descriptions meet in the check over both lists.
        s.Read.Set_Cell(1, R::Read_Description, c.Read_Description);
        Fill(s.Write, 1, Good_Write);
        Expect_Check_After(s, s.Write, 1, c.Write, c.Message);
    }
}

TEST_F(SNMP_Trap_Test, The_Index_Numbers_The_Enabled_Rows_Of_Each_List)
{
    SNMP_Trap s;
    s.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(s).Complete);
    EXPECT_EQ(s.Row_Label(0, 256), "256");  // a new table: every row enabled
    // The next cells cover the ways to fill Enable: N and an empty cell leave a row out of the
    // count, a small y keeps it in.
    s.Read.Set_Cell(2, R::Enable, "N");
    s.Read.Set_Cell(4, R::Enable, "");
    s.Read.Set_Cell(5, R::Enable, "y");
    // The list is indexed from 0, so entry 0 belongs to row 1. Rows 1, 3, 5 and 6 are enabled and
    // get 1 to 4; rows 2 and 4 get an empty text and use up no number.
    const QStringList index = SNMP_Trap::Index_Row_Build(s.Read);
    EXPECT_EQ(index.mid(0, 6), (QStringList{"1", "", "2", "", "3", "4"}));
    // Labels have to agree with the index list. The first argument picks the table, 0 for Read and
    // 1 for Write.
    EXPECT_EQ(s.Row_Label(0, 6), "4");
    EXPECT_EQ(s.Row_Label(0, 2), "");
    // Write counts by itself: its second row stays 2 although row 2 of Read is disabled.
    EXPECT_EQ(s.Row_Label(1, 2), "2");
}

TEST_F(SNMP_Trap_Test, Loaded_Names_Longer_Than_The_Device_Keeps_Are_Refused)
{
    // The read list is present but empty. The write row has a description of 16 letters, one over
    // the limit, and no Conversion attribute.
    Dir.Write("SNMP_Trap.xml", R"(<SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write>
  <row Enable="Y" Community_Name="Public" Type="Int" Position="0" Bit="0" NumBits="8" Description="abcdefghijklmnop" Mnemonic="x"/>
</SNMP_Trap_Write></SNMP_Trap>)");
    SNMP_Trap s;
    s.Use_Project(State());
    ASSERT_TRUE(Open_Table_Editor(s).Complete);
    // None stands in for the missing attribute; an empty cell would be refused as a conversion not
    // selected.
    EXPECT_EQ(s.Write.Cell(1, W::Write_Conversion), "None");
    EXPECT_EQ(s.Write.Cell(1, W::Write_Description), "abcdefghijklmnop");  // kept as read
    // The load takes the long name and the check refuses it, so the name is not cut without notice
    // and can be shortened in the grid.
    EXPECT_EQ(s.Check().value_or("passed"), "Error row 1!! [SNMP Write] Description must have at most 15 characters");
}
