/*
 * Tests the application's services: settings fallback, identity, links, temporary files, launch
 * type, crash marks and language names. The fixture gives each of its tests an empty user store
 * and no product or mail store, so a test adds just the stores it is about. The links test runs in
 * a process of its own because what it builds lasts as long as the process. Files are made under
 * the run folder or the application's temporary folder, and the tests use real files, links and
 * permissions rather than stubs.
 */
#include "TestApplication.h"

#include <Application/CrashTracker.h>
#include <Application/LanguageDisplayNames.h>
#include <Application/LookAndFeelManager.h>
#include <Application/URLKeys.h>

#include <AppBase/ILinksManager.h>
#include <PrefsHub/PrefsHub.h>
#include <ZQtUtil/SystemUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Zantro::App {
namespace {

using Testing::RunFolder;
using Testing::TestApplication;

// Deletes any earlier file of that name first, so the store starts empty. Two managers made with
// the same name use the same path, so names must differ when both are needed at once.
std::shared_ptr<ISettingsManager> Settings(const QString& name)
{
    const QString file = RunFolder() + "/settings-" + name + ".ini";
    QFile::remove(file);
    return std::make_shared<PrefsHub>(file, QSettings::IniFormat);
}

class ApplicationServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The null managers undo what an earlier test installed; without them the fallback checks
        // would see old stores. The look and feel is not reset here.
        app.SetPrefsHub(Settings("user"));
        app.SetProductSettingsManager(nullptr);
        app.SetMailSettingsManager(nullptr);
    }

    Application& app = TestApplication();
};

// Follows the chain one step at a time: mail falls back to product, and product to the user store.
// Setting a mail store must not change the product one.
TEST_F(ApplicationServices, SettingsManagersFallBackUserProductMail)
{
    EXPECT_EQ(app.GetProductSettingsManager(), app.GetPrefsHub());
    EXPECT_EQ(app.GetMailSettingsManager(), app.GetPrefsHub());
    auto product = Settings("product");
    app.SetProductSettingsManager(product);
    EXPECT_EQ(app.GetMailSettingsManager(), product);
    auto mail = Settings("mail");
    app.SetMailSettingsManager(mail);
    EXPECT_EQ(app.GetMailSettingsManager(), mail);
    EXPECT_EQ(app.GetProductSettingsManager(), product);
}

TEST_F(ApplicationServices, IdentityComesFromTheEdition)
{
    EXPECT_EQ(app.ApplicationName(), "Solvari");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "2.3");
    EXPECT_EQ(QCoreApplication::organizationName(), "Zantro");
    // Two calls give results that compare unequal, so callers can't count on getting one shared
    // object.
    EXPECT_NE(app.GetInstallerSettings(""), app.GetInstallerSettings(""));
}

TEST_F(ApplicationServices, UrlKeysAndTheLinksManager)
{
    // The links manager is built once per process, from the services of its first call: this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        EXPECT_EQ(URLKeyNames.size(), 57u);
        EXPECT_EQ(URLKeyNames.at(DOWNLOAD_MEDIA_CONTENT_URL), "DOWNLOAD_MEDIA_CONTENT_URL");
        EXPECT_EQ(URLKeyNames.rbegin()->second, "ORVANTA_URL_slr_crosssale_orv");
        // The key values have gaps. For a number without a name, at() throws instead of adding an
        // entry as operator[] would.
        for (int missing : {0, 3, 85})
            EXPECT_THROW(URLKeyNames.at(static_cast<URLKeys>(missing)), std::out_of_range) << missing;

        // The failing call comes first on purpose: it must throw without leaving a half-built
        // manager behind, as the calls further down expect a working one in this same process.
        app.SetLookAndFeel(nullptr);
        try {
            app.GetLinksManager();
            FAIL() << "a links manager without look and feel";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "NotNull can not initialized by null");
        }
        auto lookAndFeel = std::make_shared<LookAndFeelManager>(ioPath(RunFolder().toStdString()), "ThemeName",
                                                                std::list<std::string>{});
        app.SetLookAndFeel(lookAndFeel);
        const auto links = app.GetLinksManager();
        EXPECT_EQ(app.GetLinksManager(), links);
        EXPECT_EQ(app.GetUrl(HELP_URL_menu), "https://help.example/");
        EXPECT_EQ(links->GetUrl(QString("HELP_URL_menu")), "https://help.example/");
        // A key without an address gives an empty string, not an exception.
        EXPECT_TRUE(app.GetUrl(FORUM_URL_menu).isEmpty());
    });
}

