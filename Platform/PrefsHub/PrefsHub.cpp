/*
 * Keeps typed settings in a QSettings store, reachable from several threads. The typed setters
 * convert their value and funnel into Impl::Set, which writes, syncs and copies the observer list
 * under the mutex, then calls the observers with the lock released. The typed getters take a
 * QVariant copy from Impl::Get and convert it outside the lock, falling back to the caller's
 * default when the value is absent or does not fit. Remove repeats the sequence of Set, and the
 * group queries hold the lock while they move the store's current group.
 */
#include "PrefsHub.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <mutex>

namespace Zantro::App {
namespace {

// The bytes are read as UTF-8. QSettings treats a slash as a group separator, so "Window/height"
// is the key "height" in the group "Window".
QString Key(const std::string& key)
{
    return QString::fromStdString(key);
}

std::vector<std::string> ToStrings(const QStringList& list)
{
    std::vector<std::string> result;
    result.reserve(static_cast<size_t>(list.size()));
    for (const QString& item : list)
        result.push_back(item.toStdString());
    return result;
}

// "HKEY_LOCAL_MACHINE\SOFTWARE\Org\Key" -> system scope, organization "Org", application "Key".
std::unique_ptr<QSettings> OpenRegistryPath(const QString& path)
{
    // Skipping empty parts makes doubled or trailing backslashes harmless to the split.
    QStringList parts = path.split('\\', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return nullptr;
    const QString root = parts.takeFirst().toUpper();
    QSettings::Scope scope;
    if (root == "HKEY_LOCAL_MACHINE")
        scope = QSettings::SystemScope;
    else if (root == "HKEY_CURRENT_USER")
        scope = QSettings::UserScope;
    else
        return nullptr;
    // SOFTWARE is dropped in any letter case and may be left out:
    // "HKEY_CURRENT_USER\Software\Zantro\Mail" and "HKEY_CURRENT_USER\Zantro\Mail" both leave
    // "Zantro" and "Mail".
    if (!parts.isEmpty() && parts.first().compare("SOFTWARE", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    // Reached with nothing left when the path was just the root and SOFTWARE, which names no
    // organization.
    if (parts.isEmpty())
        return nullptr;
    const QString organization = parts.takeFirst();
    // With one part left, it serves as both organization and application. Deeper keys are joined,
    // so "Org\A\B" gives the application "A/B".
    const QString application = parts.isEmpty() ? organization : parts.join('/');
    return std::make_unique<QSettings>(QSettings::IniFormat, scope, organization, application);
}

} // namespace

struct PrefsHub::Impl
{
    explicit Impl(std::unique_ptr<QSettings> store) : settings(std::move(store)) {}

    template <class Value>
    void Set(const std::string& key, const Value& value)
    {
        // Filled under the lock and walked after it, so an observer may register or unregister
        // from its callback without disturbing this loop. Such a change counts from the next
        // notification on.
        std::vector<ISettingsObserver*> toTell;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            settings->setValue(Key(key), value);
            // Writes the change to the file before anyone is told, rather than leaving it to
            // QSettings' own delayed write.
            settings->sync();
            toTell = observers;
        }
        // Observers are told after every set, even when the new value equals the old one. One that
        // sets a value from its callback starts a nested round.
        for (ISettingsObserver* observer : toTell)
            observer->OnSettingChanged(key);
    }

    // Yields an invalid QVariant for an absent key, which the typed getters turn into their
    // default.
    QVariant Get(const std::string& key) const
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        return settings->value(Key(key));
    }

    // Guards both the store and the observer list; mutable because const getters lock it too.
    mutable std::recursive_mutex mutex;
    std::unique_ptr<QSettings> settings;
    // Not owned. RegisterObserver keeps out nulls and duplicates, so Set and Remove call through
    // these pointers unchecked.
    std::vector<ISettingsObserver*> observers;
};

// QSettings takes the organization before the application, the reverse of this constructor's
// order.
PrefsHub::PrefsHub(const QString& application, const QString& organization)
    : d(std::make_unique<Impl>(
          std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application)))
{}

// The format counts only when the store is opened from the path itself; a store found through a
// registry path is always in INI format.
PrefsHub::PrefsHub(const QString& path, QSettings::Format format)
    : d(std::make_unique<Impl>(path.startsWith("HKEY_", Qt::CaseInsensitive) ? OpenRegistryPath(path) : nullptr))
{
    if (!d->settings)
        d->settings = std::make_unique<QSettings>(path, format);
}

// Defined here because unique_ptr can destroy Impl only where its type is complete.
PrefsHub::~PrefsHub() = default;

void PrefsHub::RegisterObserver(ISettingsObserver* observer)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    // Registering twice has no further effect, so an observer hears of each change once and one
    // UnregisterObserver call removes it.
    if (observer && std::find(d->observers.begin(), d->observers.end(), observer) == d->observers.end())
        d->observers.push_back(observer);
}

void PrefsHub::UnregisterObserver(ISettingsObserver* observer)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->observers.erase(std::remove(d->observers.begin(), d->observers.end(), observer), d->observers.end());
}

