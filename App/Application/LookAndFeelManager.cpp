/*
 * Finds the locales and themes installed below a root folder and switches the running application
 * between them. The constructor scans the folders once. SetLocale swaps the installed translators;
 * SetTheme registers the theme's resource files, merges their style sheets into one text, fills in
 * the variables and tells the observers, who can then fetch the text with GetUnitedStylesheet. The
 * locale has to be set before the theme, because the variables are read for the current language.
 */
#include "LookAndFeelManager.h"

#include "Application.h"
#include "ILookAndFeelObserver.h"
#include "IQssPreprocessor.h"

#include <CoreIface/EventHandlerList.h>
#include <CoreIface/Property.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>
#include <ZantroIO/DataStreams.h>
#include <ZantroIO/PropertySerializer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPixmapCache>
#include <QResource>
#include <QTextStream>
#include <QTranslator>

#include <glog/logging.h>

#include <exception>
#include <map>
#include <vector>

namespace Zantro::App {

namespace {

// Part of file names inside the theme resources, such as "fonts_win.qss", and a key in fonts.json,
// so it can change only together with those files.
const char* const PLATFORM = "win";
// Stands for "no choice made": GetDefaultLocale returns it when it has no answer, and
// ValidateLocale treats it like an empty name.
const char* const UNKNOWN_LOCALE = "unknown";
const char* const FALLBACK_LOCALE = "en_US";

QString ToQt(const ioPath& path)
{
    return Util::Utf8ToQString(path.utf8string());
}

QStringList SubfolderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

bool CanOpen(const QString& file)
{
    QFile probe(file);
    return probe.open(QIODevice::ReadOnly | QIODevice::Text);
}

// A file that cannot be opened reads as empty text, so a theme may leave out any of its style
// sheets.
QString ReadText(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(source.readAll());
}

// Numbers get at most six significant digits and no trailing zeros: 12.0 becomes "12". Null,
// arrays and objects become empty text, which still defines the variable.
QString JsonText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble());
    default:
        return {};
    }
}

// The hyphen counts as part of a name, so "@size-2" is looked up as a whole and not as "@size"
// followed by "-2".
bool IsVariableChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '-';
}

// Replaces each "@name" whose whole name is a variable, so that "@font" never eats into
// "@fontSize" and a value is never substituted a second time.
QString SubstituteVariables(const QString& text, const std::map<QString, QString>& variables)
{
    if (variables.empty())
        return text;
    QString result;
    result.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (text[i] != '@') {
            result += text[i++];
            continue;
        }
        // Takes the longest run of name characters. With only "@font" set to Arial, "@fontSize
        // @font;" becomes "@fontSize Arial;": the unknown name is copied as it stands, as is a
        // lone "@".
        int end = i + 1;
        while (end < text.size() && IsVariableChar(text[end]))
            ++end;
        const auto found = variables.find(text.mid(i, end - i));
        result += found != variables.end() ? found->second : text.mid(i, end - i);
        i = end;
    }
    return result;
}

} // namespace

struct LookAndFeelManager::Impl
{
    ioPath root;
    std::list<std::string> moduleNames;
    std::list<std::string> locales;
    std::string currentLocale;
    std::list<std::string> themes;
    std::string currentTheme;
    std::map<std::string, Core::Property> themeTitles;
    QString unitedStyleSheet;
    // Resource files registered for the current theme, each once, so that a switch removes them all.
    QStringList registeredResources;
    // Qt does not take ownership of an installed translator, so this list keeps the objects alive
    // while they are in use.
    std::list<std::shared_ptr<QTranslator>> translators;
    Core::EventHandlerList<ILookAndFeelObserver> observers;
    std::shared_ptr<IQssPreprocessor> preprocessor;

    // Qt keeps a registered file until it is unregistered: the theme's go with the manager.
    ~Impl() { UnregisterResources(); }

    void UnregisterResources()
    {
        for (const QString& file : registeredResources)
            QResource::unregisterResource(file);
        registeredResources.clear();
    }

    QString Folder(const char* kind, const std::string& name) const { return ToQt(root / "resources" / kind / name); }

    // Reads currentTheme, so SetTheme has to store the new name before calling this.
    QList<QFileInfo> FilteredResourceList() const
    {
        const QString folder = Folder("themes", currentTheme);
        if (!QFileInfo(folder).isDir()) {
            LOG(ERROR) << "The directory [" << Util::QStringToUtf8(folder) << "] doesn't exist!";
            return {};
        }
        return FilesOfModules(
            folder, [](const std::string& module) { return module + ".rcc"; }, "*.rcc");
    }

