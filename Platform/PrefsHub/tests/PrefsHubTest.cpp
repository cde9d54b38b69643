/*
 * Exercises PrefsHub against real settings files in a temporary folder. A global test environment
 * redirects the user and system configuration folders before the first test body runs, and Open
 * then builds hubs below them. The tests that use Open each pass their own application name, so
 * they share no file and can run in any order. They cover file locations, round trips, defaults,
 * key case, groups, observers and registry paths.
 */
#include <PrefsHub/PrefsHub.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using Zantro::App::ISettingsManager;
using Zantro::App::ISettingsObserver;
using Zantro::App::PrefsHub;

namespace {

// A private config home for the whole run, set before QSettings first looks for it.
class PrivateConfigHome : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The variable moves only the user scope; the system scope does not follow it and is moved
        // by setPath.
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8() + "/user");
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.path() + "/system");
    }
    // Deletes the folder with all settings files in it when the environment is destroyed.
    QTemporaryDir dir;
};

// GoogleTest owns the environment and deletes it, so this pointer is only for reading the folder's
// path. Registration happens during static initialization, ahead of the test run.
PrivateConfigHome* const home =
    static_cast<PrivateConfigHome*>(::testing::AddGlobalTestEnvironment(new PrivateConfigHome));

std::unique_ptr<PrefsHub> Open(const char* application)
{
    return std::make_unique<PrefsHub>(application, "Zantro");
}

TEST(PrefsHub, KeepsTheUserSettingsInTheXdgConfigFolder)
{
    const auto settings = Open("Location");
    EXPECT_EQ(QDir::cleanPath(settings->FileName()), QDir::cleanPath(home->dir.path() + "/user/Zantro/Location.ini"));
    // FileName already gave the path above; it is the write that must bring the file into being
    // while the hub is still open.
    settings->SetInt("written", 1);
    EXPECT_TRUE(QFile::exists(settings->FileName())) << "values are written through at once";
}

TEST(PrefsHub, EveryTypeSurvivesAReopen)
{
    // Includes a zero byte, bytes that are not valid UTF-8, and a newline and comma, which mean
    // something in INI text.
    const ISettingsManager::ByteArray bytes = {0, 1, 254, 255, '\n', ','};
    {
        // The inner scope destroys this hub before the next one opens, so the values must outlive
        // the object that set them.
        const auto settings = Open("RoundTrip");
        settings->SetBool("flag", true);
        settings->SetInt("count", -17);
        settings->SetString("text", "Grüße, \"quoted\" = ; # [x]");
        settings->SetByteArray("geometry", bytes);
        // Too large for 32 bits, so a detour through int would show.
        settings->SetInt64("big", 9'000'000'000'000LL);
        settings->SetDouble("ratio", 0.125);
        settings->SetString("Sharing/saveLocal", "yes");
    }
    const auto settings = Open("RoundTrip");
    EXPECT_TRUE(settings->GetBool("flag", false));
    EXPECT_EQ(settings->GetInt("count", 0), -17);
    EXPECT_EQ(settings->GetString("text", ""), "Grüße, \"quoted\" = ; # [x]");
    EXPECT_EQ(settings->GetByteArray("geometry", {}), bytes);
    EXPECT_EQ(settings->GetInt64("big", 0), 9'000'000'000'000LL);
    EXPECT_DOUBLE_EQ(settings->GetDouble("ratio", 0), 0.125);
    EXPECT_EQ(settings->GetString("Sharing/saveLocal", ""), "yes");
}

