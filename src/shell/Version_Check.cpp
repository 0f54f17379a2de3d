/*
 * Asks a web server for the newest version of an edition and tells the callers whether it is
 * higher than this build's own. The product type picks a table row, whose code goes into the query
 * and whose version into the comparison. Check starts a query or joins the running one, Read_Body
 * collects the reply up to a size limit, and Finish judges it and calls the waiters. A time-out,
 * an oversized reply or an error also ends in Finish and counts as not newer.
 */
#include "shell/Version_Check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <iterator>

namespace {
// The compared version is this check's own; for 20 it differs from the
// version written into project files.
constexpr Version_Row Rows[] = {
    {0, "CF94211", "1.805", "GW94211"},
    {1, "CF94105", "1.614", "GW94105"},
    {2, "CF94212", "1.301", "GW94212"},
    {3, "CF94213", "1.703", "GW94213"},
    {4, "CF94214", "1.104", "GW94214"},
    {6, "CF94216", "1.204", "GW94216"},
    {7, "CF94217", "1.201", "GW94217"},
    {8, "CF94218", "1.002", "GW94218"},
    {9, "CF94219", "1.305", "GW94219"},
    {10, "CF94220", "1.000", "GW94220"},
    {11, "CF94221", "1.001", "GW94221"},
    {12, "CF94222", "1.004", "GW94222"},
    {13, "CF94223", "1.000", "GW94223"},
    {14, "CF94224", "1.000", "GW94224"},
    {15, "CF94225", "1.000", "GW94225"},
    {16, "CF94302", "1.012", "GW94302"},
    {17, "CF94233", "1.303", "GW94233"},
    {18, "CF94210", "1.004", "GW94210"},
    {19, "CF94117", "1.207", "GW94117"},
    {20, "CFQBR001", "1.102", "GW94211"},
    {21, "CF94108", "1.007", "GW94108"},
    {1001, "CF94234", "1.102", "GW94234"},
    {1002, "CF94236", "1.001", "GW94236"},
    {1003, "CF94235", "1.001", "GW94235"},
    {2016, "", "", "GW94211"},
    {3000, "", "", "GW94211"},
};

constexpr char Accept[] = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
constexpr char User_Agent[] = "Mozilla/3.0 (compatible; Indy Library)";

// ASCII digits only: QChar::isDigit also takes digits of other scripts, for which Conv_Version's
// subtraction of '0' would give a wrong number.
bool Is_Digit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

const Version_Row* Find_Version_Row(int product_type)
{
    for (const Version_Row& r : Rows)
        if (r.Product_Type == product_type)
            return &r;
    return nullptr;
}

const Version_Row& Version_Row_For(int product_type)
{
    const Version_Row* r = Find_Version_Row(product_type);
    // The last row has an empty SW_Code, so an unlisted type such as 5 sends no query, and its
    // link leads to GW94211. A row added at the end would change this fallback.
    return r ? *r : Rows[std::size(Rows) - 1];
}

int Conv_Version(const QString& ver_str)
{
    const qsizetype blank = ver_str.indexOf(u' ');
    const QString v = (blank < 0 ? ver_str : ver_str.mid(blank + 1)).trimmed();
    // The fixed width makes the integers sort like the versions: "VER. 1.806" has its blank at
    // index 4, leaves "1.806" and gives 1000 + 800 + 0 + 6 = 1806. "1.10" is too short and gives
    // -1.
    if (v.size() != 5 || v[1] != u'.' || !Is_Digit(v[0]) || !Is_Digit(v[2]) || !Is_Digit(v[3]) || !Is_Digit(v[4]))
        return -1;
    return (v[0].unicode() - u'0') * 1000 + (v[2].unicode() - u'0') * 100 + (v[3].unicode() - u'0') * 10 +
           (v[4].unicode() - u'0');
}

bool Reply_Is_Newer(const QByteArray& body, const QString& local)
{
    const QString text = QString::fromLatin1(body).trimmed();
    const QString r = text.toUpper();
    if (r.isEmpty() || r == QStringLiteral("VER. 0.000"))
        return false;
    // "VER. d.ddd", or a bare version "d.ddd" (the whole text is the version
    // then); nothing else counts.
    if (!r.startsWith(QStringLiteral("VER. ")) && text.contains(u' '))
        return false;
    // -1 is ruled out on both sides, as an unreadable local version would otherwise be below every
    // readable remote one. "1.805" against "VER. 1.806" compares 1805 < 1806 and answers true;
    // equal versions answer false.
    const int mine = Conv_Version(local);
    const int remote = Conv_Version(text);
    return mine != -1 && remote != -1 && mine < remote;
}

QUrl Version_Query_Address(int product_type, const QString& query_url)
{
    return QUrl(query_url + QString::fromLatin1(Version_Row_For(product_type).SW_Code));
}

QString Update_Link_Text(int product_type, const QString& download_page_url, const QString& text)
{
    const QString target = download_page_url + u'#' + QString::fromLatin1(Version_Row_For(product_type).Device_Code);
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

Version_Check::Version_Check(QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent), Network(new QNetworkAccessManager(this)), Deadline(new QTimer(this))
{
    Network->setCookieJar(nullptr);
    Network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    Deadline->setSingleShot(true);
    Deadline->setInterval(timeout);
    // Aborting makes the reply emit finished with an error, so a time-out reaches the waiters
    // through Finish like other failures.
    connect(Deadline, &QTimer::timeout, this, [this] {
        if (Reply)
            Reply->abort();
    });
}

Version_Check::~Version_Check()
{
    if (Reply) {
        // Disconnected first, since abort emits finished and Finish would then run callbacks while
        // this object is being destroyed.
        Reply->disconnect(this);
        Reply->abort();
    }
}

void Version_Check::Set_Timeout(std::chrono::milliseconds timeout) { Deadline->setInterval(timeout); }

void Version_Check::Check(int product_type, const QString& query_url, QObject* context,
                          std::function<void(bool newer)> done)
{
    const Version_Row& row = Version_Row_For(product_type);
    if (!*row.SW_Code) {
        done(false);
        return;
    }
    Waiting.push_back({context, std::move(done)});
    if (Reply)
        return;

    QNetworkRequest request(Version_Query_Address(product_type, query_url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept", Accept);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(User_Agent));

    Local_Version = QString::fromLatin1(row.Version);
    Body.clear();
    Cut_Off = false;
    Reply = Network->get(request);
    // One byte above the limit, so that an oversized reply can be told from one of exactly 4096
    // bytes.
    Reply->setReadBufferSize(Max_Body_Bytes + 1);
    connect(Reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = Reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > Max_Body_Bytes) {
            // Set before abort, because Finish can run inside that call and reads the flag.
            Cut_Off = true;
            Reply->abort();
        }
    });
    connect(Reply, &QNetworkReply::readyRead, this, &Version_Check::Read_Body);
    connect(Reply, &QNetworkReply::finished, this, &Version_Check::Finish);
    Deadline->start();
}

void Version_Check::Read_Body()
{
    if (Cut_Off)
        return;
    Body += Reply->read(Max_Body_Bytes + 1 - Body.size());
    if (Body.size() > Max_Body_Bytes) {
        Cut_Off = true;
        Reply->abort();
    }
}

void Version_Check::Finish()
{
    Deadline->stop();
    QNetworkReply* reply = Reply;
    // Takes what arrived since the last readyRead. This may itself set Cut_Off, which is why the
    // flag is tested again below.
    if (!Cut_Off && reply->error() == QNetworkReply::NoError)
        Read_Body();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects are not followed, so a 302 arrives here without an error and fails the status
    // range.
    const bool answered = !Cut_Off && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const bool newer = answered && Reply_Is_Newer(Body, Local_Version);
    // Cleared before the callbacks run, so that a Check called from one of them starts a new query
    // instead of joining this one. The reply is deleted later because it is still emitting
    // finished.
    Reply = nullptr;
    Body.clear();
    reply->deleteLater();

    // A callback may start the next query; it then has its own waiters.
    std::vector<Waiter> waiting;
    waiting.swap(Waiting);
    for (Waiter& w : waiting)
        if (w.Context)
            w.Done(newer);
}
