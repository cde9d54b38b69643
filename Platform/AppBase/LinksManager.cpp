/*
 * Resolves a link key to its name, the name to an address in the edition's settings, and passes
 * the address to an opener. Both OpenUrl overloads end in the one taking text, so the address
 * check there covers them both. The locale is asked for on each lookup, so a language change takes
 * effect with the next call.
 */
#include "LinksManager.h"

#include "IConfigFile.h"
#include "ICustomizationManager.h"

#include <ZQtUtil/WebAddress.h>

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <glog/logging.h>

#include <stdexcept>

namespace Zantro::App {

struct LinksManager::Impl
{
    std::shared_ptr<ICustomizationManager> edition;
    KeyNames keyNames;
    LocaleSource currentLocale;
    Opener opener;
};

LinksManager::LinksManager(std::shared_ptr<ICustomizationManager> edition, KeyNames keyNames,
                           LocaleSource currentLocale, Opener opener)
    : d(std::make_unique<Impl>())
{
    if (!edition || !currentLocale)
        throw std::invalid_argument("LinksManager needs the edition's customization and the current locale");
    d->edition = std::move(edition);
    d->keyNames = std::move(keyNames);
    d->currentLocale = std::move(currentLocale);
    // An empty std::function counts as false, so leaving the opener out selects the desktop's
    // handler.
    d->opener = opener ? std::move(opener) : Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

LinksManager::~LinksManager() = default;

QString LinksManager::GetUrl(URLKeys key) const
{
    // URLKeys is declared without its enumerators, so names are found by number. A number without
    // a name gives an empty address.
    const auto found = d->keyNames.find(static_cast<int>(key));
    if (found == d->keyNames.end())
        return {};
    return GetUrl(QString::fromStdString(found->second));
}

QString LinksManager::GetUrl(const QString& keyName) const
{
    if (keyName.isEmpty())
        return {};
    const IConfigFile& table = d->edition->GetReader();
    const std::string name = keyName.toStdString();
    const std::string locale = d->currentLocale();
    // For "ru_RU" and "HELP_URL_menu" this tries "Urls/ru_RU/HELP_URL_menu", then falls back to
    // "Urls/HELP_URL_menu".
    if (!locale.empty() && table.IsKeyExists("Urls/" + locale + "/" + name))
        return QString::fromStdString(table.GetStringValue("Urls/" + locale + "/" + name));
    return QString::fromStdString(table.GetStringValue("Urls/" + name));
}

bool LinksManager::OpenUrl(URLKeys key) const
{
    return OpenUrl(GetUrl(key));
}

bool LinksManager::OpenUrl(const QString& address) const
{
    const QUrl url(address, QUrl::TolerantMode);
    // Must stay ahead of the opener, which does no checking of its own by default.
    if (!Util::IsWebOrMailAddress(url)) {
        LOG(ERROR) << "Refusing to open \"" << address.toStdString() << "\": not a web or mail address";
        return false;
    }
    return d->opener(url);
}

} // namespace Zantro::App