    // With module names given, the result follows their order and skips missing files; without
    // them, each file matching the pattern is taken in folder order. The order matters to
    // SetTheme, which appends style sheets in it. An entry named after a module may also be a
    // folder, so callers check isFile.
    template <class NameOf>
    QList<QFileInfo> FilesOfModules(const QString& folder, NameOf nameOf, const char* pattern) const
    {
        QList<QFileInfo> files;
        if (moduleNames.empty()) {
            for (const QFileInfo& info : QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Unsorted))
                files << info;
            return files;
        }
        for (const std::string& module : moduleNames) {
            const QFileInfo info(QDir(folder).filePath(Util::Utf8ToQString(nameOf(module))));
            if (info.exists())
                files << info;
        }
        return files;
    }

    void ClearCurrentTheme()
    {
        if (!currentTheme.empty()) {
            UnregisterResources();
            currentTheme.clear();
        }
        // Dropped even when no theme was set, so that images cached earlier are not shown in the
        // new theme.
        QPixmapCache::clear();
    }

    // Returns the requested locale if it is installed. Otherwise the user's interface languages
    // are tried, then the installer's language, then en_US. The last two are not checked against
    // the installed locales.
    std::string ValidateLocale(const std::string& locale, ILookAndFeelManager& self) const
    {
        if (!locale.empty() && locale != UNKNOWN_LOCALE &&
            std::find(locales.begin(), locales.end(), locale) != locales.end())
            return locale;

        std::vector<QString> candidates;
        for (const QString& language : QLocale().uiLanguages()) {
            QString name = QLocale(language).name();
            // Folds regional variants onto the translations offered: pt_PT becomes pt_BR, and
            // zh_HK becomes zh_TW. The zh_CN test must come before the general zh test, which
            // would otherwise turn it into zh_TW.
            if (name.startsWith("pt"))
                name = "pt_BR";
            else if (name.startsWith("zh_CN"))
                name = "zh_CN";
            else if (name.startsWith("zh"))
                name = "zh_TW";
            candidates.push_back(name);
        }
        std::string result = self.GetDefaultLocale();
        if (result.empty() || result == UNKNOWN_LOCALE)
            result = FALLBACK_LOCALE;
        // The languages form the outer loop, so the user's order of preference decides and not the
        // order of the locale folders.
        for (const QString& candidate : candidates) {
            const std::string prefix = Util::QStringToUtf8(candidate);
            for (const std::string& installed : locales) {
                if (installed.compare(0, prefix.size(), prefix) == 0)
                    return installed;
            }
        }
        return result;
    }

    void ReadVariables(const QString& file, std::map<QString, QString>& variables) const
    {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(source.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            LOG(ERROR) << "Theme variables " << Util::QStringToUtf8(file)
                       << " are damaged: " << Util::QStringToUtf8(error.errorString());
            return;
        }
        const QJsonObject top = document.object();
        // Goes from general to specific, and a later value replaces an earlier one. If a size is
        // 10 for all platforms and languages, 11 for the current language on all platforms and 12
        // for all languages on PLATFORM, the result is 12: the platform outweighs the language.
        // Missing sections read as empty objects.
        for (const char* platform : {"all_platforms", PLATFORM}) {
            const QJsonObject languages = top.value(platform).toObject();
            for (const QString& language : {QStringLiteral("all_languages"), Util::Utf8ToQString(currentLocale)}) {
                const QJsonObject values = languages.value(language).toObject();
                for (auto it = values.begin(); it != values.end(); ++it)
                    variables['@' + it.key()] = JsonText(it.value());
            }
        }
    }
};

