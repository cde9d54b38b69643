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
    : impl_(std::make_unique<Impl>())
{
    if (!edition || !currentLocale)
        throw std::invalid_argument("LinksManager needs the edition's customization and the current locale");
    impl_->edition = std::move(edition);
    impl_->keyNames = std::move(keyNames);
    impl_->currentLocale = std::move(currentLocale);
    impl_->opener = opener ? std::move(opener) : Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

LinksManager::~LinksManager() = default;

QString LinksManager::GetUrl(URLKeys key) const
{
    const auto found = impl_->keyNames.find(static_cast<int>(key));
    if (found == impl_->keyNames.end())
        return {};
    return GetUrl(QString::fromStdString(found->second));
}

QString LinksManager::GetUrl(const QString& keyName) const
{
    if (keyName.isEmpty())
        return {};
    const IConfigFile& table = impl_->edition->GetReader();
    const std::string name = keyName.toStdString();
    const std::string locale = impl_->currentLocale();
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
    if (!Util::IsWebOrMailAddress(url)) {
        LOG(ERROR) << "Refusing to open \"" << address.toStdString() << "\": not a web or mail address";
        return false;
    }
    return impl_->opener(url);
}

} // namespace Zantro::App
