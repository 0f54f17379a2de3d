/*
 * Hands an address to the installed opener or, when that is empty, to xdg-open, started detached
 * and only for a valid http or https URL.
 */
#include "platform/Open_Link.h"

#include <QProcess>
#include <QUrl>

namespace {
// The address goes to xdg-open as one argument: no shell sees it.
void Desktop_Open(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return;
    QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

// The one opener that Open_Link and Set_Link_Opener share, empty at first.
Link_Opener& Current()
{
    static Link_Opener opener;
    return opener;
}
}  // namespace

void Open_Link(const QString& address)
{
    if (Current())
        Current()(address);
    else
        Desktop_Open(address);
}

void Set_Link_Opener(Link_Opener opener) { Current() = std::move(opener); }
