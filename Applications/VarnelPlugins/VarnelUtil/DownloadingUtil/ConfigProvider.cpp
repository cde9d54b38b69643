#include "ConfigProvider.h"

#include <PathTools/PathTools.h>

#include <QFileInfo>

#include <mutex>
#include <vector>

namespace Zantro::Varnel {

namespace {

const QString CATALOGUE_NAME = "list";
const QString EXTENSION = "json";
const QString FOLDER = "configs";

// The validator's worker reads the lookups while the GUI thread changes them: one lock guards all.
struct ConfigProviderImpl
{
    std::vector<std::pair<QString, std::function<void()>>> listeners;
    std::vector<std::pair<QString, std::pair<std::string, std::string>>> additionalPaths;
    QString cataloguePath;
};

std::mutex& StateMutex()
{
    static std::mutex mutex;
    return mutex;
}

ConfigProviderImpl* instance = nullptr;

QString ConfigFolder()
{
    return QString::fromStdString(
        PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
}

} // namespace

ConfigProviderManager::ConfigProviderManager()
{
    const std::lock_guard<std::mutex> lock(StateMutex());
    if (!instance)
        instance = new ConfigProviderImpl;
}

ConfigProviderManager::~ConfigProviderManager()
{
    const std::lock_guard<std::mutex> lock(StateMutex());
    delete instance;
    instance = nullptr;
}

ConfigProviderManager& ConfigProviderManager::operator=(const ConfigProviderManager&)
{
    return *this;
}

QString GetConfigPath(const QString& id, bool)
{
    const std::lock_guard<std::mutex> lock(StateMutex());
    if (id == FOLDER && instance && !instance->cataloguePath.isEmpty())
        return instance->cataloguePath;
    const QString path = ConfigFolder() + "/" + (id == FOLDER ? CATALOGUE_NAME : id) + "." + EXTENSION;
    return QFileInfo(path).isFile() ? path : QString();
}

void RegisterConfigListener(const QString& id, std::function<void()>&& listener)
{
    if (!GetConfigPath(id, false).isEmpty()) {
        listener();
        return;
    }
    const std::lock_guard<std::mutex> lock(StateMutex());
    if (instance)
        instance->listeners.emplace_back(id, std::move(listener));
}

void SetAdditionalConfigPath(const QString& id, const std::string& module, const std::string& file)
{
    const std::lock_guard<std::mutex> lock(StateMutex());
    if (instance)
        instance->additionalPaths.emplace_back(id, std::make_pair(module, file));
}

std::pair<std::string, std::string> GetAdditionalConfigPath(const QString& id)
{
    const std::lock_guard<std::mutex> lock(StateMutex());
    if (!instance)
        return {};
    for (const auto& [entry, location] : instance->additionalPaths)
        if (entry == id)
            return location;
    return {};
}

} // namespace Zantro::Varnel
