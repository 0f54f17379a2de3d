// Under a file-size limit (ulimit -f) a save fails with "File too large" and
// the file's name, and the program goes on: its own start-up keeps SIGXFSZ
// from ending it. The save runs in a child process of this test binary, its
// signal at the default as in a program started from a shell, so that
// nothing of the test's own setting hides a program that would be killed.

#include "communication/ui/TFParGen.h"
#include "program/Arvento_Program.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"

#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

constexpr char Child_Variable[] = "ARVENTO_FILE_SIZE_CHILD";

// In the child: the program made, then Set Communication's OK under a limit
// of one block, as `ulimit -f 1` sets it.
void Save_Under_The_Limit()
{
    Program_Project p(0);
    QString error;
    When_Shown<TFParGen>([&error](TFParGen* d) {
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit one = old;
        one.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &one);
        QTest::mouseClick(Child<QPushButton>(d, "Btn_OK"), Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_TRUE(d->isVisible());  // the dialog stays for another try
        d->reject();
    });
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_Prm_Gen);
    ASSERT_EQ(p.Prompts.Errors.size(), 1);
    EXPECT_TRUE(p.Prompts.Errors[0].contains("File too large")) << p.Prompts.Errors[0].toStdString();
    EXPECT_TRUE(p.Prompts.Errors[0].contains(State().File(Project_File::ParGen))) << p.Prompts.Errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(State().File(Project_File::ParGen)));
}

}  // namespace

TEST(File_Size_Limit, A_Save_Past_The_Limit_Is_Told_And_The_Program_Goes_On)
{
    if (qEnvironmentVariableIsSet(Child_Variable)) {
        Save_Under_The_Limit();
        return;
    }
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=File_Size_Limit.*")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Child_Variable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    child.start();
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by a signal:\n" << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
}