// The folders are read only here, so a locale or theme added later is not seen by this object.
// Names keep the order in which the folder lists them, and the first theme kept serves as the
// default in SetTheme.
LookAndFeelManager::LookAndFeelManager(const ioPath& root, const std::string& titleFileName,
                                       const std::list<std::string>& moduleNames)
    : d(std::make_unique<Impl>())
{
    d->root = root;
    d->moduleNames = moduleNames;
    const QString resources = ToQt(root / "resources");
    for (const QString& folder : SubfolderNames(resources)) {
        if (folder == "locales") {
            for (const QString& locale : SubfolderNames(resources + "/locales"))
                d->locales.push_back(Util::QStringToUtf8(locale));
        } else if (folder == "themes") {
            for (const QString& theme : SubfolderNames(resources + "/themes")) {
                const std::string name = Util::QStringToUtf8(theme);
                const QString titleFile = ToQt(root / "resources" / "themes" / name / titleFileName);
                // A folder without a readable title file is not offered as a theme.
                if (!CanOpen(titleFile))
                    continue;
                // A damaged title file drops its theme, so that the default theme is used instead.
                Core::Property titles;
                try {
                    Core::PropertySerializer::Deserialize(
                        titles, Core::DataInputString::Create(Util::QStringToUtf8(ReadText(titleFile))), true);
                } catch (const std::exception& error) {
                    LOG(ERROR) << "The theme [" << name << "] is left out, its title file is damaged: " << error.what();
                    continue;
                }
                d->themes.push_back(name);
                d->themeTitles.emplace(name, std::move(titles));
            }
        }
    }
}

LookAndFeelManager::~LookAndFeelManager() = default;

void LookAndFeelManager::Initialize(const std::string& locale, const std::string& theme)
{
    // Must come first: SetTheme reads the style variables of the current locale.
    SetLocale(locale);
    SetTheme(theme);
}

// The reference points at live state and changes with the next SetLocale; copy it to keep the old
// value.
const std::string& LookAndFeelManager::GetCurrentLocale() const
{
    return d->currentLocale;
}

const std::list<std::string>& LookAndFeelManager::GetLocales() const
{
    return d->locales;
}

const std::list<std::string>& LookAndFeelManager::GetThemes() const
{
    return d->themes;
}

// An unknown name is no error: ValidateLocale picks a replacement. When that equals the current
// locale, nothing is reloaded and no observer is called.
void LookAndFeelManager::SetLocale(const std::string& locale)
{
    const std::string validated = d->ValidateLocale(locale, *this);
    if (validated == d->currentLocale)
        return;
    d->currentLocale = validated;
    for (const auto& translator : d->translators)
        QCoreApplication::removeTranslator(translator.get());
    d->translators.clear();

    const QString folder = d->Folder("locales", validated);
    // For the module "core" and the locale de_DE the file is "core_de_DE.qm". Qt searches the
    // translator installed last first, so a later module wins where two translate the same text.
    const auto files = d->FilesOfModules(
        folder, [&validated](const std::string& module) { return module + "_" + validated + ".qm"; }, "*.qm");
    for (const QFileInfo& file : files) {
        if (!file.isFile())
            continue;
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(file.absoluteFilePath(), QString(), QString(), QString())) {
            QCoreApplication::installTranslator(translator.get());
            d->translators.push_back(std::move(translator));
        }
    }
    // Sent last, so observers that fetch texts now already get the new translations.
    d->observers.Publish(&ILookAndFeelObserver::OnLocaleChanged, d->currentLocale);
}

// Setting the current theme again registers nothing twice but rebuilds the style sheet, which
// picks up the variables of a locale chosen since. An empty name unloads the current theme and
// returns without telling the observers.
void LookAndFeelManager::SetTheme(const std::string& requested)
{
    std::string theme = requested;
    const auto& themes = d->themes;
    // When no theme was found at all, the name is kept as given, and FilteredResourceList logs the
    // missing folder.
    if (!theme.empty() && !themes.empty() && std::find(themes.begin(), themes.end(), theme) == themes.end()) {
        LOG(WARNING) << "The theme [" << theme << "] is not installed, the default theme [" << themes.front()
                     << "] is used";
        theme = themes.front();
    }
    if (theme != d->currentTheme)
        d->ClearCurrentTheme();
    if (theme.empty())
        return;
    d->currentTheme = theme;

    ThemeDescription description;
    for (const QFileInfo& file : d->FilteredResourceList()) {
        if (!file.isFile())
            continue;
        if (!d->registeredResources.contains(file.absoluteFilePath()) &&
            QResource::registerResource(file.absoluteFilePath()))
            d->registeredResources << file.absoluteFilePath();
        // Registration comes first because these paths exist only inside the registered file:
        // "core.rcc" has to hold its sheets under ":/core".
        const std::string module = ":/" + Util::QStringToUtf8(file.baseName());
        description.styleSheets.push_back(module + "/style.qss");
        description.styleSheets.push_back(module + "/fonts_" + PLATFORM + ".qss");
        description.variableFiles.push_back(module + "/fonts.json");
        description.fontManifests.push_back(module + "/fonts.manifest");
    }
    // The product's sheets go last, so that their rules override equally specific ones of the
    // modules.
    description.styleSheets.push_back(":/productStyle.qss");
    description.styleSheets.push_back(std::string(":/productStyle_") + PLATFORM + ".qss");
    ApplyTheme(description);
    d->observers.Publish(&ILookAndFeelObserver::OnThemeChanged, d->currentTheme);
}

