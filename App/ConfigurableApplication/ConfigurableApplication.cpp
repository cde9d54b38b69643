/*
 * Sets up an application around a customization, which supplies the ids its settings are stored
 * under. The constructor only reads the test options from the command line. InitializeServices
 * then builds the settings, the splash, the look and feel and the action parser, each step using
 * what the earlier ones stored in the application. The locale and theme in use are written back to
 * the product settings, so the next start finds them.
 */
#include "ConfigurableApplication.h"

#include "LookAndFeelActionHandler.h"

#include <AppBase/ICustomizationManager.h>
#include <AppBase/ILinksManager.h>
#include <AppTools/ActionParser.h>
#include <AppTools/ExternalStimulus.h>
#include <AppTools/HotkeyActionHandler.h>
#include <AppTools/LinksActionHandler.h>
#include <AppTools/PlatformActionHandler.h>
#include <Application/ILookAndFeelObserver.h>
#include <Application/LookAndFeelManager.h>
#include <PrefsHub/PrefsHub.h>
#include <Splash/ImageSplash.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/StyledPalette.h>

#include <QCommandLineParser>

namespace Zantro::App {
namespace {

const char* const SETTINGS_ORGANIZATION = "Zantro";
const char* const MAIL_SETTINGS = "Mail";
const char* const THEME_TITLE_FILE = "ThemeName";
const char* const DEFAULT_THEME = "Dark";
const char* const UNKNOWN_LOCALE = "unknown";
const char* const KEY_LOCALE = "locale";
const char* const KEY_THEME = "theme";
const char* const KEY_INSTALLER_LANGUAGE = "Language";

struct TestOptionRow
{
    int id;
    const char* name;
    const char* description;
    // Being non-empty, it also makes the option expect a value after its name.
    const char* valueName;
};

const TestOptionRow TEST_OPTIONS[] = {
    {ConfigurableApplication::TEST_CUSTOMIZATION_CONFIG, "test-customization-config",
     "Use test customization configuration", "path"},
};

std::shared_ptr<ISettingsManager> MakeSettings(const QString& application)
{
    return std::make_shared<PrefsHub>(application, QString::fromLatin1(SETTINGS_ORGANIZATION));
}

} // namespace

ConfigurableApplication::ConfigurableApplication(int& argc, char** argv) : Application(argc, argv)
{
    for (const TestOptionRow& row : TEST_OPTIONS)
        testOptions_.append(QCommandLineOption(QString::fromLatin1(row.name), QString::fromLatin1(row.description),
                                               QString::fromLatin1(row.valueName)));
    // Options of other parts of the program are not known here and must not stop the reading.
    QCommandLineParser parser;
    parser.addOptions(testOptions_);
    // parse() merely returns false for an unknown option, where process() would end the program.
    // The result is left unused on purpose, and known options are still read.
    parser.parse(QCoreApplication::arguments());
    // The options were appended in the order of TEST_OPTIONS, so index i means the same option in
    // both. The value is stored under the row's id, not under the index.
    for (int i = 0; i < testOptions_.size(); ++i) {
        if (parser.isSet(testOptions_[i]))
            testOptionValues_[TEST_OPTIONS[i].id] = parser.value(testOptions_[i]);
    }
}

ConfigurableApplication::~ConfigurableApplication() = default;

// An option that was not given and one given with an empty value both come back as an empty
// string.
QString ConfigurableApplication::GetTestOptionValue(int id) const
{
    const auto it = testOptionValues_.find(id);
    return it == testOptionValues_.end() ? QString() : it->second;
}

void ConfigurableApplication::OnStart()
{
    Application::OnStart();
}

QList<QCommandLineOption> ConfigurableApplication::GetAdditionalTestOptions() const
{
    return testOptions_;
}

void ConfigurableApplication::InitializeServices(std::shared_ptr<ICustomizationManager> customization,
                                                 const std::list<std::string>& translationModules,
                                                 const std::string& defaultTheme)
{
    // Has to come first, because the settings managers are named after ids of the customization.
    // The look and feel in turn needs the settings, and the action parser needs the look and feel.
    SetCustomizationManager(std::move(customization), true);
    SetExternalStimulusGateway(std::make_shared<ExternalStimulus::Gateway>());
    CreateSettingsManagers();
    CreateSplash();
    CreateLookAndFeel(translationModules, defaultTheme);
    CreateActionParser();
    InitializeTracking();
}

void ConfigurableApplication::CreateSettingsManagers()
{
    const std::shared_ptr<ICustomizationManager> customization = GetCustomizationManager();
    const QString applicationId = QString::fromStdString(customization->GetApplicationSettingsId());
    SetPrefsHub(MakeSettings(applicationId));
    const QString productId = QString::fromStdString(customization->GetProductSettingsId());
    // A manager of its own is made only for a product id that is set and differs from the
    // application's. Two managers for the same id would work on the same stored settings.
    if (!productId.isEmpty() && productId != applicationId)
        SetProductSettingsManager(MakeSettings(productId));
    SetMailSettingsManager(MakeSettings(QString::fromLatin1(MAIL_SETTINGS)));
}

void ConfigurableApplication::CreateSplash()
{
    SetSplash(std::make_shared<ImageSplash>());
}

void ConfigurableApplication::CreateLookAndFeel(const std::list<std::string>& translationModules,
                                                const std::string& defaultTheme)
{
    auto manager = std::make_shared<LookAndFeelManager>(GetPathToResources(), THEME_TITLE_FILE, translationModules);
    const std::shared_ptr<ISettingsManager> settings = GetProductSettingsManager();

    // The locale is chosen from the weakest source to the strongest: "unknown", then the
    // installer's language, then the stored setting. With installer code 1049 and nothing stored
    // the result is ru_RU, and with de_DE stored it is de_DE.
    std::string locale = UNKNOWN_LOCALE;
    if (const int code = GetInstallerSettings(std::string())->GetInt(KEY_INSTALLER_LANGUAGE, 0); code != 0)
        locale = LookAndFeelManager::LocaleNameFromInstallerCode(code);
    locale = settings->GetString(KEY_LOCALE, locale);

    // A theme passed by the caller wins over the stored one and, as it is saved below, also
    // replaces it in the settings.
    std::string theme = defaultTheme.empty() ? settings->GetString(KEY_THEME, DEFAULT_THEME) : defaultTheme;
    const std::list<std::string>& themes = manager->GetThemes();
    // A theme that is not installed gives way to the first one found. If none is found at all, the
    // name stays as it is.
    if (!themes.empty() && std::find(themes.begin(), themes.end(), theme) == themes.end())
        theme = themes.front();

    manager->Initialize(locale, theme);
    SetLookAndFeel(manager);
    const std::shared_ptr<ICustomizationManager> customization = GetCustomizationManager();
    // The customization is registered as observer only after Initialize, so it has to be told the
    // starting locale directly.
    customization->SetCurrentLocale(manager->GetCurrentLocale());
    // Later switches reach it this way only if it also implements the observer interface. The
    // manager is given a plain pointer.
    if (auto* observer = dynamic_cast<ILookAndFeelObserver*>(customization.get()))
        manager->RegisterObserver(observer);
    settings->SetString(KEY_THEME, theme);
    // The manager's locale is stored, not the requested one, as the two may differ when the
    // requested one is not installed.
    settings->SetString(KEY_LOCALE, manager->GetCurrentLocale());

    setStyleSheet(Util::Utf8ToQString(manager->GetUnitedStylesheet()));
    Util::StyledPalette styled;
    // Polishing applies the application's style sheet to this widget, so it must follow
    // setStyleSheet and come before the palette is read.
    styled.ensurePolished();
    QPalette palette = QGuiApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Light, QBrush(Qt::transparent, Qt::SolidPattern));
    setPalette(palette);
}