void PrefsHub::SetBool(const std::string& key, bool value)
{
    d->Set(key, value);
}

void PrefsHub::SetInt(const std::string& key, int value)
{
    d->Set(key, value);
}

void PrefsHub::SetString(const std::string& key, const std::string& value)
{
    d->Set(key, QString::fromStdString(value));
}

void PrefsHub::SetByteArray(const std::string& key, const ByteArray& value)
{
    // Stored as a QByteArray, which QSettings marks as such in the INI text. GetByteArray relies
    // on that mark to get the type back.
    d->Set(key, QByteArray(reinterpret_cast<const char*>(value.data()), static_cast<int>(value.size())));
}

void PrefsHub::SetInt64(const std::string& key, std::int64_t value)
{
    // std::int64_t may be long, for which QVariant has no constructor; qlonglong picks one without
    // ambiguity.
    d->Set(key, static_cast<qlonglong>(value));
}

void PrefsHub::SetDouble(const std::string& key, double value)
{
    d->Set(key, value);
}

bool PrefsHub::GetBool(const std::string& key, bool defaultValue) const
{
    // A value set by this process may still be a Bool, while one parsed from the file is text.
    // Trimming and lower-casing make " TRUE " count as true; "yes" or "2" matches neither pair and
    // gives the default.
    const QVariant value = d->Get(key);
    if (value.type() == QVariant::Bool)
        return value.toBool();
    // INI files hold text: accept what a person or an earlier version may have written.
    const QString text = value.toString().trimmed().toLower();
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return defaultValue;
}

int PrefsHub::GetInt(const std::string& key, int defaultValue) const
{
    bool ok = false;
    // ok is false for an absent key as well as for text such as "abc", so a stored 0 stays
    // distinct from no value.
    const int result = d->Get(key).toInt(&ok);
    return ok ? result : defaultValue;
}

std::string PrefsHub::GetString(const std::string& key, const std::string& defaultValue) const
{
    // Only an absent key gives the default at first; a stored empty string is valid and is
    // returned as it is. A line key=a,b arrives as the list "a", "b" and is joined back to "a,b".
    const QVariant value = d->Get(key);
    if (!value.isValid())
        return defaultValue;
    // An unquoted comma in a hand-edited INI file reads as a list.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(',').toStdString();
    if (!value.canConvert<QString>())
        return defaultValue;
    return value.toString().toStdString();
}

PrefsHub::ByteArray PrefsHub::GetByteArray(const std::string& key, const ByteArray& defaultValue) const
{
    const QVariant value = d->Get(key);
    // The type must match exactly: text written with SetString is not reinterpreted as bytes but
    // gives the default.
    if (value.type() != QVariant::ByteArray)
        return defaultValue;
    const QByteArray bytes = value.toByteArray();
    return ByteArray(bytes.begin(), bytes.end());
}

std::int64_t PrefsHub::GetInt64(const std::string& key, std::int64_t defaultValue) const
{
    bool ok = false;
    const qlonglong result = d->Get(key).toLongLong(&ok);
    return ok ? result : defaultValue;
}

double PrefsHub::GetDouble(const std::string& key, double defaultValue) const
{
    bool ok = false;
    const double result = d->Get(key).toDouble(&ok);
    return ok ? result : defaultValue;
}

bool PrefsHub::Contains(const std::string& key) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    return d->settings->contains(Key(key));
}

void PrefsHub::Remove(const std::string& key)
{
    std::vector<ISettingsObserver*> toTell;
    {
        std::lock_guard<std::recursive_mutex> lock(d->mutex);
        // QSettings also removes everything below the key: removing "Window" drops "Window/height"
        // too, yet observers get one call, with "Window".
        d->settings->remove(Key(key));
        d->settings->sync();
        toTell = d->observers;
    }
    for (ISettingsObserver* observer : toTell)
        observer->OnSettingChanged(key);
}

bool PrefsHub::ContainsGroup(const std::string& group) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    // beginGroup changes state that the whole store shares. The lock must last until endGroup, or
    // another thread's key would be looked up inside this group.
    d->settings->beginGroup(Key(group));
    // allKeys also looks into nested groups, so a group holding nothing but "Main/width" is found.
    const bool found = !d->settings->allKeys().isEmpty();
    d->settings->endGroup();
    return found;
}

std::vector<std::string> PrefsHub::GetGroupKeys(const std::string& group) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->settings->beginGroup(Key(group));
    // Direct keys only, named relative to the group: with "Window/Main/width" and "Window/height"
    // stored, "Window" gives just "height".
    const QStringList keys = d->settings->childKeys();
    d->settings->endGroup();
    return ToStrings(keys);
}

std::vector<std::string> PrefsHub::GetSubgroups(const std::string& group) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->settings->beginGroup(Key(group));
    const QStringList groups = d->settings->childGroups();
    d->settings->endGroup();
    return ToStrings(groups);
}

QString PrefsHub::FileName() const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    return d->settings->fileName();
}

} // namespace Zantro::App
