// A file that was not read whole never becomes a smaller file: whatever the
// file a dialog reads is (damaged, cut short, a FIFO, a link out of its
// folder or to nothing, unreadable, of another root), the dialog tells it
// when it opens, and OK (or closing the program) leaves every file it read
// byte for byte as it was unless the user says Yes to the question naming it.

#include "mbus/ui/TFConf_BAC_MBus_Brisanti.h"
#include "shell/Lang_Texts.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/Settings_File.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Done.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "tables/ui/TFBACnet_BDT.h"
#include "tables/ui/TFDefOffset.h"
#include "tables/ui/TF_Rec_Info.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// What stands at a path: its kind, where a link leads, a file's bytes.
QByteArray Snapshot(const QString& path)
{
    struct stat st { };
    if (::lstat(Encoded(path).constData(), &st) != 0)
        return "(none)";
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(Encoded(path).constData(), target, sizeof target);
        return "link to " + QByteArray(target, int(std::max<ssize_t>(n, 0)));
    }
    if (S_ISFIFO(st.st_mode))
        return "FIFO";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

struct Bad_File {
    const char* Name;
    // Puts it in place of the good file (whose text is given).
    std::function<void(const Temp_Folder&, const QString& path, const QByteArray& good)> Plant;
};

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const Bad_File Bad_Files[] = {
    {"damaged", [](const Temp_Folder&, const QString& f, const QByteArray&) { Write(f, "<R>junk & <<"); }},
    {"cut", [](const Temp_Folder&, const QString& f, const QByteArray& good) { Write(f, good.left(good.size() / 2)); }},
    {"FIFO", [](const Temp_Folder&, const QString& f, const QByteArray&) { ::mkfifo(Encoded(f).constData(), 0600); }},
    {"link out",
     [](const Temp_Folder&, const QString& f, const QByteArray& good) {
         static const Temp_Folder elsewhere;  // outside the program's folder
         ::symlink(Encoded(elsewhere.Write(QFileInfo(f).fileName(), good)).constData(), Encoded(f).constData());
     }},
    {"unreadable",
     [](const Temp_Folder&, const QString& f, const QByteArray& good) {
         Write(f, good);
         ::chmod(Encoded(f).constData(), 0);
     }},
    {"dangling link", [](const Temp_Folder&, const QString& f,
                         const QByteArray&) { ::symlink(Encoded(f + ".gone").constData(), Encoded(f).constData()); }},
    {"wrong root",
     [](const Temp_Folder&, const QString& f, const QByteArray& good) {
         QByteArray text = good;
         const qsizetype end = text.indexOf('>');
         const QByteArray root = text.mid(1, end - 1);
         text.replace("<" + root + ">", "<Other>").replace("</" + root + ">", "</Other>");
         Write(f, text);
     }},
};

// One dialog over the file it reads: the file planted, the files it must
// leave as they were, and its opening and its OK.
struct Subject {
    const char* Name;
    int Product_Type;
    const char* Planted;  // the file made bad
    QByteArray Good;  // its text when good
    QList<std::pair<const char*, QByteArray>> Others;  // the other files it reads, good
    std::function<void()> Open_And_OK;  // opens it, presses OK (or closes the program)
    bool Asks = true;  // OK asks a question (the settings file is left without one)
};

const QByteArray Frames =
    "<PROFINET_to_Receive_CAN>\n  <Receive_Frames>\n"
    "    <row Cob_Id=\"0x100\" Type=\"2.0A (11 bits)\" Dimension=\"2\" TimeOut=\"0\" Mnemonic=\"\"/>\n"
    "    <row Cob_Id=\"0x200\" Type=\"2.0A (11 bits)\" Dimension=\"2\" TimeOut=\"0\" Mnemonic=\"\"/>\n"
    "  </Receive_Frames>\n</PROFINET_to_Receive_CAN>\n";
