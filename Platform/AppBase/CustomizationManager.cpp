/*
 * Answers questions about an edition from a settings reader that the constructor picks once: the
 * INI file, or EmptyConfig when that file cannot be opened. Texts go through GetLocalizedString,
 * which tries the current locale's key before the plain one, while switches go through Flag and
 * use the plain key only. Most of these methods are generated from the lists in
 * CustomizationValues.h, with the method's name as the key. The locale is the only state that
 * changes after construction.
 */
#include "CustomizationManager.h"

#include "ConfigFile.h"

#include <QCoreApplication>
#include <QDir>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <mutex>

namespace Zantro::App {
namespace {

// What an edition without a readable settings file sees.
class EmptyConfig : public IConfigFile
{
public:
    bool GetBoolValue(const std::string&, bool defaultValue) const override { return defaultValue; }
    bool GetBoolValue(const std::string&) const override { return false; }
    int GetIntValue(const std::string&, int defaultValue) const override { return defaultValue; }
    int GetIntValue(const std::string&) const override { return 0; }
    std::string GetStringValue(const std::string&, const std::string& defaultValue) const override
    {
        return defaultValue;
    }
    std::string GetStringValue(const std::string&) const override { return {}; }
    bool IsKeyExists(const std::string&) const override { return false; }
    std::vector<std::string> GetAllKeys() const override { return {}; }
};

// A relative name is joined to the program's folder, not the working directory. Without a
// QCoreApplication instance that folder is unknown, so the name is returned unchanged and the
// working directory decides.
ioPath Resolve(const ioPath& file)
{
    const QString path = QString::fromStdString(file.utf8string());
    if (QDir::isAbsolutePath(path) || !QCoreApplication::instance())
        return file;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path).toStdString();
}

// The result is not null, so callers can use the reader without checking. Only OpenFileError leads
// to the defaults; other exceptions leave the constructor.
std::unique_ptr<IConfigFile> Open(const ioPath& file)
{
    try {
        return std::make_unique<ConfigFile>(Resolve(file));
    } catch (const ConfigFile::OpenFileError& e) {
        LOG(ERROR) << "Edition settings are not available, using defaults: " << GetDescription(e);
        return std::make_unique<EmptyConfig>();
    }
}

} // namespace

struct CustomizationManager::Impl
{
    std::unique_ptr<IConfigFile> reader;
    // Guards locale only. The reader is set in the constructor and not replaced, so it is used
    // without the lock.
    mutable std::mutex mutex;
    std::string locale;
};

CustomizationManager::CustomizationManager(const ioPath& customSettingsFile) : d(std::make_unique<Impl>())
{
    d->reader = Open(customSettingsFile);
}

CustomizationManager::~CustomizationManager() = default;

void CustomizationManager::SetCurrentLocale(const std::string& locale)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->locale = locale;
}

std::string CustomizationManager::GetCurrentLocale() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->locale;
}

// The reference is valid only as long as this manager lives.
const IConfigFile& CustomizationManager::GetReader() const
{
    return *d->reader;
}

void CustomizationManager::UpdateControls(QObject*) const {}

std::string CustomizationManager::GetLocalizedString(const std::string& key, const std::string& fallback) const
{
    // Works on a copy, so the lock is not held during the lookups and one call uses the same
    // locale throughout.
    const std::string locale = GetCurrentLocale();
    // With "ru_RU" current, GetProductName is first sought as "ru_RU/GetProductName". The test is
    // for the key's presence, so a variant with empty text still wins over the plain key.
    if (!locale.empty() && d->reader->IsKeyExists(locale + "/" + key))
        return d->reader->GetStringValue(locale + "/" + key);
    return d->reader->GetStringValue(key, fallback);
}

bool CustomizationManager::Flag(const char* key) const
{
    return d->reader->GetBoolValue(key, false);
}

// #name turns the method's name into the key, so GetProductName() reads the key "GetProductName".
#define ZANTRO_DEFINE_TEXT(name)                                                                                       \
    std::string CustomizationManager::name()                                                                           \
    {                                                                                                                  \
        return GetLocalizedString(#name);                                                                              \
    }
#define ZANTRO_DEFINE_SWITCH(name)                                                                                     \
    bool CustomizationManager::name() const                                                                            \
    {                                                                                                                  \
        return Flag(#name);                                                                                            \
    }
// Defines the methods that the header declares from the same two lists. The helper macros are
// dropped right after, as nothing else needs them.
ZANTRO_CUSTOMIZATION_TEXTS(ZANTRO_DEFINE_TEXT)
ZANTRO_CUSTOMIZATION_SWITCHES(ZANTRO_DEFINE_SWITCH)
#undef ZANTRO_DEFINE_TEXT
#undef ZANTRO_DEFINE_SWITCH

std::string CustomizationManager::GetProductNonLocalizedName()
{
    // Bypasses GetLocalizedString, so a variant in a locale's group has no effect here.
    return d->reader->GetStringValue("GetProductNonLocalizedName");
}

Core::Version CustomizationManager::GetProductVersion()
{
    return Core::Util::VersionFromString(d->reader->GetStringValue("GetProductVersion"), ".");
}

ICustomizationManager::Store CustomizationManager::GetStoreType()
{
    // A missing key or text that is not a number gives NoStore; "1" gives AppStore.
    return static_cast<Store>(d->reader->GetIntValue("GetStoreType", NoStore));
}

} // namespace Zantro::App
