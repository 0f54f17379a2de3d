// The new-version check against a server of the test on 127.0.0.1 that
// answers each connection with a canned reply.

#include "shell/Program_State.h"
#include "shell/Start_Up.h"
#include "shell/Version_Check.h"
#include "support/Canned_Http_Server.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Runs one check of the product type against the query address and waits
// for its answer.
std::optional<bool> Check_Once(Version_Check& check, const QString& query_url, int product_type, int wait_ms = 5000)
{
    // Still empty after the wait if no answer came, which is different from an answer of false.
    std::optional<bool> answer;
    // The caller of the check. It is destroyed when this function returns, so an answer that comes
    // after the wait has run out is not delivered to a variable that is gone.
    QObject context;
    check.Check(product_type, query_url, &context, [&](bool newer) { answer = newer; });
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, wait_ms);
    return answer;
}

// Keeps the query address for the tests that send a query. It starts out empty, so a test sets it,
// through Point_At or directly, before it calls the member Check_Once.
class Version_Check_Test : public ::testing::Test {
protected:
    void Point_At(const Canned_Server& server) { Query_URL = server.Query_URL(); }
    std::optional<bool> Check_Once(Version_Check& check, int product_type, int wait_ms = 5000) const
    {
        // The leading colons pick the free function, which the member of the same name hides
        // inside the class.
        return ::Check_Once(check, Query_URL, product_type, wait_ms);
    }
    QString Query_URL;
};

}  // namespace

TEST(Version_Check_Reply, OnlyAVersionTextNewerThanTheBuildCounts)
{
    // The build is 1.805. A version is one digit, a dot and three digits, so 1.8 and 1.8060 are
    // refused as a whole and not read as far as they go. The prefix may be in capitals or small
    // letters or be left out, and blanks and line ends around the text do not count. $.FFF and
    // -.806 have the right length but not the digits.
    const struct {
        const char* Body;
        bool Newer;
    } cases[] = {
        {"VER. 1.806", true},     {"\r\n  VER. 1.900\r\n", true},
        {"ver. 1.806", true},     {"VER. 1.805", false},
        {"VER. 1.804", false},    {"VER. 0.000", false},
        {"ver. 0.000", false},    {"", false},
        {"   \r\n", false},       {"VER. 1.8", false},
        {"VER. 1.8060", false},   {"VER. $.FFF", false},
        {"VER. -.806", false},    {"VER. 1,806", false},
        {"VER. 1.8 6", false},    {"1.900", true},  // a bare version is the whole text
        {"\r\n1.900\r\n", true},  {"1.805", false},
        {"V 1.900", false},  // only the prefix VER. may stand before it
        {"1.9000", false},        {"<html><body>Not Found</body></html>", false},
        {"VER. \xd9.806", false},  // a digit elsewhere than in ASCII
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        EXPECT_EQ(Reply_Is_Newer(QByteArray(c.Body), QStringLiteral("1.805")), c.Newer);
    }
    // A build without a version of its own is never older.
    EXPECT_FALSE(Reply_Is_Newer("VER. 9.999", QString()));
}

TEST(Version_Check_Reply, VersionNumbers)
{
    // The version becomes one whole number, the first digit times 1000 plus the three behind the
    // dot: 1.806 gives 1806 and 0.007 gives 7. A text that is no version gives -1, which is below
    // every real one.
    EXPECT_EQ(Conv_Version("VER. 1.806"), 1806);
    EXPECT_EQ(Conv_Version("1.805"), 1805);
    EXPECT_EQ(Conv_Version("VER.  0.007 "), 7);
    for (const char* bad : {"", "VER.", "VER. 1.8", "1806", "VER. 1806", "VER. x1.806", "VER. 1.80a", "VER. +.806"})
        EXPECT_EQ(Conv_Version(bad), -1) << bad;
}

TEST(Version_Check_Reply, RowsQueryAndLink)
{
    // A type not listed asks nothing.
    EXPECT_STREQ(Version_Row_For(5).SW_Code, "");
    EXPECT_STREQ(Version_Row_For(20).Version, "1.102");

    const QString query = "http://127.0.0.1:1/v.asp?nomesw=";
    const QString download = "http://127.0.0.1:1/download.asp";
    // The software code is added at the end of the query address. Type 3000 has none, so its
    // address ends at the equals sign.
    EXPECT_EQ(Version_Query_Address(20, query).toString(), "http://127.0.0.1:1/v.asp?nomesw=CFQBR001");
    EXPECT_EQ(Version_Query_Address(3000, query).toString(), "http://127.0.0.1:1/v.asp?nomesw=");
    // The anchor in the link is not the software code: type 20 asks with CFQBR001 but links to
    // GW94211. The text of the link is escaped for HTML.
    EXPECT_EQ(Update_Link_Text(20, download, "New & more"),
              "<a href=\"http://127.0.0.1:1/download.asp#GW94211\">New &amp; more</a>");
    EXPECT_TRUE(Update_Link_Text(1, download, "x").contains("#GW94105\""));
}

