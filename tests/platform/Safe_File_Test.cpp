/*
 * Checks that saving either replaces a file whole or leaves the old one as it was. Failures are
 * provoked in two ways, by a limit on file size and by a full disk. After each, the error must
 * name the path and the system's reason, and the folder must hold no leftover temporary file.
 */
#include "platform/Safe_File.h"
#include "support/Done.h"
#include "support/Full_Disk.h"
#include "support/Temp_Folder.h"

#include <QDir>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace {

const QByteArray Old_Text = "<Par_Gen><K>old</K></Par_Gen>\n";

// Hidden files are listed too, so a temporary file with a leading dot cannot go unnoticed.
QStringList Files_In(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

TEST(Safe_File, SaveReplacesTheFileWhole)
{
    Temp_Folder tmp;
    const QString path = tmp.Write("a.xml", Old_Text);
    QString error;
    ASSERT_TRUE(Done(Save_File(path, "<new/>")));
    EXPECT_EQ(tmp.Read("a.xml"), "<new/>");
    EXPECT_EQ(Files_In(tmp.Path()), QStringList{"a.xml"});
}

// A small file is written in one go when the data goes to the disk: that
// write must be checked as well as any other.
TEST(Safe_File, DataThatDoesNotReachTheDiskKeepsTheOldFile)
{
    Temp_Folder tmp;
    const QString path = tmp.Write("a.xml", Old_Text);
    // Writing past the limit raises a signal that ends the process by default; once ignored, the
    // write fails with "File too large" instead.
    Ignore_File_Size_Signal();  // as the program's start-up does
    for (const qsizetype size : {qsizetype(200), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        QString error;
        {
            // Both sizes exceed these 64 bytes. The limit is confined to this block, so the checks
            // below run without it.
            const File_Size_Limit limit(64);
            const Outcome saved = Save_File(path, QByteArray(size, 'x'));
            EXPECT_FALSE(saved.Ok());
            error = saved.Text;
        }
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains("File too large")) << error.toStdString();
        EXPECT_EQ(tmp.Read("a.xml"), Old_Text);
        EXPECT_EQ(Files_In(tmp.Path()), QStringList{"a.xml"});
    }
}

TEST(Safe_File, FullDiskKeepsTheOldFileAndNamesTheReason)
{
    Full_Disk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no right to mount a file system";
    QFile old(disk.Path("a.xml"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(Old_Text);
    old.close();
    // The old file has to be written before this, while there is still room.
    disk.Fill();
    for (const qsizetype size : {qsizetype(10), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        const Outcome saved = Save_File(disk.Path("a.xml"), QByteArray(size, 'x'));
        const QString& error = saved.Text;
        EXPECT_FALSE(saved.Ok());
        EXPECT_TRUE(error.contains(disk.Path("a.xml"))) << error.toStdString();
        EXPECT_TRUE(error.contains("No space left on device")) << error.toStdString();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), Old_Text);
        old.close();
        EXPECT_EQ(disk.Names(), QStringList{"a.xml"});
    }
}
