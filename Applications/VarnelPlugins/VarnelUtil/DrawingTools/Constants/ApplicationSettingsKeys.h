/*
 * Supplies the fixed texts by which settings are looked up and theme and language choices are
 * named; it holds no functions and nothing that changes at run time. The constants have internal
 * linkage, so each source file that includes them builds its own objects during its static
 * initialization. Compare them by text, not by address, and do not count on them in code that
 * another source file's initializers may call early.
 */
#pragma once

#include <string>

// Names under which the application keeps its persistent settings, its resource folders, the
// look-and-feel keys and the interface languages. Header-only: every deliverable that includes
// it holds equal copies.
namespace Zantro::Varnel::ApplicationSettingsKeys {

// Persistent settings.
static const std::string KEY_PATH = "Path";
static const std::string KEY_ARCHITECT_BITS = "ArchitectBits";
// The capitals differ from key to key: this one, "isConfirmed" and "sendStatistics" start in lower
// case, the rest of this group in upper case. A value saved under one text is not found under a
// changed one.
static const std::string KEY_AUTO_UPDATE = "autoUpdate";
static const std::string KEY_SU_AUTOMATICALLY_UPDATE = "SUAutomaticallyUpdate";
static const std::string KEY_BROKEN_PLUGINS = "BrokenPlugins";
static const std::string KEY_USER_EMAIL = "UserEmail";
static const std::string KEY_IS_REG_USER = "IsRegUser";
static const std::string KEY_IS_CONFIRMED = "isConfirmed";
static const std::string KEY_DATE_OF_FIRST_START = "DateOfFirstStart";
static const std::string KEY_HELPME_USER_EMAIL = "HelpmeUserEmail";
static const std::string KEY_BROWSER = "Browser";
static const std::string KEY_DATE_TIME = "DateTime";
static const std::string KEY_INSTALL_DATE_TIME = "InstallDateTime";
static const std::string KEY_PREFERRED_BROWSER = "PreferredBrowser";
static const std::string KEY_SEND_STATISTICS = "sendStatistics";
static const std::string KEY_SKIP_THIS_UPDATE = "SkipThisUpdate";
static const std::string KEY_USER_NAME = "UserName";

// Folders of the look-and-feel manager, and the mail name.
static const std::string FOLDER_LOCALES = "locales";
static const std::string FOLDER_RESOURCES = "resources";
static const std::string FOLDER_THEMES = "themes";
static const std::string NAME_MAIL = "Mail";

// Look and feel.
static const std::string KEY_LOCALE = "locale";
static const std::string KEY_THEME = "theme";
static const std::string UNKNOWN_LOCALE = "unknown";
static const std::string UNKNOWN_THEME = "unknown";
static const std::string THEME_DARK = "Dark";
// Equal to THEME_DARK, so the text "Dark" alone cannot tell a chosen theme from the default.
static const std::string THEME_DEFAULT = "Dark";
static const std::string THEME_LIGHT = "Light";

// Interface languages.
static const std::string LOCALE_PT_BR = "pt_BR";
// Each value is a lower-case language, an underscore and an upper-case region. Both parts count:
// "zh_CN" and "zh_TW" differ only in the region.
static const std::string LOCALE_NL_NL = "nl_NL";
static const std::string LOCALE_EN_US = "en_US";
static const std::string LOCALE_FR_FR = "fr_FR";
static const std::string LOCALE_DE_DE = "de_DE";
static const std::string LOCALE_IT_IT = "it_IT";
static const std::string LOCALE_JA_JP = "ja_JP";
static const std::string LOCALE_KO_KR = "ko_KR";
static const std::string LOCALE_PL_PL = "pl_PL";
static const std::string LOCALE_RU_RU = "ru_RU";
static const std::string LOCALE_ZH_CN = "zh_CN";
static const std::string LOCALE_ES_ES = "es_ES";
static const std::string LOCALE_ZH_TW = "zh_TW";
static const std::string LOCALE_TR_TR = "tr_TR";

} // namespace Zantro::Varnel::ApplicationSettingsKeys
