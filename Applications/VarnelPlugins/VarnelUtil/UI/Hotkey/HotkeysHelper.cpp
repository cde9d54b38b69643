#include "HotkeysHelper.h"

#include "CustomHotkeyButtonHandler.h"
#include "HotkeyManager.h"

#include <VarnelUtil/DrawingTools/Constants/HotkeyConstants.h>
#include <VarnelUtil/Utils/PathUtils.h>

#include <AppTools/AbstractParser.h>
#include <ConfStore/BaseConfig.h>
#include <ConfStore/IParserConfigBase.h>
#include <CoreIface/JsonException.h>
#include <CoreIface/Logging.h>
#include <PictureUtilInt/ISerializer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Varnel {
namespace {

using namespace HotkeyConstants;

const std::string& ModuleKey = COMMON_FOLDER;
const std::string& DefaultFileName = CONFIG_FILE_NAME;
const char* const TranslationContext = "Zantro::Varnel::HotkeysHelper";
const int AllEditable = 6;
const int PrimaryEditable = 2;
const int SecondaryEditable = 4;

void ThrowMissingNodes()
{
    BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
}

// A user's key text must be one that Qt reads back to itself, but for case: anything else would
// become some other shortcut (garbage reads as ", ").
bool IsKeyText(const QString& text)
{
    return text.isEmpty() || QKeySequence::fromString(text, QKeySequence::PortableText)
                                     .toString(QKeySequence::PortableText)
                                     .compare(text, Qt::CaseInsensitive) == 0;
}

QString Portable(const KeySequence& sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// The default text of a sequence, in the user's language.
QString DefaultText(const std::string& text)
{
    const QString portable = Portable(KeySequence(QString::fromStdString(text)));
    return QCoreApplication::translate(TranslationContext, portable.toUtf8().constData());
}

bool TakenForPlugins(const PictureUtil::ConstSerializerPtr& entry, const std::vector<std::string>& pluginNames)
{
    if (!entry->HasKey(KEY_PLUGINS))
        return true;
    const PictureUtil::ConstSerializerCollectionPtr plugins = entry->GetCollection(KEY_PLUGINS);
    for (std::size_t i = 0; plugins && i < plugins->GetCount(); ++i) {
        const std::string name = plugins->GetItem(i)->GetString(KEY_PLUGIN_NAME, "");
        if (std::find(pluginNames.begin(), pluginNames.end(), name) != pluginNames.end())
            return true;
    }
    return false;
}

// The user's shortcuts take a few kilobytes; a file far beyond is no hotkey file and would
// take seconds and hundreds of megabytes to parse.
constexpr qint64 MAX_USER_FILE_BYTES = 1 << 20;

} // namespace

class HotkeysHelper::HotkeysHelperImpl : public ConfStore::IParserConfigBase
{
public:
    explicit HotkeysHelperImpl(const std::vector<std::string>& pluginNames) : pluginNames(pluginNames) {}

    // Returns whether a file was read.
    bool Load(const std::string& path, bool isDefault)
    {
        filePath = path;
        const QString file = isDefault ? DEFAULT_CONFIG_PATH : QString::fromStdString(path);
        if (!QFile::exists(file))
            return false;
        // Only a regular file is read (a FIFO or a device would block the open or never end); a
        // link is followed, as for the other settings files, and its target decides.
        const QFileInfo info(file);
        if (!isDefault && (!info.isFile() || info.size() > MAX_USER_FILE_BYTES)) {
            LOG(WARNING) << "The hotkey file " << path << " is not read: "
                         << (info.isFile() ? "it holds " + std::to_string(info.size()) + " bytes, more than the " +
                                                 std::to_string(MAX_USER_FILE_BYTES) + " a hotkey file may hold"
                                           : std::string("it is not a regular file"));
            return false;
        }
        try {
            return ConfStore::BaseConfig().Parse(*this, ModuleKey, path, true);
        } catch (const boost::exception& e) {
            if (isDefault)
                LOG(ERROR) << boost::diagnostic_information(e);
            else
                LOG(WARNING) << boost::diagnostic_information(e);
        } catch (const std::exception& e) {
            // Kept from leaving the constructor: a damaged file must not stop the editor starting.
            LOG_IF(ERROR, isDefault) << e.what();
            LOG_IF(WARNING, !isDefault) << e.what();
        }
        return false;
    }

