/*
 * Runs small shell scripts through Start_Program and checks each way a start can finish: ended,
 * not started, timed out or already running. The waiting call keeps the event loop turning, which
 * the timers in these tests rely on. A program that outlives its time limit goes on running and
 * blocks another start of the same path until it has ended.
 */
#include "platform/Start_Program.h"
#include "support/Temp_Folder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Start_Program, WaitsUntilTheProgramEnds)
{
    Temp_Folder tmp;
    const QString sleeper = tmp.Write_Script("sleeper", "sleep 2");
    bool ticked = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ticked = true; });
    tick.start(100);
    QElapsedTimer clock;
    clock.start();
    const Start_Result r = Start_Program(sleeper, {}, 0);
    EXPECT_EQ(r.Result, Start_Result::Ended) << r.Message.toStdString();
    EXPECT_TRUE(r.Message.isEmpty());
    // A little under the 2 seconds the script sleeps, to leave room for timer inaccuracy.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_LT(clock.elapsed(), 60'000);  // ended with the program, long before the limit
    EXPECT_TRUE(ticked) << "events must flow while waiting";
}

TEST(Start_Program, ArgumentsReachTheProgramUntouched)
{
    Temp_Folder tmp;
    const QString out = tmp.Path("args.txt");
    // The script writes each argument followed by '|' to the file named by the first one, so the
    // empty last argument shows as the second bar of the closing "||". A shell between caller and
    // program would split "a b" and run the touch.
    const QString echo = tmp.Write_Script("echo args", "for a in \"$@\"; do printf '%s|' \"$a\"; done > \"$1\"");
    const Start_Result r = Start_Program(echo, {out, "a b", "$(touch pwned)", ";rm -rf x", ""}, 1);
    ASSERT_TRUE(r.Ok()) << r.Message.toStdString();
    EXPECT_EQ(tmp.Read("args.txt"), (out + "|a b|$(touch pwned)|;rm -rf x||").toUtf8());
    EXPECT_FALSE(QFile::exists(tmp.Path("pwned")));
}

TEST(Start_Program, MissingProgramReturnsAtOnceWithMessage)
{
    Temp_Folder tmp;
    QElapsedTimer clock;
    clock.start();
    const QString missing = tmp.Path("no_such_updater");
    const Start_Result r = Start_Program(missing, {}, 0);
    EXPECT_EQ(r.Result, Start_Result::Not_Started);
    EXPECT_TRUE(r.Message.contains(missing));
    EXPECT_LT(clock.elapsed(), 1000);

    // A file without the right to execute and, below, a folder: both exist, yet neither can be
    // started.
    const QString not_exec = tmp.Write("plain.txt", "x");
    EXPECT_EQ(Start_Program(not_exec, {}, 0).Result, Start_Result::Not_Started);
    EXPECT_EQ(Start_Program(tmp.Path(), {}, 0).Result, Start_Result::Not_Started);
}

TEST(Start_Program, TimeOutLeavesTheProgramRunningAndRefusesASecondStart)
{
    Temp_Folder tmp;
    const QString marker = tmp.Path("done");
    const QString slow = tmp.Write_Script("slow", "sleep 2; touch '" + marker.toUtf8() + "'");
    // The limit is 200 ms against a script that sleeps 2 seconds, so the marker cannot exist yet
    // when the call returns.
    const Start_Result r = Start_Program(slow, {}, 0, 200ms);
    EXPECT_EQ(r.Result, Start_Result::Timed_Out);
    EXPECT_TRUE(r.Message.contains(slow));
    EXPECT_FALSE(QFile::exists(marker)) << "the wait must end at the limit, before the program does";

    const Start_Result again = Start_Program(slow, {}, 0);
    EXPECT_EQ(again.Result, Start_Result::Already_Running);
    EXPECT_TRUE(again.Message.contains(slow));

    // Left running, it finishes its work; once it has ended it may be started
    // again. The bounds only keep a broken wait from hanging the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 60'000));
    // The marker appears just before the script exits, so its end has to be awaited separately.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Start_Refusal(slow); }, 60'000));
    // Removed so that the marker found at the end can only come from the second run.
    QFile::remove(marker);
    EXPECT_EQ(Start_Program(slow, {}, 0, 60s).Result, Start_Result::Ended);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST(Start_Program, SecondStartFromInsideTheWaitIsRefused)
{
    Temp_Folder tmp;
    const QString sleeper = tmp.Write_Script("sleeper", "sleep 1");
    Start_Result inner;
    // Fires from the outer call's event loop, 200 ms into its 1 second wait, so the inner call
    // runs nested in the outer one.
    QTimer::singleShot(200, [&] { inner = Start_Program(sleeper, {}, 0); });
    const Start_Result outer = Start_Program(sleeper, {}, 0);
    EXPECT_TRUE(outer.Ok()) << outer.Message.toStdString();
    EXPECT_EQ(inner.Result, Start_Result::Already_Running);
}
