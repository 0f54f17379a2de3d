#include "shell/Lang_Texts.h"
#include "shell/Language_File.h"
#include "shell/Program_State.h"
#include "support/Done.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {
const QString P = QString(QChar(0x00B6));  // pilcrow

struct Line_Case {
    QString Line;
    int Index;  // the entry the line sets; -1: the table stays as built in
    QString Expected;
};
}  // namespace

TEST(Language_File, EntryLines)
{
    const QString hello = QStringLiteral("Hello");
    const Line_Case cases[] = {
        {"STR12 = Hello", 12, hello},
        {"    STR12    =    Hello   ", 12, hello},
        {"\t\x01STR12 = Hello\t", 12, hello},
        // The index is all between "STR" and the first "=", so no blank is needed.
        {"STR12= Hello", 12, hello},
        {"STR 12 = Hello", 12, hello},
        {"STR$C = Hello", 12, hello},
        {"STR12 = a = b", 12, "a = b"},
        {"str12 = Hello", -1, {}},
        {"ST12 = Hello", -1, {}},
        {"STR12 Hello", -1, {}},
        {"xSTR12 = Hello", -1, {}},
        {"STR2600 = x", -1, {}},
        {"STR-1 = x", -1, {}},
        {"STRab = x", -1, {}},
        {"STR = x", -1, {}},
        {"STR2599 = Last", 2599, "Last"},
        {"STR0 = First", 0, "First"},
        {"STR12 =", -1, {}},
        {"STR12 =    ", -1, {}},
        {"STR55 = " + P + " to " + P, 55, " to "},
        {"STR12 = " + P + P, 12, ""},
        {"STR12 = Hello" + P + "World", 12, hello},
        {"STR12 = Hello  /#/ translator note", 12, hello},
        {"STR12 = " + P + "Hi /#/ x" + P, 12, "Hi"},
        // Only a note: the entry keeps its text.
        {"STR12 = /#/ note", -1, {}},
    };
    Load_Default_Texts();
    const QStringList builtin = Lang_Texts();
    for (const Line_Case& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        Load_Default_Texts();
        Apply_Lang_Line(c.Line);
        QStringList expected = builtin;
        if (c.Index >= 0)
            expected[c.Index] = c.Expected;
        EXPECT_EQ(Lang_Texts().size(), 2600);
        for (int i = 0; i < builtin.size(); ++i)
            if (Lang_Texts().at(i) != expected.at(i))
                ADD_FAILURE() << "entry " << i << " is \"" << Lang_Texts().at(i).toStdString() << "\"";
    }
}

TEST(Language_File, LinesAndLaterEntriesWin)
{
    Temp_Folder dir;
    const QString file =
        dir.Write("x.lng", "Title line\r\nSTR12 = One\rSTR13 = Two\nSTR12 = Three\r\n\r\nSTR14 = Four");
    Load_Default_Texts();
    EXPECT_TRUE(Done(Read_Lang_File(file)));
    EXPECT_EQ(Lang_Text(12), "Three");
    EXPECT_EQ(Lang_Text(13), "Two");
    EXPECT_EQ(Lang_Text(14), "Four");
}

TEST(Language_File, ALineBeforeTheBuiltInTextsWritesNothing)
{
    // The start-up empties the table before it loads the built-in texts.
    Load_Default_Texts();
    Lang_Texts().clear();
    Apply_Lang_Line("STR12 = One");
    EXPECT_TRUE(Lang_Texts().isEmpty());
    Load_Default_Texts();
}

TEST(Language_File, EncodingByByteOrderMark)
{
    const QString word = QString::fromUtf8("Grüße €");
    const QByteArray utf8 = ("STR12 = " + word).toUtf8();
    auto utf16 = [&](bool big_endian) {
        const QString line = "STR12 = " + word;
        QByteArray b = big_endian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
        for (QChar c : line) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            b.append(big_endian ? hi : lo).append(big_endian ? lo : hi);
        }
        return b;
    };
    struct {
        const char* Name;
        QByteArray Bytes;
        QString Expected;
    } cases[] = {
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, word},
        {"UTF-16 LE", utf16(false), word},
        {"UTF-16 BE", utf16(true), word},
        // The same UTF-8 bytes without a mark are Windows-1252 text.
        {"no mark", utf8, QString::fromUtf8("GrÃ¼ÃŸe â‚¬")},
        {"Windows-1252",
         QByteArray("STR12 = Gr\xFC\xDF"
                    "e \x80 \xB6x\xB6"),
         QString::fromUtf8("Grüße € ")},  // byte B6 is the pilcrow
    };
    Temp_Folder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Default_Texts();
        EXPECT_TRUE(Done(Read_Lang_File(dir.Write("x.lng", c.Bytes))));
        EXPECT_EQ(Lang_Text(12), c.Expected);
    }
    EXPECT_EQ(Windows_1252_Char(0x9F), QChar(0x0178));
    EXPECT_EQ(Windows_1252_Char(0x81), QChar(0x0081));
    EXPECT_EQ(Windows_1252_Char(0xA0), QChar(0x00A0));
}

TEST(Language_File, LoadLanguageStartsFromTheBuiltInTexts)
{
    Temp_Folder dir;
    Reset_State(0);
    State().Language_Dir = dir.Path();
    dir.Write("A.lng", "STR5 = Fuenf\nSTR6 = Sechs");
    dir.Write("B.lng", "STR6 = Six");
    State().Language_Name = "A";
    EXPECT_TRUE(Done(Load_Language()));
    EXPECT_EQ(Lang_Text(5), "Fuenf");
    State().Language_Name = "B";
    EXPECT_TRUE(Done(Load_Language()));
    EXPECT_EQ(Lang_Text(5), "Step 5");
    EXPECT_EQ(Lang_Text(6), "Six");
    EXPECT_EQ(State().Language_Name, "B");
}

