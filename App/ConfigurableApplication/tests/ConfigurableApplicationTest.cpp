/*
 * Runs the configurable application on made-up command lines and small edition files. A recording
 * subclass notes each creation step, an argument holder supplies argc and argv, and Edition writes
 * the settings that InitializeServices then reads. The tests check the QA option lookup, the order
 * of creation, and when the product settings share a store with the application settings.
 */
#include <ConfigurableApplication/ConfigurableApplication.h>

#include <AppBase/CustomizationManager.h>
#include <AppTools/ActionParser.h>
#include <AppTools/HotkeyActionHandler.h>
#include <AppTools/LinksActionHandler.h>
#include <AppTools/PlatformActionHandler.h>
#include <Application/ILookAndFeelManager.h>
#include <PrefsHub/ISettingsManager.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Zantro;

namespace {

// Records the order of creation; shows no splash window.
class TestApplication : public App::ConfigurableApplication
{
public:
    TestApplication(int& argc, char** argv) : ConfigurableApplication(argc, argv) {}

    using ConfigurableApplication::InitializeServices;
    // Filled by the overrides below as InitializeServices reaches each step. Splash and tracking
    // are only noted; the other three also run the base version, so their results can be checked.
    QStringList steps;

protected:
    void CreateSettingsManagers() override
    {
        steps << "settings";
        ConfigurableApplication::CreateSettingsManagers();
    }
    void CreateSplash() override { steps << "splash"; }
    void CreateLookAndFeel(const std::list<std::string>& modules, const std::string& theme) override
    {
        steps << "look and feel";
        ConfigurableApplication::CreateLookAndFeel(modules, theme);
    }
    void CreateActionParser() override
    {
        steps << "action parser";
        ConfigurableApplication::CreateActionParser();
    }
    void InitializeTracking() override { steps << "tracking"; }
};

// Owns a writable argc and argv. The pointers refer into this object's own strings, so a copy
// would still point at the original's text. The application takes the count by reference, so this
// object is declared first and outlives it.
struct Arguments
{
    explicit Arguments(const std::vector<std::string>& values) : strings(values)
    {
        // Walks the member copy, not the const parameter, because argv needs writable characters
        // that stay in place. The strings are not resized afterwards, which keeps the pointers
        // valid.
        for (std::string& s : strings)
            pointers.push_back(s.data());
        // The closing null is what argv must end with, and it is not counted: four values give
        // five pointers and a count of 4.
        pointers.push_back(nullptr);
        count = static_cast<int>(values.size());
    }
    std::vector<std::string> strings;
    std::vector<char*> pointers;
    int count = 0;
};

// Puts the given "key=value" lines under the General group of edition.ini and loads a
// customization from that file. The caller keeps the folder alive, since QTemporaryDir deletes its
// content when destroyed.
std::shared_ptr<App::ICustomizationManager> Edition(const QTemporaryDir& folder, const QByteArray& settings)
{
    QFile file(folder.filePath("edition.ini"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + settings);
    // Closing flushes the text to disk before the customization is given the path.
    file.close();
    return std::make_shared<App::CustomizationManager>(ioPath(file.fileName().toStdString()));
}

} // namespace

TEST(ConfigurableApplication, ReadsItsQaOptionBesideOptionsItDoesNotKnow)
{
    // The option's value comes as a separate argument here, between an option the class does not
    // define and a plain file name; neither may disturb the lookup.
    Arguments args({"SolvariTests", "--started-from=zantro/orvanta/1.0.0.0/orvanta", "--test-customization-config",
                    "/qa/edition.ini", "photo.jpg"});
    TestApplication application(args.count, args.pointers.data());
    EXPECT_EQ(application.GetTestOptionValue(App::ConfigurableApplication::TEST_CUSTOMIZATION_CONFIG),
              "/qa/edition.ini");
    // 7 is not a TestOption id, and an unknown id reads as empty just like an option that was not
    // given.
    EXPECT_TRUE(application.GetTestOptionValue(7).isEmpty());
}

TEST(ConfigurableApplication, WithoutTheOptionItsValueIsEmpty)
{
    Arguments args({"SolvariTests", "photo.jpg"});
    TestApplication application(args.count, args.pointers.data());
    EXPECT_TRUE(application.GetTestOptionValue(App::ConfigurableApplication::TEST_CUSTOMIZATION_CONFIG).isEmpty());
}

TEST(ConfigurableApplication, CreatesTheServicesInOrderWithOneSettingsStoreWhenTheIdsAgree)
{
    Arguments args({"SolvariTests"});
    TestApplication application(args.count, args.pointers.data());
    QTemporaryDir folder;
    application.InitializeServices(
        Edition(folder, "GetProductName=Solvari\nGetApplicationSettingsId=Solvari\nGetProductSettingsId=Solvari\n"), {},
        "");

    EXPECT_EQ(application.steps, (QStringList{"settings", "splash", "look and feel", "action parser", "tracking"}));
    // Both ids are "Solvari", so the product settings are the very same manager as the
    // application's, while the mail settings stay separate.
    EXPECT_EQ(application.GetProductSettingsManager(), application.GetPrefsHub());
    EXPECT_NE(application.GetMailSettingsManager(), application.GetPrefsHub());
    EXPECT_NE(application.GetExternalStimulusGateway(), nullptr);
    ASSERT_NE(application.GetLookAndFeel(), nullptr);
    // No theme is installed beside the tests: the default name is kept and written back.
    EXPECT_EQ(application.GetProductSettingsManager()->GetString("theme", ""), "Dark");
    // The stored locale is compared with the one in effect, not with a fixed name, so the test
    // holds whichever language gets chosen.
    EXPECT_EQ(application.GetProductSettingsManager()->GetString("locale", ""),
              application.GetLookAndFeel()->GetCurrentLocale());

    const QList<App::AbstractHandler*> handlers = application.GetActionParser()->handlers();
    // Stops the test on a different count, because the checks below index up to handlers[3] and
    // rely on the order of the handlers.
    ASSERT_EQ(handlers.size(), 4);
    EXPECT_NE(qobject_cast<App::PlatformActionHandler*>(handlers[0]), nullptr);
    EXPECT_NE(qobject_cast<App::HotkeyActionHandler*>(handlers[2]), nullptr);
    EXPECT_NE(qobject_cast<App::LinksActionHandler*>(handlers[3]), nullptr);
}

TEST(ConfigurableApplication, ADistinctProductIdGetsItsOwnSettingsStore)
{
    Arguments args({"SolvariTests"});
    TestApplication application(args.count, args.pointers.data());
    QTemporaryDir folder;
    // A store of its own: the theme it writes reaches no other test of the process.
    application.InitializeServices(
        Edition(folder, "GetApplicationSettingsId=SolvariUser\nGetProductSettingsId=SolvariOwnProduct\n"), {}, "Light");
    // "SolvariUser" and "SolvariOwnProduct" differ, so two managers exist, and the default theme
    // "Light" must land in the product one.
    EXPECT_NE(application.GetProductSettingsManager(), application.GetPrefsHub());
    EXPECT_EQ(application.GetProductSettingsManager()->GetString("theme", ""), "Light");
}
