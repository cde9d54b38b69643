#pragma once

#include <AppBase/AppBaseExport.h>
#include <AppBase/ILinksManager.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QUrl;

namespace Zantro::App {

class ICustomizationManager;

// Turns link keys into the addresses the edition's custom settings list; no address is built in.
// The edition's settings file holds them in the group "Urls", a language's own addresses in the
// group "Urls/<locale>", which wins while that locale is current:
//   [Urls]        HELP_URL_menu=https://example.org/help
//   [Urls/ru_RU]  HELP_URL_menu=https://example.org/ru/help
// Only web and mail addresses (http, https, mailto) are ever opened.
class APPBASE_EXPORT LinksManager : public ILinksManager
{
public:
    // The name of every key, as the application's key table gives it.
    using KeyNames = std::map<int, std::string>;
    using LocaleSource = std::function<std::string()>;
    // Opens an address; the default hands it to the desktop's browser.
    using Opener = std::function<bool(const QUrl&)>;

    // Throws std::invalid_argument when the edition or the locale source is missing.
    LinksManager(std::shared_ptr<ICustomizationManager> edition, KeyNames keyNames, LocaleSource currentLocale,
                 Opener opener = {});
    ~LinksManager() override;

    QString GetUrl(URLKeys key) const override;
    QString GetUrl(const QString& keyName) const override;
    bool OpenUrl(URLKeys key) const override;
    bool OpenUrl(const QString& address) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