TEST(Language_File, MissingOrUnreadableFiles)
{
    Temp_Folder dir;
    Reset_State(0);
    State().Language_Dir = dir.Path();

    // A missing language falls back to English, without English.lng too.
    State().Language_Name = "Klingon";
    EXPECT_TRUE(Done(Load_Language()));
    EXPECT_EQ(State().Language_Name, "English");
    EXPECT_EQ(Lang_Text(12), "Information");

    dir.Write("English.lng", "STR12 = Info");
    State().Language_Name = "Klingon";
    EXPECT_TRUE(Done(Load_Language()));
    EXPECT_EQ(State().Language_Name, "English");
    EXPECT_EQ(Lang_Text(12), "Info");

    // A language file that exists but cannot be read leaves the built-in texts.
    QDir(dir.Path()).mkdir("Locked.lng");
    State().Language_Name = "Locked";
    (void)Load_Language();  // what is checked is the texts it leaves
    EXPECT_EQ(State().Language_Name, "Locked");
    EXPECT_EQ(Lang_Text(12), "Information");
    EXPECT_EQ(Lang_Texts().size(), 2600);
}

// A language file has a limit of its own, below the 32 MiB of the XML
// readers: exactly 8 MiB is read, one byte more is refused unread.
TEST(Language_File, EightMiBAreReadAndOneByteMoreIsRefused)
{
    Temp_Folder dir;
    Reset_State(0);
    Load_Default_Texts();
    const QByteArray entry = "STR12 = Info\r\n";
    const QByteArray full = entry + QByteArray(Max_Lang_File_Bytes - entry.size(), ' ');  // one blank line
    ASSERT_EQ(full.size(), qint64(8) * 1024 * 1024);

    const QString at_limit = dir.Write("Full.lng", full);
    EXPECT_TRUE(Done(Read_Lang_File(at_limit)));
    EXPECT_EQ(Lang_Text(12), "Info");

    Load_Default_Texts();
    const QString past = dir.Write("Past.lng", full + " ");
    const QString message = Read_Lang_File(past).Text;
    EXPECT_TRUE(message.contains("Past.lng")) << message.toStdString();
    EXPECT_TRUE(message.contains("more than")) << message.toStdString();
    EXPECT_EQ(Lang_Text(12), "Information");
}

// The name comes from Arvento.xml, which anyone may have edited: it must name
// a file in LANGUAGE, never a path.
TEST(Language_File, ALanguageNameThatIsAPathLeavesTheEnglishTexts)
{
    Temp_Folder dir;
    Reset_State(0);
    State().Language_Dir = dir.Path("LANGUAGE");
    dir.Write("x.lng", "STR12 = Outside");
    dir.Write("LANGUAGE/sub/y.lng", "STR12 = Below");
    for (const QString& name : {QString("../x"), dir.Path("x"), QString("sub/y"), QString("..\\x")}) {
        SCOPED_TRACE(name.toStdString());
        State().Language_Name = name;
        EXPECT_TRUE(Done(Load_Language()));
        EXPECT_EQ(State().Language_Name, "English");
        EXPECT_EQ(Lang_Text(12), "Information");
    }
}

TEST(Language_File, TheListOfLanguageFiles)
{
    Temp_Folder dir;
    for (const char* name : {"Italiano.lng", "english.lng", "Deutsch.LNG", "Readme.txt", ".lng", "lng"})
        dir.Write(QStringLiteral("LANGUAGE/") + name, "STR0 = x");
    // Installed files are read-only: still listed.
    QFile::setPermissions(dir.Path("LANGUAGE/Italiano.lng"), QFileDevice::ReadOwner);
    // Neither a folder, nor an unreadable file, nor a link out of the folder.
    QDir().mkpath(dir.Path("LANGUAGE/Folder.lng"));
    dir.Write("LANGUAGE/Locked.lng", "STR0 = x");
    QFile::setPermissions(dir.Path("LANGUAGE/Locked.lng"), QFileDevice::WriteOwner);
    dir.Write("Outside.lng", "STR0 = x");
    QFile::link(dir.Path("Outside.lng"), dir.Path("LANGUAGE/Away.lng"));
    QFile::link(dir.Path("LANGUAGE/english.lng"), dir.Path("LANGUAGE/Inglese.lng"));
    QFile::link(dir.Path("LANGUAGE/Nothing.lng"), dir.Path("LANGUAGE/Dangling.lng"));

    QStringList expected{"Deutsch.LNG", "english.lng", "Inglese.lng", "Italiano.lng"};
    if (QFileInfo(dir.Path("LANGUAGE/Locked.lng")).isReadable())
        expected.append("Locked.lng");  // running as root
    EXPECT_EQ(Language_File_Names(dir.Path("LANGUAGE")), expected);
    EXPECT_TRUE(Language_File_Names(dir.Path("NONE")).isEmpty());

    // The name chosen from the list loads the file it came from.
    Reset_State(0);
    State().Language_Dir = dir.Path("LANGUAGE");
    dir.Write("LANGUAGE/Deutsch.LNG", "STR0 = Beginn");
    EXPECT_EQ(Language_File_Of("Deutsch"), dir.Path("LANGUAGE/Deutsch.LNG"));
    State().Language_Name = "Deutsch";
    EXPECT_TRUE(Done(Load_Language()));
    EXPECT_EQ(Lang_Text(0), "Beginn");
    EXPECT_EQ(State().Language_Name, "Deutsch");
    for (const char* none : {"deutsch", "", "../Outside"})
        EXPECT_TRUE(Language_File_Of(none).isEmpty()) << none;
}