void ConfigurableApplication::CreateActionParser()
{
    actionParser_ = new ActionParser(this);
    // The parser does not own its handlers; it keeps them alive as their parent.
    actionParser_->addHandler(new PlatformActionHandler(actionParser_));

    auto* lookAndFeel = new LookAndFeelActionHandler(GetLookAndFeel(), actionParser_);
    // The connection is direct, so the customization and the stored setting are both up to date
    // when the emitting call returns. It ends with the handler, which is its context object.
    connect(
        lookAndFeel, &LookAndFeelActionHandler::localeChanged, lookAndFeel,
        [this](const std::string& locale) {
            GetCustomizationManager()->SetCurrentLocale(locale);
            GetProductSettingsManager()->SetString(KEY_LOCALE, locale);
        },
        Qt::DirectConnection);
    actionParser_->addHandler(lookAndFeel);

    // The parent here is the application and not the parser, so deleting the parser would not
    // delete this handler.
    actionParser_->addHandler(new HotkeyActionHandler(this));

    auto* links = new LinksActionHandler(actionParser_);
    // The links manager is fetched at each lookup and not kept, so a manager set later is used
    // too.
    links->setLinkResolver([this](const QString& key) { return GetLinksManager()->GetUrl(key); });
    actionParser_->addHandler(links);
}

// Does nothing here. It is called as the last step, when the settings, the look and feel and the
// action parser are in place.
void ConfigurableApplication::InitializeTracking() {}

} // namespace Zantro::App