    // Group by group into the table: a group that fails leaves the groups before it merged.
    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override
    {
        const bool isDefault = filePath == DefaultFileName;
        if (isDefault)
            groups.clear();
        if (!node->HasKey(KEY_HOTKEY_GROUPS))
            ThrowMissingNodes();
        const PictureUtil::ConstSerializerCollectionPtr groupNodes = node->GetCollection(KEY_HOTKEY_GROUPS);
        for (std::size_t g = 0; groupNodes && g < groupNodes->GetCount(); ++g) {
            const PictureUtil::ConstSerializerPtr group = groupNodes->GetItem(g);
            if (!group->HasKey(KEY_SEQUENCES))
                ThrowMissingNodes();
            const std::string name = group->GetString(KEY_GROUP, "");
            if (isDefault)
                ReadDefaultGroup(name, group->GetCollection(KEY_SEQUENCES));
            else if (!ReadUserGroup(name, group->GetCollection(KEY_SEQUENCES)))
                return;
        }
    }

    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        const PictureUtil::SerializerCollectionPtr groupNodes = node->CreateCollection(KEY_HOTKEY_GROUPS);
        for (const auto& [name, map] : groups) {
            const PictureUtil::SerializerPtr group = groupNodes->AddItem();
            group->SetString(KEY_GROUP, name);
            const PictureUtil::SerializerCollectionPtr entries = group->CreateCollection(KEY_SEQUENCES);
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                const PictureUtil::SerializerPtr entry = entries->AddItem();
                entry->SetString(KEY_NAME, it.key().toStdString());
                entry->SetString(KEY_PRIMARY, it->size() > 0 ? Portable(it->at(0)).toStdString() : std::string());
                entry->SetString(KEY_SECONDARY, it->size() > 1 ? Portable(it->at(1)).toStdString() : std::string());
            }
        }
    }

    static Groups::iterator FindGroup(Groups& table, const std::string& name)
    {
        return std::find_if(table.begin(), table.end(), [&](const auto& group) { return group.first == name; });
    }

    void ReadDefaultGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& entries)
    {
        HotkeyMap map;
        std::list<QString> order;
        for (std::size_t e = 0; entries && e < entries->GetCount(); ++e) {
            const PictureUtil::ConstSerializerPtr entry = entries->GetItem(e);
            if (!TakenForPlugins(entry, pluginNames))
                continue;
            const QString hotkey = QString::fromStdString(entry->GetString(KEY_NAME, ""));
            const QString primary = DefaultText(entry->GetString(KEY_PRIMARY, ""));
            const QString secondary = DefaultText(entry->GetString(KEY_SECONDARY, ""));
            QList<KeySequence>& sequences = map[hotkey];
            sequences.append(KeySequence(primary, primary));
            sequences.append(KeySequence(secondary, secondary));
            order.push_back(hotkey);
            const int editable = entry->Get<int>(KEY_EDITABLE, AllEditable);
            if (editable != AllEditable) {
                sequences[0].SetEditable((editable & PrimaryEditable) != 0);
                sequences[1].SetEditable((editable & SecondaryEditable) != 0);
            }
        }
        if (map.isEmpty())
            return;
        // A group named again replaces the earlier one, keeping its place and its order beside it.
        const auto existing = FindGroup(groups, name);
        if (existing == groups.end()) {
            groups.emplace_back(name, map);
            orders.push_back(order);
            return;
        }
        existing->second = map;
        orders[static_cast<std::size_t>(existing - groups.begin())] = order;
    }

    // Lays the user's entries over a copy of the group's map, which replaces the map once every
    // entry is read. False, with the group unchanged, at a hotkey or group the defaults do not
    // define: the rest of the file is not read.
    bool ReadUserGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& entries)
    {
        const auto group = FindGroup(groups, name);
        HotkeyMap map = group == groups.end() ? HotkeyMap() : group->second;
        for (std::size_t e = 0; entries && e < entries->GetCount(); ++e) {
            const PictureUtil::ConstSerializerPtr entry = entries->GetItem(e);
            if (!TakenForPlugins(entry, pluginNames))
                continue;
            const QString hotkey = QString::fromStdString(entry->GetString(KEY_NAME, ""));
            const auto found = map.find(hotkey);
            if (found == map.end())
                return false;
            const QString texts[] = {QString::fromStdString(entry->GetString(KEY_PRIMARY, "")),
                                     QString::fromStdString(entry->GetString(KEY_SECONDARY, ""))};
            for (int i = 0; i < 2; ++i) {
                if (!(*found)[i].Editable())
                    continue;
                if (IsKeyText(texts[i]))
                    (*found)[i] = KeySequence(texts[i]);
                else
                    LOG(WARNING) << "The hotkey \"" << hotkey.toStdString() << "\" keeps "
                                 << Portable((*found)[i]).toStdString() << ": \"" << texts[i].left(40).toStdString()
                                 << "\" is no key sequence";
            }
        }
        if (group != groups.end() && !map.isEmpty())
            group->second = std::move(map);
        return true;
    }

    Groups groups;
    std::vector<std::list<QString>> orders;
    std::vector<std::string> pluginNames;
    std::string filePath;
    // The table as the user's file holds it, after the last read or write of that file.
    Groups saved;
};

