/*
 * Copies the contents of an INI file into a sorted map while the object is constructed, then
 * answers lookups from that map alone. The getters go through Impl::Find and convert the stored
 * variant on each call, so the same key can be read as text, number or switch. Text that does not
 * convert to the requested type gives the default, just as a missing key does.
 */
#include "ConfigFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

namespace Zantro::App {

struct ConfigFile::Impl
{
    std::map<std::string, QVariant> values;

    // Null means the key is missing, which differs from a key present with empty text. The pointer
    // stays valid because the map is not changed after construction.
    const QVariant* Find(const std::string& key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
};

ConfigFile::ConfigFile(const ioPath& file) : d(std::make_unique<Impl>())
{
    const QString path = QString::fromStdString(file.utf8string());
    const QFileInfo info(path);
    // QSettings reports no error for a file that does not exist and simply acts as empty, so this
    // check has to come first.
    if (!info.isFile() || !info.isReadable())
        throw OpenFileError() << TagDescription("Cannot open configuration file " + file.utf8string())
                              << TagFilename(file.utf8string());
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw OpenFileError() << TagDescription("Cannot read configuration file " + file.utf8string())
                              << TagFilename(file.utf8string());
    for (const QString& key : settings.allKeys())
        d->values.emplace(key.toStdString(), settings.value(key));
}

ConfigFile::~ConfigFile() = default;

bool ConfigFile::GetBoolValue(const std::string& key, bool defaultValue) const
{
    const QVariant* value = d->Find(key);
    if (!value)
        return defaultValue;
    // Case and surrounding blanks do not matter: " TRUE " reads as true. Any other word, such as
    // "abc", gives the default.
    const QString text = value->toString().trimmed().toLower();
    if (text == "true" || text == "1" || text == "yes")
        return true;
    if (text == "false" || text == "0" || text == "no")
        return false;
    return defaultValue;
}

bool ConfigFile::GetBoolValue(const std::string& key) const
{
    return GetBoolValue(key, false);
}

int ConfigFile::GetIntValue(const std::string& key, int defaultValue) const
{
    const QVariant* value = d->Find(key);
    bool ok = false;
    // Base 0 lets the prefix choose the base: "16" and "0x10" both give 16, while "010" is octal
    // and gives 8. With no value ok stays false, so the default is returned.
    const int result = value ? value->toString().trimmed().toInt(&ok, 0) : 0;
    return ok ? result : defaultValue;
}

int ConfigFile::GetIntValue(const std::string& key) const
{
    return GetIntValue(key, 0);
}

std::string ConfigFile::GetStringValue(const std::string& key, const std::string& defaultValue) const
{
    const QVariant* value = d->Find(key);
    if (!value)
        return defaultValue;
    // An unquoted comma reads as a list in INI files; the text is what was written.
    if (value->type() == QVariant::StringList)
        return value->toStringList().join(',').toStdString();
    return value->toString().toStdString();
}

std::string ConfigFile::GetStringValue(const std::string& key) const
{
    return GetStringValue(key, {});
}

bool ConfigFile::IsKeyExists(const std::string& key) const
{
    return d->Find(key) != nullptr;
}

std::vector<std::string> ConfigFile::GetAllKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(d->values.size());
    // The map is ordered by key, so the names come out sorted bytewise.
    for (const auto& entry : d->values)
        keys.push_back(entry.first);
    return keys;
}

} // namespace Zantro::App
