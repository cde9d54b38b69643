/*
 * Fetches a catalogue of configuration files and then each file it names, and answers where a file
 * lies on disk. Start downloads the catalogue, ReadCatalogue turns its entries into resources and
 * starts them, and each success runs the listeners registered for that name. The state is one
 * shared object that lives between a manager's constructor and destructor, so the free functions
 * cope with its absence. A single mutex guards it and is not recursive. Callbacks and downloads
 * are therefore started after it is released.
 */
#include "ConfigProvider.h"

#include "DownloadableResource.h"
#include "ResourceParser.h"

#include <ConfStore/BaseConfig.h>
#include <PathTools/PathTools.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <glog/logging.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Zantro::Varnel {

namespace {

const QString CATALOGUE_NAME = "list";
const QString EXTENSION = "json";
const QString FOLDER = "configs";

// The GUI thread owns the resources; the lookups, which the validator's worker also makes, read
// only what is kept here under the lock.
struct ConfigProviderImpl
{
    DownloadableResource catalogue;
    // The resources are held by pointer, so the raw pointers captured in callbacks stay valid as
    // the container grows.
    std::deque<std::pair<QString, std::unique_ptr<DownloadableResource>>> entries;
    // Listeners stay registered after a call, so a later successful fetch of the same name calls
    // them again.
    std::vector<std::pair<QString, std::function<void()>>> listeners;
    std::vector<std::pair<QString, std::pair<std::string, std::string>>> additionalPaths;
    QString cataloguePath;
    // Set by the first catalogue that is read. Later reads return early, so the entries are built
    // once.
    bool catalogueRead = false;
    // The file of each entry while it is Downloaded, else "".
    std::map<QString, QString> entryPaths;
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

// Copies the matching listeners under the lock and calls them after releasing it. A listener that
// asks for its path through GetConfigPath would otherwise block on the same mutex.
void OnEntryFetched(const QString& name)
{
    std::vector<std::function<void()>> callbacks;
    {
        const std::lock_guard<std::mutex> lock(StateMutex());
        if (!instance)
            return;
        for (const auto& [id, listener] : instance->listeners)
            if (id == name)
                callbacks.push_back(listener);
    }
    for (const auto& callback : callbacks)
        callback();
}

// Parses without the lock, builds the entries under it, and starts the downloads after it is
// released.
void ReadCatalogue(const QString& path)
{
    std::vector<QString> names;
    QSet<QString> seen;
    ResourceParser parser([&](const PictureUtil::ConstSerializerCollectionPtr& items) {
        ForEachResourceItem(items, [&](const PictureUtil::ISerializer& item) {
            const QString name = QString::fromStdString(item.GetString("name", {}));
            if (!IsPlainResourceName(name))
                LOG(WARNING) << "Catalogue entry with an unsafe name skipped: \"" << name.toStdString() << "\"";
            else if (name == CATALOGUE_NAME)
                LOG(WARNING) << "Catalogue entry named like the catalogue itself skipped";
            else if (!seen.contains(name)) {
                // The first of several equal names wins: a, b, a gives a, b.
                seen.insert(name);
                names.push_back(name);
            }
        });
    });
    try {
        // An exception is logged and goes no further. Names collected before it are still used.
        ConfStore::BaseConfig().Parse(parser, {}, path.toStdString(), true);
    } catch (...) {
        LOG(WARNING) << "Cannot parse list.json config";
    }

    std::vector<DownloadableResource*> started;
    {
        const std::lock_guard<std::mutex> lock(StateMutex());
        if (!instance || instance->catalogueRead)
            return;
        instance->catalogueRead = true;
        instance->cataloguePath = path;
        for (const QString& name : names) {
            auto resource = std::make_unique<DownloadableResource>();
            resource->Init(name, EXTENSION, FOLDER);
            DownloadableResource* raw = resource.get();
            resource->SetStatusCallback([raw, name](const DownloadInfo&) {
                // The path is read before the lock is taken, so no call into the resource is made
                // while holding it.
                const QString file = raw->GetFilePath();
                const std::lock_guard<std::mutex> lock(StateMutex());
                if (instance)
                    instance->entryPaths[name] = file;
            });
            resource->SetDownloadHandler([name](bool success, const IDownloadableResourceInfo&) {
                if (success)
                    OnEntryFetched(name);
            });
            // An empty path marks an entry that is known but not downloaded.
            instance->entryPaths.emplace(name, QString());
            started.push_back(raw);
            instance->entries.emplace_back(name, std::move(resource));
        }
    }
    // Outside the lock, because the status callback and the listeners take the same mutex.
    for (DownloadableResource* resource : started)
        resource->StartDownload(false);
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
    // The pointer is swapped out under the lock, so later lookups find null instead of an object
    // being destroyed.
    ConfigProviderImpl* gone = nullptr;
    {
        const std::lock_guard<std::mutex> lock(StateMutex());
        std::swap(gone, instance);
    }
    // Outside the lock: destroying a resource may withdraw its validation request.
    delete gone;
}

ConfigProviderManager& ConfigProviderManager::operator=(const ConfigProviderManager&)
{
    return *this;
}

void ConfigProviderManager::Start()
{
    QDir().mkpath(ConfigFolder());
    DownloadableResource* catalogue = nullptr;
    {
        const std::lock_guard<std::mutex> lock(StateMutex());
        if (!instance)
            return;
        catalogue = &instance->catalogue;
    }
    // The resource is named and given its handler before the download starts, so the result finds
    // a receiver.
    catalogue->Init(CATALOGUE_NAME, EXTENSION, FOLDER);
    catalogue->SetDownloadHandler([](bool success, const IDownloadableResourceInfo& info) {
        if (success)
            ReadCatalogue(info.GetFilePath());
    });
    catalogue->StartDownload(true);
}

// Until the catalogue has yielded entries, this looks for a file already on disk. Afterwards the
// entries alone decide. The id "configs" stands for the catalogue and maps to list.json. The
// second parameter is ignored.
QString GetConfigPath(const QString& id, bool)
{
    const std::lock_guard<std::mutex> lock(StateMutex());
    const bool withEntries = instance && !instance->entries.empty();
    if (!withEntries) {
        const QString path = ConfigFolder() + "/" + (id == FOLDER ? CATALOGUE_NAME : id) + "." + EXTENSION;
        if (id == FOLDER && instance && !instance->cataloguePath.isEmpty())
            return instance->cataloguePath;
        return QFileInfo(path).isFile() ? path : QString();
    }
    if (id == FOLDER)
        return instance->cataloguePath.isEmpty() ? ConfigFolder() + "/" + CATALOGUE_NAME + "." + EXTENSION
                                                 : instance->cataloguePath;
    // An unknown id and one not yet downloaded both give an empty string.
    const auto found = instance->entryPaths.find(id);
    return found == instance->entryPaths.end() ? QString() : found->second;
}

void RegisterConfigListener(const QString& id, std::function<void()>&& listener)
{
    // If the file is there, the listener runs at once in the caller's thread and is not stored.
    // GetConfigPath locks the mutex itself, so this check must come before the lock below.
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
    // Additions are appended, so the first location registered for an id wins over later ones.
    for (const auto& [entry, location] : instance->additionalPaths)
        if (entry == id)
            return location;
    return {};
}

} // namespace Zantro::Varnel
