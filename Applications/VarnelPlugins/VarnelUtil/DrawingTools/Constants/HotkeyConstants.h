#pragma once

#include <QString>

#include <string>

// The hotkey vocabulary shared by the hotkey helper, the hotkey manager and the widgets that carry
// hotkeys; every part that includes this header holds equal copies.
namespace Zantro::Varnel::HotkeyConstants {

// Contexts in which a hotkey applies (the "hotkeyContextTag" property of a widget).
static const QString CONTEXT_APPLICATION = QStringLiteral("application");
static const QString CONTEXT_WIDGET = QStringLiteral("widget");
static const QString CONTEXT_WINDOW = QStringLiteral("window");
// The connector id under which an applied hotkey is announced; receivers register
// "1OnHotkeyApplied(QString)".
static const QString HOTKEY_APPLIED_EVENT = QStringLiteral("HOTKEY_APPLIED_EVENT");
static const QString HOTKEY_TAG_PROPERTY = QStringLiteral("hotkeyTag");
static const QString HOTKEY_CONTEXT_TAG_PROPERTY = QStringLiteral("hotkeyContextTag");

// The hotkey configuration file and its keys.
static const std::string CONFIG_FILE_NAME = "Hotkeys.json";
static const std::string COMMON_FOLDER = "Common";
static const std::string KEY_HOTKEY_GROUPS = "HotkeyGroups";
static const std::string KEY_GROUP = "Group";
static const std::string KEY_PLUGINS = "Plugins";
static const std::string KEY_PLUGIN_NAME = "pluginName";
static const std::string KEY_SEQUENCES = "Sequences";
static const std::string KEY_NAME = "name";
static const std::string KEY_PRIMARY = "primary";
static const std::string KEY_SECONDARY = "secondary";
static const std::string KEY_EDITABLE = "editable";
static const std::string KEY_MAC = "mac";
// The default configuration, a resource of the library.
static const QString DEFAULT_CONFIG_PATH = QStringLiteral(":/") + QString::fromStdString(COMMON_FOLDER) +
                                           QStringLiteral("/configs/") + QString::fromStdString(CONFIG_FILE_NAME);

} // namespace Zantro::Varnel::HotkeyConstants
