/*
 * Tests how AppTest reads its options and what its URL test and URL logging write. A stub
 * look-and-feel supplies a known list of locales, so the expected results don't depend on resource
 * files. The tests install the services they need before calling HandleTestOptions. The SSL
 * default outlives a single call, so the order of steps in its test matters, and the URL dump runs
 * in a process of its own.
 */
#include "TestApplication.h"

#include <Application/AppTest.h>
#include <Application/ILookAndFeelManager.h>

#include <AppBase/ICustomizationManager.h>
#include <CoreIface/Exception.h>
#include <PrefsHub/PrefsHub.h>
#include <ZQtUtil/SystemUtils.h>

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

namespace Zantro::App {
namespace {

// Offers a fixed list of locales in a fixed order.
class FixedLocales : public ILookAndFeelManager
{
public:
    void Initialize(const std::string&, const std::string&) override {}
    const std::string& GetCurrentLocale() const override { return current; }
    const std::list<std::string>& GetLocales() const override { return locales; }
    const std::list<std::string>& GetThemes() const override { return locales; }
    // Stores any name, even one that is not in the list, so a test can see exactly which locale
    // was set last.
    void SetLocale(const std::string& locale) override { current = locale; }
    void SetTheme(const std::string&) override {}
    const std::string& GetCurrentTheme() const override { return current; }
    std::string GetLocalizedThemeName(const std::string& theme) const override { return theme; }
    void ApplyTheme(const ThemeDescription&) override {}
    std::string GetUnitedStylesheet() override { return {}; }
    std::string GetDefaultLocale() override { return "en_US"; }
    void RegisterObserver(ILookAndFeelObserver*) override {}
    void UnregisterObserver(ILookAndFeelObserver*) override {}

    std::list<std::string> locales{"en_US", "de_DE", "ru_RU", "fr_FR", "it_IT"};
    // Neither the first locale nor the default one, so a test can tell a restored locale from one
    // that was merely reset.
    std::string current = "fr_FR";
};

TEST(AppTestOptions, ParseTestLocalesTable)
{
    Application& app = Testing::TestApplication();
    app.SetLookAndFeel(std::make_shared<FixedLocales>());
    // The result follows the order of the offered list, not of the request:
    // "it_IT,fr_FR,ru_RU,en_US" comes back starting with en_US. Duplicates, empty items and
    // locales not on offer, such as xx_XX or es_ES, drop out. Matching is case-sensitive, so
    // "de_de" yields nothing.
    const struct
    {
        const char* value;
        std::list<std::string> expected;
    } cases[] = {
        {"it_IT,fr_FR,ru_RU,en_US", {"en_US", "ru_RU", "fr_FR", "it_IT"}},
        {"fr_FR,fr_FR,xx_XX", {"fr_FR"}},
        {",,", {}},
        {"de_de", {}},
        {"en_US,de_DE,ru_RU,es_ES,fr_FR,it_IT", {"en_US", "de_DE", "ru_RU", "fr_FR", "it_IT"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppTest::ParseTestLocales(c.value), c.expected) << c.value;
}

TEST(AppTestOptions, GlobalOptionsChooseTheDefaultProtocol)
{
    Testing::TestApplication();
    // Started with --ssl-enable.
    EXPECT_TRUE(Util::GetDefaultSslUsage());
    // The rows depend on their order, since each starts from the setting the one before left. Row
    // two expects false because row one disabled SSL, and row four expects true because row three
    // enabled it.
    const struct
    {
        QStringList arguments;
        bool expected;
    } cases[] = {
        {{"solvari", "--ssl-disable"}, false},
        {{"solvari", "photo.jpg"}, false}, // no option leaves the protocol as it was
        {{"solvari", "--ssl-enable"}, true},
        {{"solvari"}, true},
    };
    for (const auto& c : cases) {
        AppTest::HandleGlobalTestOptions(c.arguments);
        EXPECT_EQ(Util::GetDefaultSslUsage(), c.expected) << c.arguments.join(' ').toStdString();
    }
    // The last row left the setting true, so a disable that took effect before the throw would
    // show in the next check.
    EXPECT_THROW(AppTest::HandleGlobalTestOptions({"solvari", "--ssl-disable", "--ssl-enable"}), Exception);
    EXPECT_TRUE(Util::GetDefaultSslUsage()) << "a refused pair changes nothing";
}

TEST(AppTestOptions, UrlTestDumpsEveryAddressPerLocaleAndRestoresTheLocale)
{
    // The links manager is built once per process, from the services of its first call: this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        Application& app = Testing::TestApplication();
        auto locales = std::make_shared<FixedLocales>();
        // Must be narrowed before HandleTestOptions, which is expected to take both offered
        // locales when the argument list is empty.
        locales->locales = {"en_US", "de_DE"};
        app.SetLookAndFeel(locales);
        app.SetPrefsHub(std::make_shared<PrefsHub>(Testing::RunFolder() + "/qa.ini", QSettings::IniFormat));
        AppTest::HandleTestOptions({}, &app);
        ASSERT_EQ(AppTest::GetTestLocales(), (std::list<std::string>{"en_US", "de_DE"}));

        const QString dump = Testing::RunFolder() + "/dump/urls.csv";
        AppTest::RunUrlTest(ioPath(dump.toStdString()), false, 0);
        QFile file(dump);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains("de_DE;HELP_URL_menu;https://help.example/de;\n")) << content.constData();
        EXPECT_TRUE(content.contains("en_US;HELP_URL_menu;https://help.example/;\n")) << content.constData();
        EXPECT_TRUE(content.contains("en_US;THANK_FOR_INSTALL_URL;https://thanks.example/?a=1;\n"));
        // Counts line ends over the whole dump: besides the three rows checked above there is room
        // for just one more.
        EXPECT_EQ(content.count('\n'), 4);
        // fr_FR is not among the two dumped locales, so stopping at either of them without
        // restoring would fail here.
        EXPECT_EQ(locales->GetCurrentLocale(), "fr_FR");
    });
}

TEST(AppTestOptions, LoggedUrlsAreAppendedInsteadOfOpened)
{
    Application& app = Testing::TestApplication();
    app.SetLookAndFeel(std::make_shared<FixedLocales>());
    app.SetPrefsHub(std::make_shared<PrefsHub>(Testing::RunFolder() + "/qa.ini", QSettings::IniFormat));
    AppTest::HandleTestOptions({}, &app);
    // openUrl must report success although the address goes to the log. The space is expected
    // there as a plain space, not as %20.
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("https://example.org/a b")));
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("http://example.org/second")));
    QFile file(Testing::LogFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The log already held this line, so opening the file with truncation would fail the check.
    // The end is compared separately because other lines may stand in between.
    EXPECT_TRUE(content.startsWith("kept line\n")) << content.constData();
    EXPECT_TRUE(content.endsWith("https://example.org/a b\nhttp://example.org/second\n")) << content.constData();
}

} // namespace
} // namespace Zantro::App