QByteArray Map_Row(int b1)
{
    return "  <row B1=\"" + QByteArray::number(b1) +
           "\" B2=\"65535\" B3=\"65535\" B4=\"65535\" B5=\"65535\" B6=\"65535\" B7=\"65535\" B8=\"65535\"/>\n";
}
const QByteArray Maps = "<Receive_Frames_Info>\n" + Map_Row(10) + Map_Row(20) + "</Receive_Frames_Info>\n";
const QByteArray Network = "<DNET_Net>\n  <row ID=\"5\" NB_IN=\"1\" NB_OUT=\"1\" Mnemonic=\"a\"/>\n"
                           "  <row ID=\"9\" NB_IN=\"1\" NB_OUT=\"1\" Mnemonic=\"b\"/>\n</DNET_Net>\n";
QByteArray Node(int offset)
{
    return "  <Nodo_DNET>\n    <ByteIN>\n      <row Offset=\"" + QByteArray::number(offset) +
           "\" Mnemonic=\"i\"/>\n    </ByteIN>\n    <ByteOUT>\n      <row Offset=\"None\" Mnemonic=\"\"/>\n"
           "    </ByteOUT>\n  </Nodo_DNET>\n";
}
const QByteArray Offsets = "<Define_Offset>\n" + Node(1) + Node(2) + "</Define_Offset>\n";
const QByteArray Device_List = "<Configuration_MBus_BACnet>\n  <Type_Converter>\n    <Index>2</Index>\n"
                               "  </Type_Converter>\n  <List_Devices>\n    <Device><Template>Gone.xml</Template>"
                               "<ID_MBus>7</ID_MBus></Device>\n  </List_Devices>\n</Configuration_MBus_BACnet>\n";
const QByteArray BDT = "<BACnet_BDT>\n  <row Enable=\"Y\" IP_Address=\"10.0.0.1\" SubNet_Mask=\"255.255.255.0\" "
                       "Port=\"47808\" Mnemonic=\"m\"/>\n</BACnet_BDT>\n";
const QByteArray Settings = "<Conf_Settings>\n  <lastproj>\n    <projectname>plant</projectname>\n  </lastproj>\n"
                            "</Conf_Settings>\n";

const Subject Subjects[] = {
    {"device list",
     PT_BACnetIP_Slave_MBus_Master,
     "p/M_Bus_Custom_BR.xml",
     Device_List,
     {},
     [] {
         TFConf_BAC_MBus_Brisanti d;
         d.FormShow();
         d.Btn_OKClick();
     }},
    {"receive byte maps over their frames",
     PT_BACnet_CAN,
     "p/CAN_Rec_Frames.xml",
     Frames,
     {{"p/CAN_Rec_Info.xml", Maps}},
     [] {
         TF_Rec_Info d;
         d.FormShow();
         d.bitbtn1Click();
     }},
    {"receive byte maps",
     PT_BACnet_CAN,
     "p/CAN_Rec_Info.xml",
     Maps,
     {{"p/CAN_Rec_Frames.xml", Frames}},
     [] {
         TF_Rec_Info d;
         d.FormShow();
         d.bitbtn1Click();
     }},
    {"DeviceNet offsets over their network",
     10,
     "p/DNETM_Net.xml",
     Network,
     {{"p/DNETM_DefOff.xml", Offsets}},
     [] {
         TFDefOffset d;
         d.FormShow();
         d.bitbtn1Click();
     }},
    {"DeviceNet offsets",
     10,
     "p/DNETM_DefOff.xml",
     Offsets,
     {{"p/DNETM_Net.xml", Network}},
     [] {
         TFDefOffset d;
         d.FormShow();
         d.bitbtn1Click();
     }},
    {"access table",
     0,
     "p/BACnet_BDT.xml",
     BDT,
     {},
     [] {
         TFBACnet_BDT d;
         d.FormShow();
         d.Btn_OK_Click();
     }},
    {"settings",
     0,
     "Arvento.xml",
     Settings,
     {},
     [] {
         TFArventoreFirmWare main(State().App_Dir);  // the start
         EXPECT_TRUE(main.Save_Setting());  // what closing does
     },
     false},
};