const std::string& LookAndFeelManager::GetCurrentTheme() const
{
    return d->currentTheme;
}

// Titles are stored per locale, so the result changes with SetLocale. A theme without a title in
// the current language is shown by its internal name.
std::string LookAndFeelManager::GetLocalizedThemeName(const std::string& theme) const
{
    const auto found = d->themeTitles.find(theme);
    if (found != d->themeTitles.end()) {
        if (const Core::Property* title = found->second.GetChild(d->currentLocale))
            return title->GetValue();
    }
    LOG(WARNING) << "No title found for theme [" << theme << "] on language [" << d->currentLocale << "]!";
    return theme;
}

// Variables of all modules are collected before any sheet is changed, so a sheet can use a
// variable that another module defines; for equal names the later file wins.
void LookAndFeelManager::ApplyTheme(const ThemeDescription& description)
{
    d->unitedStyleSheet.clear();
    std::map<QString, QString> variables;
    for (const std::string& file : description.variableFiles)
        d->ReadVariables(Util::Utf8ToQString(file), variables);

    for (const std::string& manifest : description.fontManifests) {
        QFile source(Util::Utf8ToQString(manifest));
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // The manifest is a list of font paths separated by white space, so a path cannot contain
        // a blank. White space at the end yields one empty token, which is skipped.
        QTextStream tokens(&source);
        while (!tokens.atEnd()) {
            QString font;
            tokens >> font;
            if (!font.isEmpty())
                Util::FontDatabase::addApplicationFont(font);
        }
    }
    // The line break keeps the end of one sheet apart from the start of the next.
    for (const std::string& sheet : description.styleSheets)
        d->unitedStyleSheet += ReadText(Util::Utf8ToQString(sheet)) + '\n';
    d->unitedStyleSheet = SubstituteVariables(d->unitedStyleSheet, variables);
    // Runs after the substitution, so the preprocessor sees final values and can still change the
    // text in place.
    if (d->preprocessor)
        d->preprocessor->Preprocess(d->unitedStyleSheet);
}

std::string LookAndFeelManager::GetUnitedStylesheet()
{
    return Util::QStringToUtf8(d->unitedStyleSheet);
}

// Needs the running Application and its customization manager; without them, or when the installer
// recorded no language, the answer is UNKNOWN_LOCALE, and ValidateLocale turns that into en_US.
std::string LookAndFeelManager::GetDefaultLocale()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application || !application->GetCustomizationManager())
        return UNKNOWN_LOCALE;
    const int code = application->GetInstallerSettings("")->GetInt("Language", 0);
    return code != 0 ? LocaleNameFromInstallerCode(static_cast<unsigned int>(code)) : UNKNOWN_LOCALE;
}

void LookAndFeelManager::RegisterObserver(ILookAndFeelObserver* observer)
{
    d->observers.RegisterEventHandler(observer);
}

void LookAndFeelManager::UnregisterObserver(ILookAndFeelObserver* observer)
{
    d->observers.UnregisterEventHandler(observer);
}

// Takes effect with the next SetTheme; a style sheet already built is not processed again.
void LookAndFeelManager::SetQssPreprocessor(const std::shared_ptr<IQssPreprocessor>& preprocessor)
{
    d->preprocessor = preprocessor;
}

// A code missing from the table gives en_US, not UNKNOWN_LOCALE: 1031 yields de_DE, 9999 yields
// en_US.
std::string LookAndFeelManager::LocaleNameFromInstallerCode(unsigned int code)
{
    static const std::map<unsigned int, std::string> table = {
        {1028, "zh_TW"}, {1031, "de_DE"}, {1034, "es_ES"}, {1036, "fr_FR"}, {1040, "it_IT"},
        {1041, "ja_JP"}, {1042, "ko_KR"}, {1043, "nl_NL"}, {1045, "pl_PL"}, {1046, "pt_BR"},
        {1049, "ru_RU"}, {1055, "tr_TR"}, {2052, "zh_CN"}, {2070, "pt_PT"},
    };
    const auto found = table.find(code);
    return found == table.end() ? FALLBACK_LOCALE : found->second;
}

} // namespace Zantro::App