TEST(Version_Check_Reply, TheTimerRunsOnlyWithBothOptionsAndASoftwareCode)
{
    // Types 2016 and 3000 have no software code, so their timer stays off with both options at 1.
    const struct {
        int Type;
        uint8_t Internet, Update;
        bool On;
    } cases[] = {
        {0, 1, 1, true}, {0, 1, 0, false}, {0, 0, 1, false}, {20, 1, 1, true}, {2016, 1, 1, false}, {3000, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        Reset_State(c.Type);
        State().Opt_Enable_Internet = c.Internet;
        State().Opt_Enable_Update = c.Update;
        EXPECT_EQ(Update_Timer_Enabled(), c.On);
    }
}

TEST_F(Version_Check_Test, AsksWithTheSoftwareCodeAndTheFixedHeaders)
{
    Canned_Server server(Ok("VER. 1.806"));
    Point_At(server);
    Version_Check check;
    EXPECT_EQ(Check_Once(check, 0), true);
    ASSERT_EQ(server.Requests.size(), 1);
    const QByteArray& head = server.Requests[0];
    // The software code of type 0 ends the address. The HTTP version is left open after the 1, so
    // 1.0 and 1.1 both pass.
    EXPECT_TRUE(head.startsWith("GET /version.asp?nomesw=CF94211 HTTP/1.")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
    EXPECT_TRUE(head.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
}

TEST_F(Version_Check_Test, EveryFailureIsNoNewerVersion)
{
    const QByteArray big_body(1 << 20, 'V');
    // Three rows carry 1.806, which is newer than the build, in an error, in a redirect and in a
    // reply without an HTTP status line. Their false must come from the form of the reply and not
    // from the version.
    const struct {
        const char* Name;
        QByteArray Reply;
    } cases[] = {
        {"same version", Ok("VER. 1.805")},
        {"zero", Ok("ver. 0.000")},
        {"empty body", Ok("")},
        {"too short", Ok("VER. 1.8")},
        {"hexadecimal", Ok("VER. $.FFF")},
        {"server error", Http("500 Internal Server Error", "VER. 1.806")},
        {"redirect", Http("302 Found", "VER. 1.806", "Location: /elsewhere\r\n")},
        {"not HTTP", "VER. 1.806\r\n\r\n"},
        {"large", Ok(big_body)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Canned_Server server(c.Reply);
        Point_At(server);
        Version_Check check;
        // A failure still has to answer. An empty optional, which means no answer within the wait,
        // would not equal false.
        EXPECT_EQ(Check_Once(check, 0), false);
        if (c.Reply.startsWith("HTTP/1.0 302")) {
            // Location is a path on the same server, so following it would show up as a second
            // request.
            EXPECT_EQ(server.Requests.size(), 1);  // not followed
        }
    }
}

TEST_F(Version_Check_Test, NoServerIsNoNewerVersion)
{
    // Listening for a moment yields a port that nothing serves once it is closed again. The number
    // has to be read before the close, since serverPort returns 0 afterwards.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    Query_URL = QStringLiteral("http://127.0.0.1:%1/v?nomesw=").arg(closed.serverPort());
    closed.close();
    Version_Check check;
    EXPECT_EQ(Check_Once(check, 0), false);
}

TEST_F(Version_Check_Test, ASilentServerEndsAtTheTimeOut)
{
    Canned_Server server({});  // accepts, reads the request, never answers
    Point_At(server);
    // The short time-out keeps the test quick. The lower bound of 250 ms allows for a timer that
    // fires a little early, and the upper bound of 4000 ms is below the 5000 ms that Check_Once
    // waits, so running into that wait fails the test.
    Version_Check check(nullptr, 300ms);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Check_Once(check, 0), false);
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_FALSE(check.Busy());
}

TEST_F(Version_Check_Test, AnEndlessBodyIsCutOffUnread)
{
    // No length and the connection kept open: only cutting it off ends the
    // query before the long time-out.
    QByteArray reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nVER. 1.806";
    reply += QByteArray(1 << 20, ' ');
    Canned_Server server(reply, true);
    Point_At(server);
    Version_Check check(nullptr, 60s);
    EXPECT_EQ(Check_Once(check, 0, 10000), false);
}

TEST_F(Version_Check_Test, ARunningQueryIsSharedNotRepeated)
{
    Canned_Server server(Ok("VER. 1.900"));
    Point_At(server);
    Version_Check check;
    QObject timer_side, button_side;
    std::optional<bool> first, second;
    check.Check(0, Query_URL, &timer_side, [&](bool newer) { first = newer; });
    // No event loop has run since the first call, so its query is still open and the second call
    // has to join it.
    EXPECT_TRUE(check.Busy());
    check.Check(0, Query_URL, &button_side, [&](bool newer) { second = newer; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return first && second; }, 5000));
    EXPECT_EQ(first, true);
    EXPECT_EQ(second, true);
    EXPECT_EQ(server.Requests.size(), 1);

    // The next one asks again, and keeps no cookie the site set.
    server.Reply = Http("200 OK", "VER. 1.805", "Set-Cookie: id=1; Path=/\r\n");
    // Two checks are needed: the first receives the cookie, and the second would send it back if
    // it had been kept.
    EXPECT_EQ(Check_Once(check, 0), false);
    EXPECT_EQ(Check_Once(check, 0), false);
    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_FALSE(server.Requests[2].contains("Cookie:"));
}

TEST_F(Version_Check_Test, GoneCallersAreNotCalledAndEmptyCodesSendNothing)
{
    Canned_Server server(Ok("VER. 1.900"));
    Point_At(server);
    Version_Check check;
    bool called = false;
    {
        QObject gone;
        // The caller is destroyed at the end of this block while its query is still running.
        check.Check(0, Query_URL, &gone, [&](bool) { called = true; });
    }
    // This check joins the query the gone caller started, which is why the count at the end of the
    // test is 1.
    EXPECT_EQ(Check_Once(check, 0), true);
    EXPECT_FALSE(called);

    for (int type : {2016, 3000}) {
        std::optional<bool> answer;
        QObject context;
        // No event loop runs before the answer is compared, so the callback has to be called from
        // within Check itself.
        check.Check(type, Query_URL, &context, [&](bool newer) { answer = newer; });
        EXPECT_EQ(answer, false);  // at once
    }
    EXPECT_EQ(server.Requests.size(), 1);
}