class Partial_Read : public testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;

    void Open_Project(int product_type) { Open_Project(Dir, product_type); }
    static void Open_Project(const Temp_Folder& Dir, int product_type)
    {
        Reset_State(product_type);
        Load_Default_Texts();
        State().App_Dir = Dir.Path();
        State().Template_Dir = Dir.Path("TEMPLATE");
        State().Project_Name = "p";
        State().Project_Dir = Dir.Path("p");
        QDir().mkpath(State().Project_Dir);
        QDir().mkpath(State().Template_Dir);
        for (auto [file, kind] : {std::pair{"M_Bus_Custom_BR.xml", Project_File::M_Bus_Custom_BR},
                                  {"CAN_Rec_Frames.xml", Project_File::CAN_Rec_Frames},
                                  {"CAN_Rec_Info.xml", Project_File::CAN_Rec_Info},
                                  {"DNETM_Net.xml", Project_File::DNETM_Net},
                                  {"DNETM_DefOff.xml", Project_File::DNETM_DefOff},
                                  {"BACnet_BDT.xml", Project_File::BACnet_BDT},
                                  {"ParGen.xml", Project_File::ParGen}})
            State().Set_File(kind, Dir.Path(QStringLiteral("p/") + file));
    }
};

}  // namespace

TEST_F(Partial_Read, Every_File_Read_In_Part_Is_Told_And_Stays_As_It_Was_Without_A_Yes)
{
    for (const Subject& s : Subjects)
        for (const Bad_File& b : Bad_Files) {
            if (QByteArray(b.Name) == "unreadable" && ::geteuid() == 0)
                continue;  // root reads every file
            SCOPED_TRACE(std::string(s.Name) + ", " + b.Name);
            const Temp_Folder Dir;
            Open_Project(Dir, s.Product_Type);
            for (const auto& [file, text] : s.Others)
                Dir.Write(file, text);
            const QString planted = Dir.Path(s.Planted);
            b.Plant(Dir, planted, s.Good);
            QMap<QString, QByteArray> before;
            before[planted] = Snapshot(planted);
            for (const auto& [file, text] : s.Others)
                before[Dir.Path(file)] = Snapshot(Dir.Path(file));
            Prompts.Errors.clear();
            Prompts.Questions.clear();
            Prompts.Answers.clear();  // every question answered No

            s.Open_And_OK();

            const QString name = QFileInfo(planted).fileName();
            EXPECT_TRUE(!Prompts.Errors.isEmpty() && Prompts.Errors[0].contains(name))
                << Prompts.Errors.join('\n').toStdString();
            if (s.Asks) {
                EXPECT_TRUE(Prompts.Questions.size() == 1 && Prompts.Questions[0].contains(name) &&
                            Prompts.Questions[0].endsWith(Lang_Text(21)))
                    << Prompts.Questions.join('\n').toStdString();
            }
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                EXPECT_EQ(Snapshot(it.key()), it.value()) << it.key().toStdString();
            }
            ::chmod(Encoded(planted).constData(), 0600);
        }
}