TEST_F(ApplicationServices, TemporaryFolderIsPrivate)
{
    const QString folder = app.GetApplicationTemporaryFilesDir();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(folder.contains("/solvari-test/temp/"));
    // The keyword struct is needed because the function stat hides the type of the same name.
    struct stat info
    {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file-type bits. 0700 leaves access to the owner alone, with nothing for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The unnamed QFile creates the file and closes it at the end of this statement, before the
    // clearing starts.
    QFile(folder + "work.tmp").open(QIODevice::WriteOnly);
    app.ClearApplicationTemporaryFiles(0);
    EXPECT_FALSE(QFileInfo::exists(folder + "work.tmp"));
    // Clearing may take the folder itself away, so the path is asked for again and must name an
    // existing folder.
    EXPECT_TRUE(QFileInfo(app.GetApplicationTemporaryFilesDir()).isDir());
}

TEST_F(ApplicationServices, RemovalNeverFollowsLinks)
{
    const QString folder = app.GetApplicationTemporaryFilesDir();
    const QString outside = RunFolder() + "/outside";
    QDir().mkpath(outside);
    QFile(outside + "/precious").open(QIODevice::WriteOnly);
    // The link sits inside the folder to be cleared but leads to a directory elsewhere, whose file
    // must survive.
    ASSERT_TRUE(QFile::link(outside, folder + "link"));
    app.ClearApplicationTemporaryFiles(0);
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious"));

    // A link put in place of the product folder is refused, not used.
    const QString product = QDir(folder).absolutePath().section('/', 0, -2);
    // product is the folder's parent: section drops the last path component, so /t/a/b gives /t/a.
    // It has to go first, because QFile::link fails when the name is taken.
    QDir(product).removeRecursively();
    ASSERT_TRUE(QFile::link(outside, product));
    // Refusal shows as an empty path, so callers must check for it before appending a file name.
    EXPECT_TRUE(app.GetApplicationTemporaryFilesDir().isEmpty());
    app.ClearApplicationTemporaryFiles(0);
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious"));
    // Removes the link, not the directory it points to, so that later tests can have a real
    // product folder again.
    QFile::remove(product);
}

// One row of the launch table. storedInstall is written only when storedVersion is not empty.
struct LaunchCase
{
    const char* name;
    const char* storedVersion; // "" for none
    const char* firstStart;    // "" for none
    const char* storedInstall; // user's InstallDateTime
    Application::LaunchType expected;
};

TEST_F(ApplicationServices, LaunchTypesOfOneSharedSettingsManager)
{
    const LaunchCase cases[] = {
        {"fresh", "", "", "", Application::FirstInstallLaunch},
        {"older version", "2.2", "Mon Jan 1 10:00:00 2024", "T1", Application::UpdateLaunch},
        {"same version, new install time", "2.3", "x", "T0", Application::ReinstallLaunch},
        {"same version and install time", "2.3", "x", "T1", Application::RegularLaunch},
    };
    for (const auto& c : cases) {
        auto settings = Settings("launch");
        // The install time to compare with the stored InstallDateTime. T0 against T1 with an equal
        // version means a reinstall, while 2.2 against 2.3 means an update even though both times
        // are T1.
        settings->SetString("DateTime", "T1");
        if (*c.storedVersion) {
            settings->SetString("Version", c.storedVersion);
            settings->SetString("InstallDateTime", c.storedInstall);
        }
        if (*c.firstStart)
            settings->SetString("DateOfFirstStart", c.firstStart);
        // With no product store set, this one manager serves as both the user's and the product's.
        app.SetPrefsHub(settings);
        EXPECT_EQ(app.CheckFirstLaunch(settings), c.expected) << c.name;
        // A regular launch is left out, as the recorded type is checked just for the other three.
        if (c.expected != Application::RegularLaunch) {
            EXPECT_EQ(settings->GetInt("ProductInstallType", 0), c.expected) << c.name;
        }
        // Whatever the launch type, the current version must be stored afterwards, or the next
        // start would be judged against the old one.
        EXPECT_EQ(settings->GetString("Version", ""), "2.3") << c.name;
    }
}

TEST_F(ApplicationServices, UserLaunchTakesTheProductsRecordedType)
{
    // The product store holds nothing but the recorded type. The user's launch must return that
    // type and leave the record in place.
    auto product = Settings("product");
    product->SetInt("ProductInstallType", Application::UpdateLaunch);
    app.SetProductSettingsManager(product);
    auto user = app.GetPrefsHub();
    user->SetString("Version", "1.0");
    EXPECT_EQ(app.CheckFirstLaunch(user), Application::UpdateLaunch);
    EXPECT_EQ(product->GetInt("ProductInstallType", 0), Application::UpdateLaunch);
}

TEST(CrashTrackerTest, ReportsSessionsOfProcessesThatAreGone)
{
    const QString file = RunFolder() + "/crashes.ini";
    {
        // The inner scope matters: the QSettings destructor writes the marks to the file before
        // the tracker reads it.
        QSettings marks(file, QSettings::IniFormat);
        marks.clear();
        // Higher than any process id Linux hands out, so no running process can own this mark. A
        // key that is not a number must count as gone too.
        marks.setValue("999999999", "stale-one");
        marks.setValue("notapid", "stale-two");
        marks.setValue(QString::number(QCoreApplication::applicationPid() + 0), "ours");
    }
    CrashTracker tracker(file.toStdString());
    const auto crashed = tracker.BadSessionsList();
    EXPECT_TRUE(tracker.HasUnreportedCrash());
    EXPECT_EQ(std::count(crashed.begin(), crashed.end(), "stale-one"), 1);
    EXPECT_EQ(std::count(crashed.begin(), crashed.end(), "stale-two"), 1);
    QSettings marks(file, QSettings::IniFormat);
    // Only the mark under this process's id remains, and its value is now the tracker's session id
    // instead of "ours".
    EXPECT_EQ(marks.allKeys(), QStringList{QString::number(QCoreApplication::applicationPid())});
    EXPECT_EQ(marks.value(marks.allKeys().first()).toString().toStdString(), tracker.SessionId());
    tracker.ClearHistory();
    EXPECT_FALSE(tracker.HasUnreportedCrash());
}

TEST(LanguageDisplayNamesTest, LooksUpCodesExactly)
{
    EXPECT_EQ(LanguageDisplayNames.size(), 40u);
    EXPECT_EQ(GetLanguageDisplayName("en_US"), "English");
    EXPECT_EQ(GetLanguageDisplayName("eng"), "English");
    EXPECT_EQ(GetLanguageDisplayName("ru_RU"), "Русский");
    // A known code with an empty name differs from an unknown one: "und" gives an empty string,
    // while xx_YY comes back unchanged. So does EN_US, because the lookup is case-sensitive.
    EXPECT_EQ(GetLanguageDisplayName("und"), "");
    EXPECT_EQ(GetLanguageDisplayName("EN_US"), "EN_US");
    EXPECT_EQ(GetLanguageDisplayName("xx_YY"), "xx_YY");
}

TEST(LanguageDisplayNamesTest, ListsSortByTheNamesNotTheCodes)
{
    // The result holds codes, not display names; ru_RU moves from first to last.
    EXPECT_EQ(SortByDisplayName({"ru_RU", "fr_FR", "de_DE", "en_US", "es_ES"}),
              (std::vector<std::string>{"de_DE", "en_US", "es_ES", "fr_FR", "ru_RU"}));
    // Deutsch, English, Español, Français, Italiano, Nederlands, Polski: the codes' order differs.
    EXPECT_EQ(SortByDisplayName({"pl_PL", "nl_NL", "it_IT", "es_ES"}),
              (std::vector<std::string>{"es_ES", "it_IT", "nl_NL", "pl_PL"}));
    EXPECT_EQ(SortByDisplayName({"tr_TR", "pt_BR"}), (std::vector<std::string>{"pt_BR", "tr_TR"}));
}

} // namespace
} // namespace Zantro::App