HotkeysHelper::HotkeysHelper(App::AbstractParser& parser, const std::vector<std::string>& pluginNames, QObject* parent)
    : d(std::make_unique<HotkeysHelperImpl>(pluginNames))
{
    d->Load(DefaultFileName, true);
    const QString userPath = UserHotkeysPath();
    if (d->Load(userPath.toStdString(), false))
        VLOG(Core::LOG_LIFECYCLE) << "User hotkeys applied from " << userPath.toStdString();
    d->saved = d->groups;
    auto* handler = new CustomHotkeyButtonHandler(parent);
    parser.addHandler(handler);
    HotkeyManager::get().addHandler(handler);
    updateHotkeys();
}

HotkeysHelper::~HotkeysHelper() = default;

HotkeysHelper::Groups& HotkeysHelper::hotkeysMap()
{
    return d->groups;
}

std::list<QString> HotkeysHelper::hotkeysOrder(unsigned index) const
{
    return d->orders.at(index);
}

void HotkeysHelper::saveHotkeys()
{
    // A table the user left as it was is not written: a cancelled editor changes no file.
    if (d->groups == d->saved)
        return;
    const QString path = UserHotkeysPath();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        LOG(ERROR) << "The hotkeys are not saved: " << path.toStdString() << " is not a regular file";
        return;
    }
    // The data folder may not exist yet, before anything else of the editor is saved there.
    if (!QDir().mkpath(info.absolutePath())) {
        LOG(ERROR) << "Can't create the folder of " << path.toStdString();
        return;
    }
    if (ConfStore::BaseConfig::Fill(*d, path.toStdString()))
        d->saved = d->groups;
}

void HotkeysHelper::updateHotkeys()
{
    HotkeyManager::Table merged;
    for (const auto& group : d->groups)
        for (auto it = group.second.cbegin(); it != group.second.cend(); ++it)
            merged[it.key()] = it.value();
    HotkeyManager::get().updateHotkeys(merged);
}

QString HotkeysHelper::UserHotkeysPath()
{
    return GetStandardWritablePath(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/UsersHotkeys.json");
}

} // namespace Zantro::Varnel