// After a Yes the dependent file is written, and the rows of frames or
// slaves that were not read stay in it.
TEST_F(Partial_Read, A_Yes_Over_A_List_Read_In_Part_Keeps_The_Rows_Of_What_Was_Not_Read)
{
    Open_Project(PT_BACnet_CAN);
    Dir.Write("p/CAN_Rec_Frames.xml", Frames.left(Frames.indexOf("<row Cob_Id=\"0x200\"")));
    Dir.Write("p/CAN_Rec_Info.xml", Maps);
    Prompts.Answers = {true};
    {
        TF_Rec_Info d;
        d.FormShow();
        ASSERT_EQ(Prompts.Errors.size(), 1);
        EXPECT_TRUE(Prompts.Errors[0].contains("CAN_Rec_Frames.xml")) << Prompts.Errors[0].toStdString();
        d.bitbtn1Click();
    }
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].contains("CAN_Rec_Info.xml")) << Prompts.Questions[0].toStdString();
    const QByteArray maps = Dir.Read("p/CAN_Rec_Info.xml");
    EXPECT_EQ(maps.count("<row "), 2) << maps.constData();
    EXPECT_TRUE(maps.contains(Map_Row(20))) << maps.constData();  // as it stood, B1 to B8 in order

    // Letters in a byte count: that slave and those after it are not read.
    Open_Project(10);
    Dir.Write("p/DNETM_Net.xml", QByteArray(Network).replace("NB_IN=\"1\" NB_OUT=\"1\" Mnemonic=\"b\"",
                                                             "NB_IN=\"one\" NB_OUT=\"1\" Mnemonic=\"b\""));
    Dir.Write("p/DNETM_DefOff.xml", Offsets);
    Prompts.Errors.clear();
    Prompts.Questions.clear();
    Prompts.Answers = {false, true};
    {
        TFDefOffset d;
        d.FormShow();
        ASSERT_EQ(Prompts.Errors.size(), 1);
        EXPECT_TRUE(Prompts.Errors[0].contains("DNETM_Net.xml")) << Prompts.Errors[0].toStdString();
        EXPECT_TRUE(Prompts.Errors[0].contains("row 2")) << Prompts.Errors[0].toStdString();
        EXPECT_EQ(d.Editor().Slave_Count(), 1);
        d.bitbtn1Click();  // No
        EXPECT_EQ(Dir.Read("p/DNETM_DefOff.xml"), Offsets);
        d.bitbtn1Click();  // Yes
    }
    const QByteArray offsets = Dir.Read("p/DNETM_DefOff.xml");
    EXPECT_EQ(offsets.count("<Nodo_DNET>"), 2) << offsets.constData();
    EXPECT_TRUE(offsets.contains("<row Offset=\"2\" Mnemonic=\"i\"/>")) << offsets.constData();
}

// A refused settings file stays until a setting changes; then it is kept
// beside under a name that says so, named in the message, before the new
// settings are written.
TEST_F(Partial_Read, A_Refused_Settings_File_Is_Kept_Beside_Once_A_Setting_Changes)
{
    Open_Project(0);
    const QByteArray damaged = "<Conf_Settings><lastproj><projectname>plant";
    Dir.Write("Arvento.xml", damaged);
    EXPECT_FALSE(Load_Setting().Ok());
    const Outcome unchanged = Save_Setting();
    EXPECT_TRUE(unchanged.Ok());
    EXPECT_EQ(Dir.Read("Arvento.xml"), damaged);
    EXPECT_TRUE(unchanged.Notice.isEmpty());

    State().Language_Name = "Deutsch";
    const Outcome kept = Save_Setting();
    ASSERT_TRUE(Done(kept));
    EXPECT_EQ(Dir.Read("Arvento.refused.xml"), damaged);
    EXPECT_TRUE(kept.Notice.contains(Dir.Path("Arvento.refused.xml"))) << kept.Notice.toStdString();
    EXPECT_TRUE(Dir.Read("Arvento.xml").contains("<language>Deutsch</language>"));

    // A second refusal finds the first kept file in its way.
    Dir.Write("Arvento.xml", damaged);
    EXPECT_FALSE(Load_Setting().Ok());
    State().Last_IP_Address = "10.0.0.9";
    const Outcome kept_again = Save_Setting();
    ASSERT_TRUE(Done(kept_again));
    EXPECT_EQ(Dir.Read("Arvento.refused-2.xml"), damaged);
    EXPECT_TRUE(kept_again.Notice.contains("Arvento.refused-2.xml")) << kept_again.Notice.toStdString();
}
