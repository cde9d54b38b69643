#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUrl;

namespace Zantro::App::Internal {

// The user's web browser: the one the product remembers or the installer recorded, else the
// desktop's default through xdg-open.
class PreferredBrowser
{
public:
    struct PreferredBrowserContext
    {
        QString locale;
        QString installerBrowser;
        QString storedBrowser;
    };

    void SetContextCallback(std::function<PreferredBrowserContext()> callback);
    QString Path() const;
    QString UserAgent() const;
    // Opens http and https addresses only.
    bool Open(const QUrl& url) const;

private:
    std::function<PreferredBrowserContext()> context_;
};

// Receives the http and https links of QDesktopServices and opens them in the preferred browser.
class URLHandler : public QObject
{
    Q_OBJECT

public:
    URLHandler(QObject* parent, std::shared_ptr<const PreferredBrowser> browser);

public slots:
    void OpenURLWithPreferredBrowser(const QUrl& url);

private:
    std::shared_ptr<const PreferredBrowser> browser_;
};

} // namespace Zantro::App::Internal
