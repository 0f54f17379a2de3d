#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The new-version check: the maker's site answers the software code of the
// running edition with the newest version it knows, "VER. 1.806". Every
// failure counts as no newer version and is not reported.

// What the check sends and compares per product type.
struct Version_Row {
    int Product_Type;
    const char* SW_Code;  // sent with the query; empty: never asked
    const char* Version;  // this build's version, "1.805"
    const char* Device_Code;  // anchor of the download link
};

// The row of a listed product type, nullptr otherwise.
const Version_Row* Find_Version_Row(int product_type);
// The row of the product type; a type not listed takes the last row.
const Version_Row& Version_Row_For(int product_type);

// The version number of a version text: the part after the first blank (the
// whole text without one), trimmed, read as a digit, a point and three
// digits: "VER. 1.806" gives 1806, "1.805" 1805. Anything else gives -1.
int Conv_Version(const QString& ver_str);

// Whether a reply body names a version newer than local ("1.805"). Only a
// body "VER. d.ddd" (blanks and line breaks around it, the prefix in any
// case) names a version; "VER. 0.000" names none.
bool Reply_Is_Newer(const QByteArray& body, const QString& local);

// The query address of the product type: the query address of the site
// (Web_Addresses::Version_Query) followed by the software code.
QUrl Version_Query_Address(int product_type, const QString& query_url);

// The link label's caption: an anchor to the product type's device on the
// download page (Web_Addresses::Download_Page) around text.
QString Update_Link_Text(int product_type, const QString& download_page_url, const QString& text);

// Asks the maker's site, one query at a time, on the thread it lives on.
// The reply is awaited without blocking: the result comes through the
// callback when the reply, a failure or the time-out ends the query.
class Version_Check : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Default_Timeout{10000};
    // A reply longer than this is no version: it is cut off unread.
    static constexpr qint64 Max_Body_Bytes = 4096;

    explicit Version_Check(QObject* parent = nullptr, std::chrono::milliseconds timeout = Default_Timeout);
    ~Version_Check() override;

    // Whether the product type's reply, asked for at query_url (see
    // Version_Query_Address), names a newer version than this build's; done
    // runs once with the answer, unless context is gone by then. While a
    // query runs, a further call waits for the same answer instead of sending
    // another. A type with no software code sends nothing and answers false
    // at once.
    void Check(int product_type, const QString& query_url, QObject* context, std::function<void(bool newer)> done);

    bool Busy() const { return Reply != nullptr; }
    // From the next query on.
    void Set_Timeout(std::chrono::milliseconds timeout);

private:
    struct Waiter {
        QPointer<QObject> Context;
        std::function<void(bool)> Done;
    };

    void Read_Body();
    void Finish();

    QNetworkAccessManager* Network = nullptr;
    QTimer* Deadline = nullptr;
    QNetworkReply* Reply = nullptr;
    QByteArray Body;
    bool Cut_Off = false;
    QString Local_Version;
    std::vector<Waiter> Waiting;
};