TEST(PrefsHub, AbsentOrMistypedValuesGiveTheDefault)
{
    const auto settings = Open("Defaults");
    settings->SetString("word", "abc");
    const ISettingsManager::ByteArray fallback = {7};
    // Two ways to the default: "missing" gives an invalid variant, while "word" holds a valid one
    // that is neither a number, a bool nor a byte array.
    for (const char* key : {"missing", "word"}) {
        SCOPED_TRACE(key);
        // Asked with both defaults, so a getter that always gave the same answer would fail one of
        // the two.
        EXPECT_TRUE(settings->GetBool(key, true));
        EXPECT_FALSE(settings->GetBool(key, false));
        EXPECT_EQ(settings->GetInt(key, 5), 5);
        EXPECT_EQ(settings->GetInt64(key, 6), 6);
        EXPECT_DOUBLE_EQ(settings->GetDouble(key, 1.5), 1.5);
        EXPECT_EQ(settings->GetByteArray(key, fallback), fallback);
    }
    // Checked for "missing" alone, since "abc" is a proper string and would be returned.
    EXPECT_EQ(settings->GetString("missing", "none"), "none");
}

TEST(PrefsHub, KeysKeepTheirCase)
{
    const auto settings = Open("Case");
    // The two keys differ only in case, in group and name alike; if case were folded, the second
    // write would replace the first.
    settings->SetString("recent/Photos/IMG_01.JPG", "upper");
    settings->SetString("recent/photos/img_01.jpg", "lower");
    EXPECT_EQ(settings->GetString("recent/Photos/IMG_01.JPG", ""), "upper");
    EXPECT_EQ(settings->GetString("recent/photos/img_01.jpg", ""), "lower");
}

TEST(PrefsHub, GroupsRemovalAndObservers)
{
    struct Journal : ISettingsObserver
    {
        void OnSettingChanged(const std::string& key) override { keys.push_back(key); }
        std::vector<std::string> keys;
    } journal;

    // Declared after the journal and so destroyed before it, which keeps the registered pointer
    // valid for the hub's whole life.
    const auto settings = Open("Groups");
    settings->RegisterObserver(&journal);
    settings->SetInt("Window/Main/width", 800);
    settings->SetInt("Window/height", 600);
    settings->SetInt("top", 1);
    EXPECT_TRUE(settings->ContainsGroup("Window"));
    EXPECT_FALSE(settings->ContainsGroup("Other"));
    // "Window/Main/width" lies one level deeper, so it shows up only through the subgroup "Main".
    EXPECT_EQ(settings->GetGroupKeys("Window"), std::vector<std::string>{"height"});
    EXPECT_EQ(settings->GetSubgroups("Window"), std::vector<std::string>{"Main"});

    settings->Remove("top");
    EXPECT_FALSE(settings->Contains("top"));
    settings->UnregisterObserver(&journal);
    settings->SetInt("quiet", 1);
    // "top" appears twice, once for SetInt and once for Remove; "quiet" was set after
    // unregistering and is absent.
    EXPECT_EQ(journal.keys, (std::vector<std::string>{"Window/Main/width", "Window/height", "top", "top"}));
}

TEST(PrefsHub, RegistryPathsBecomeXdgSettingsNotFiles)
{
    // NativeFormat is passed, yet an INI file is expected, because a registry path decides the
    // format itself.
    const PrefsHub machine("HKEY_LOCAL_MACHINE\\SOFTWARE\\Zantro\\Solvari", QSettings::NativeFormat);
    EXPECT_EQ(QDir::cleanPath(machine.FileName()), QDir::cleanPath(home->dir.path() + "/system/Zantro/Solvari.ini"));
    const PrefsHub user("HKEY_CURRENT_USER\\Software\\Zantro\\Mail", QSettings::NativeFormat);
    EXPECT_EQ(QDir::cleanPath(user.FileName()), QDir::cleanPath(home->dir.path() + "/user/Zantro/Mail.ini"));
}

TEST(PrefsHub, AFileInAnyFormat)
{
    const QString path = home->dir.path() + "/custom.ini";
    // The temporary hub is gone at the end of this statement, so the next line reads through a
    // fresh one.
    PrefsHub(path, QSettings::IniFormat).SetString("key", "value");
    EXPECT_EQ(PrefsHub(path, QSettings::IniFormat).GetString("key", ""), "value");
}

} // namespace
