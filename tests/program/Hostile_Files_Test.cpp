// Files that are not what they claim: links leading out of their folder,
// devices, FIFOs, folders, endless nesting, oversized files and text XML
// cannot carry. Every reader and writer refuses each at once with a message
// naming the file, and touches nothing outside the project.

#include "communication/ParGen_File.h"
#include "communication/ParGen_Keys.h"
#include "compiler/Bank_Files.h"
#include "compiler/Compile_Banks.h"
#include "shell/Language_File.h"
#include "shell/Program_State.h"
#include "shell/Project_Files.h"
#include "shell/Settings_File.h"
#include "shell/Xml_Read.h"
#include "support/Done.h"
#include "support/Temp_Folder.h"
#include "tables/BACnet_Access.h"

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The system calls take bytes in the file system's encoding. The returned array is a temporary, so
// constData() is good only until the end of the call it is passed to.
QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// Gives the file type bits of what lies at the path itself. lstat does not follow a link, so a
// planted link answers S_IFLNK whatever it points to, and a missing file answers 0. The tests
// compare the value before and after a call to see that nothing was replaced.
mode_t Kind_Of(const QString& path)
{
    struct stat st { };
    return ::lstat(Encoded(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A project p in a program folder, and beside it a folder of the user's that
// no project file may reach.
struct Hostile_Project {
    // Must stay the first member: the initializer of Outside already writes through it.
    Temp_Folder Tmp;
    QString Outside = Tmp.Write("home/.profile", "<R><K>secret</K></R>\n");
    QString Device;  // a device node inside the project (root only), /dev/zero otherwise

    Hostile_Project()
    {
        // The reset comes first because the lines below fill in the state it clears. State() is
        // shared by the whole program, so each new Hostile_Project redirects every reader and
        // writer to its own folder.
        Reset_State(0);
        State().App_Dir = Tmp.Path("app");
        State().Language_Dir = Tmp.Path("app/LANGUAGE");
        State().Project_Name = "p";
        State().Project_Dir = Tmp.Path("app/PROJECTS/p");
        QDir().mkpath(State().Language_Dir);
        QDir().mkpath(State().Project_Dir + "/bin");
        Set_Files();
        Device = State().Project_Dir + "/null_device";
        // Making a device node takes root rights. When the call fails, Device becomes /dev/zero,
        // which lies outside the project, and both tests look for that very path to adjust what
        // they expect.
        if (::mknod(Encoded(Device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            Device = "/dev/zero";
    }
};

struct Hostile_Case {
    const char* Name;
    // Set for content that only an XML parser can object to. The language reader and all writers
    // skip these cases.
    bool Xml_Only;
    // Puts the hostile thing at path, the same path the reader or writer is then told to use.
    // Nothing may exist there yet, or symlink, mkfifo and mkdir would fail.
    std::function<void(const Hostile_Project&, const QString& path)> Plant;
    const char* Message;  // a part of the refusal
};

// The target is stored as given, so a relative one is resolved from the folder that holds the
// link, not from the working directory.
void Link(const QString& target, const QString& path)
{
    ::symlink(Encoded(target).constData(), Encoded(path).constData());
}

// Returns void because ASSERT_TRUE needs it; a failed open ends only this helper, not the test.
// The file is closed on return, so a reader called next sees all the bytes.
void Write_Bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Both tests pick out some cases by their Name, so a renamed case must be renamed there too.
const Hostile_Case Read_Cases[] = {
    {"link out of the folder", false, [](const Hostile_Project& p, const QString& f) { Link(p.Outside, f); },
     "outside its folder"},
    // A sibling folder whose name begins like the file's own folder:
    // ../p2/ParGen.xml from project p.
    {"link to a sibling folder of the same beginning", false,
     [](const Hostile_Project&, const QString& f) {
         // For app/PROJECTS/p/ParGen.xml the sibling is app/PROJECTS/p2. A check that only
         // compares the beginning of the paths would take p2/ParGen.xml for a file inside p.
         const QFileInfo file(f);
         const QString sibling = file.absolutePath() + "2";
         QDir().mkpath(sibling);
         Write_Bytes(sibling + "/" + file.fileName(), "<R><K>secret</K></R>\n");
         Link("../" + file.dir().dirName() + "2/" + file.fileName(), f);
     },
     "outside its folder"},
    {"link to a device", false, [](const Hostile_Project& p, const QString& f) { Link(p.Device, f); }, "device"},
    {"FIFO", false, [](const Hostile_Project&, const QString& f) { ::mkfifo(Encoded(f).constData(), 0600); }, "FIFO"},
    {"folder", false, [](const Hostile_Project&, const QString& f) { QDir().mkdir(f); }, "folder"},
    {"100 000 levels", true,
     [](const Hostile_Project&, const QString& f) {
         // Well formed and only 700 000 bytes long (300 000 of opening and 400 000 of closing
         // tags), so the depth is what has to be refused, before a recursive reader runs out of
         // stack.
         Write_Bytes(f, QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000));
     },
     "nested deeper than 32 levels"},
    {"past the size limit", false,
     [](const Hostile_Project&, const QString& f) {
         QFile file(f);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // One byte past the larger of the two limits, so the same file is too big for the XML
         // readers and for the language reader.
         file.resize(std::max(Max_Xml_Bytes, Max_Lang_File_Bytes) + 1);  // sparse: costs no disk
     },
     "more than"},
    {"a sparse file of 1 TiB", false,
     [](const Hostile_Project&, const QString& f) {
         QFile file(f);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // The cast matters: 1 << 40 does not fit an int. The size has to be checked before
         // reading, as going through 2^40 bytes would break the one-second limit of the test.
         ASSERT_TRUE(file.resize(qint64(1) << 40));
     },
     "more than"},
    {"lone surrogate", true,
     [](const Hostile_Project&, const QString& f) {
         // 0xD800 is the first half of a surrogate pair and the quotation mark after it is no
         // second half, so the attribute holds no valid character.
         const QString text = QString("<BACnet_to_Modbus><BACnet_in_Read><row Mnemonic=\"Pump ") + QChar(0xD800) +
                              "\"/></BACnet_in_Read></BACnet_to_Modbus>";
         // Written as UTF-16 with the mark FF FE, since a conversion to UTF-8 would replace the
         // lone surrogate. size() counts 16-bit units, hence the factor 2.
         Write_Bytes(f,
                     QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
     },
     "section BACnet_in_Read, row 1: attribute Mnemonic holds a character"},
};

// File and Read are functions, not values, because the paths come from State(), which changes with
// each Hostile_Project. Call them only after the project is built.
struct Reader {
    const char* Name;
    bool Xml;
    std::function<QString()> File;
    std::function<QString()> Read;  // the message shown
};

const Reader Readers[] = {
    {"settings", true, [] { return Settings_File_Path(); }, [] { return Load_Setting().Text; }},
    {"Set Communication", true, [] { return State().File(Project_File::ParGen); },
     [] {
         Comm_Params v = Default_Params();
         return Read_ParGen(State().File(Project_File::ParGen), 0, v).Error;
     }},
    {"compile", true, [] { return State().File(Project_File::ParGen); },
     [] {
         // A run without an error gives an empty text, which then fails the test's search for the
         // file name.
         const Compile_Result r = Compile_Banks(State());
         return r.Error ? r.Error->Message : QString();
     }},
    {"object table", true, [] { return State().File(Project_File::BACnet_SetAccess); },
     [] {
         BACnet_Access editor(BACnet_Access::Modbus_Master);
         editor.Use_Project(State());
         editor.Prepare();
         return editor.Load().Error;
     }},
    {"language", false, [] { return State().Language_Dir + "/Deutsch.lng"; },
     [] { return Read_Lang_File(State().Language_Dir + "/Deutsch.lng").Text; }},
};

// Needs no Xml flag as Reader does, since the writers' test leaves out every Xml_Only case.
struct Writer {
    const char* Name;
    std::function<QString()> File;
    std::function<QString()> Write;  // the message shown
};

const Writer Writers[] = {
    {"settings", [] { return Settings_File_Path(); }, [] { return Save_Setting().Text; }},
    {"Set Communication", [] { return State().File(Project_File::ParGen); },
     [] { return Write_ParGen(State().File(Project_File::ParGen), 0, Default_Params()).Text; }},
    {"object table", [] { return State().File(Project_File::BACnet_SetAccess); },
     [] {
         BACnet_Access editor(BACnet_Access::Modbus_Master);
         editor.Use_Project(State());
         editor.Prepare();
         return editor.Save().Text;
     }},
    {"bank files", [] { return State().Project_Dir + "/bin/bank1.bin"; },
     [] {
         // The function gets the project folder and the bare file name, while the File entry above
         // names the full path under bin where the case is planted.
         const Compile_Status s = Write_Bank_Files(State().Project_Dir, {{"bank1.bin", "new"}});
         return s ? s->Message : QString();
     }},
};

}  // namespace

TEST(Hostile_Files, EveryReaderRefusesAtOnceAndNamesTheFile)
{
    for (const Reader& r : Readers)
        for (const Hostile_Case& c : Read_Cases) {
            if (c.Xml_Only && !r.Xml)
                continue;
            SCOPED_TRACE(std::string(r.Name) + ", " + c.Name);
            // A fresh project for each pair of reader and case, so nothing planted earlier is left
            // over. It must come before r.File(), which reads the state set here.
            const Hostile_Project p;
            const QString file = r.File();
            c.Plant(p, file);
            const mode_t device_kind = Kind_Of(p.Device);
            QElapsedTimer clock;
            clock.start();
            const QString message = r.Read();
            // Opening a FIFO that has no writer blocks, and /dev/zero never ends, so a reader that
            // opens first and checks later would hang or run far past this second.
            EXPECT_LT(clock.elapsed(), 1000);
            EXPECT_TRUE(message.contains(QFileInfo(file).fileName())) << message.toStdString();
            // Without root the device is the system's, outside the folder.
            const bool own_device = p.Device != "/dev/zero" || QByteArray(c.Name) != "link to a device";
            EXPECT_TRUE(message.contains(own_device ? c.Message : "outside its folder")) << message.toStdString();
            EXPECT_EQ(Kind_Of(p.Device), device_kind);
            EXPECT_NE(State().Project_Name, "secret");
        }
}

TEST(Hostile_Files, EveryWriterRefusesAndLeavesWhatIsThere)
{
    for (const Writer& w : Writers)
        for (const Hostile_Case& c : Read_Cases) {
            // The oversized cases concern content that a reader would have to take in; a writer
            // brings its own.
            if (c.Xml_Only || QByteArray(c.Name) == "past the size limit" || QByteArray(c.Name) == "a sparse file of 1 TiB")
                continue;
            SCOPED_TRACE(std::string(w.Name) + ", " + c.Name);
            const Hostile_Project p;
            if (p.Device == "/dev/zero" && QByteArray(c.Name) == "link to a device")
                continue;  // no own device node without root: never write near a real one
            if (QByteArray(w.Name) == "bank files" && QByteArray(c.Name).startsWith("link to a sibling"))
                continue;  // the bank files' folder is the project: bin2 lies inside it
            const QString file = w.File();
            c.Plant(p, file);
            // Taken after planting. A writer that put a new file in place of the link, FIFO or
            // folder would turn the kind into S_IFREG and fail the comparison below.
            const mode_t kind = Kind_Of(file);
            const mode_t device_kind = Kind_Of(p.Device);
            QElapsedTimer clock;
            clock.start();
            const QString message = w.Write();
            EXPECT_LT(clock.elapsed(), 1000);
            EXPECT_TRUE(message.contains(QFileInfo(file).fileName())) << message.toStdString();
            EXPECT_TRUE(message.contains(c.Message)) << message.toStdString();
            EXPECT_EQ(Kind_Of(file), kind);
            EXPECT_EQ(Kind_Of(p.Device), device_kind);
            // Catches a writer that followed the link and overwrote the user's file while still
            // reporting a refusal.
            EXPECT_EQ(p.Tmp.Read("home/.profile"), "<R><K>secret</K></R>\n");
        }
}

// A link that stays inside its folder is a file like any other.
TEST(Hostile_Files, LinkInsideTheFolderIsFollowed)
{
    const Hostile_Project p;
    const QString real =
        p.Tmp.Write("app/PROJECTS/p/ParGen_real.xml", "<Par_Gen><BACnet_PORT>47809</BACnet_PORT></Par_Gen>");
    Link("ParGen_real.xml", State().File(Project_File::ParGen));
    const Xml_Load load = Load_Xml_File(State().File(Project_File::ParGen));
    ASSERT_TRUE(load.Ok()) << load.Error.toStdString();
    // The fallback is 0, so 47809 can only have come through the link.
    EXPECT_EQ(Key_Int(load.Root, "BACnet_PORT", 0), 47809);
    QString error;
    ASSERT_TRUE(Done(Write_ParGen(State().File(Project_File::ParGen), 0, Default_Params())));
    // The writer has to write through the link: replacing the link by a regular file would leave
    // ParGen_real.xml with the old content.
    EXPECT_EQ(Kind_Of(State().File(Project_File::ParGen)), mode_t(S_IFLNK));
    EXPECT_TRUE(p.Tmp.Read("app/PROJECTS/p/ParGen_real.xml").startsWith("<Par_Gen>"));
}
