/*
 * Picks the program that opens web links and starts it detached with the address as its argument.
 * Path asks the context callback anew on each call, so a changed setting takes effect at once;
 * Open checks the scheme before it looks for a browser. URLHandler only forwards to a shared
 * PreferredBrowser, which must not be null.
 */
#include "PreferredBrowser.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <glog/logging.h>

namespace Zantro::App::Internal {

namespace {

bool IsProgram(const QString& path)
{
    // A relative path would depend on the working directory, and isFile rules out folders, which
    // also carry the execute permission.
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isFile() && info.isExecutable();
}

} // namespace

void PreferredBrowser::SetContextCallback(std::function<PreferredBrowserContext()> callback)
{
    context_ = std::move(callback);
}

QString PreferredBrowser::Path() const
{
    if (context_) {
        const PreferredBrowserContext context = context_();
        for (const QString& candidate : {context.storedBrowser, context.installerBrowser}) {
            if (IsProgram(candidate))
                return candidate;
        }
    }
    // Empty when xdg-open is not in the search path either; Open then returns false without
    // starting anything.
    return QStandardPaths::findExecutable("xdg-open");
}

QString PreferredBrowser::UserAgent() const
{
    return QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)");
}

bool PreferredBrowser::Open(const QUrl& url) const
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https")) {
        LOG(ERROR) << "Refusing to open a link that is not a web address";
        return false;
    }
    const QString browser = Path();
    // The address is one argument of its own, so it can never become an option or a command.
    return !browser.isEmpty() && QProcess::startDetached(browser, {url.toString(QUrl::FullyEncoded)});
}

URLHandler::URLHandler(QObject* parent, std::shared_ptr<const PreferredBrowser> browser)
    : QObject(parent), browser_(std::move(browser))
{}

void URLHandler::OpenURLWithPreferredBrowser(const QUrl& url)
{
    browser_->Open(url);
}

} // namespace Zantro::App::Internal
