/*
 * Checks which registrator calls PluginsController makes, and in which order, against small test
 * modules loaded from a folder. The Register helper builds an application, a view and a controller
 * for each call, runs the registration and returns the recorded calls as strings, with a thrown
 * error as the last entry. The tests vary the application name, launch kind, installer record and
 * list of built modules, and compare the result with one shared list of expected panels. The
 * module loader is a singleton, so its folder is set anew before each test.
 */
#include <VarnelUI/Plugins/IPluginButtonRegistrator.h>
#include <VarnelUI/Plugins/ITabPanelRegistrator.h>
#include <VarnelUI/Plugins/PluginsController.h>

#include <Application/Application.h>
#include <Interfaces/IDrawingToolProvider.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IToolTip.h>
#include <Interfaces/PhotoPluginItem.h>
#include <ModuleLoader/ModuleLoader.h>
#include <PrefsHub/PrefsHub.h>
#include <TestSupport/LogCapture.h>

#include <QDir>
#include <QGraphicsView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Zantro::Varnel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The application object with a chosen name, launch kind and installer record.
class TestApplication : public App::Application
{
public:
    // The launch kind is a plain constructor argument, returned by the CheckFirstLaunch override,
    // so a test needs no real installation state. The settings live in one ini file in the
    // temporary folder, which may keep values between runs; a test that depends on a value must
    // write it first.
    TestApplication(const QString& name, LaunchType launch) : App::Application(argc_, argv_, Context()), launch_(launch)
    {
        setApplicationName(name);
        SetPrefsHub(std::make_shared<App::PrefsHub>(QDir::temp().filePath("plugins-test.ini"), QSettings::IniFormat));
    }

    LaunchType CheckFirstLaunch(const std::shared_ptr<App::ISettingsManager>&) const override { return launch_; }

private:
    static AppContext Context()
    {
        AppContext context;
        context.createInstanceMutex = false;
        return context;
    }

    // Static, because Qt keeps references to argc and argv for as long as the application object
    // lives. The array ends in a null pointer, as argv must.
    inline static int argc_ = 1;
    inline static char name_[] = "plugins-test";
    inline static char* argv_[] = {name_, nullptr};
    LaunchType launch_;
};

// Fills the controller's tool tip parameter; these tests expect nothing from it.
class NoToolTip : public IToolTip
{
public:
    void SetToolTipProvider(IToolTipProvider*) override {}
    void SetEnabled(bool) override {}
    bool IsEnabled() override { return false; }
};

// Writes every registrator call down, in call order.
class RecordingRegistrators : public ITabPanelRegistrator, public IPluginButtonRegistrator
{
public:
    void RegisterTabPanel(const PhotoPluginItem& item) override
    {
        // Gives entries such as "tab crop 4": panel name, then tool id.
        calls.push_back("tab " + item.name.toStdString() + " " + std::to_string(item.toolId));
    }
    void SetDefaultTab(int toolId) override { calls.push_back("default tab " + std::to_string(toolId)); }
    void RegisterButton(const QString& name, int toolId, int placement) override
    {
        // Gives entries such as "button crop 4 0": panel name, tool id, then placement.
        calls.push_back("button " + name.toStdString() + " " + std::to_string(toolId) + " " +
                        std::to_string(placement));
    }
    void SetDefaultButton(int toolId) override { calls.push_back("default button " + std::to_string(toolId)); }

    // One list serves both interfaces, so the interleaving of page and button calls can be
    // compared too.
    std::vector<std::string> calls;
};

// The test modules stand for adjust (two panels, plus a plug-in the module list lacks), crop and
// effects; every other module of the list is missing.
class PluginsControllerTest : public ::testing::Test
{
protected:
    // Repeated before each test because the loader is shared by the process and one test points it
    // at another folder.
    void SetUp() override { Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR); }

    // builtModules: the modules this build would make; by default none, as for tools still to come.
    std::vector<std::string> Register(const QString& applicationName, App::Application::LaunchType launch,
                                      const std::string& installerName,
                                      const std::vector<std::string>& builtModules = {})
    {
        // The application comes first because a QGraphicsView cannot be created without one; as
        // the first local it is also destroyed last.
        TestApplication application(applicationName, launch);
        // Written on every call, even when empty, so that a value stored by an earlier case cannot
        // leak into this one.
        application.GetPrefsHub()->SetString("InstallerName", installerName);
        QGraphicsView view;
        NoToolTip toolTip;
        PluginsController controller(view, toolTip, builtModules);
        RecordingRegistrators registrators;
        // The error is added to the calls already made, which lets a test see how far the
        // registration got. Other exception types pass through and fail the test.
        try {
            controller.RegisterPluginsGUI(&registrators, &registrators);
        } catch (const std::invalid_argument& e) {
            registrators.calls.push_back(std::string("thrown: ") + e.what());
        }
        return registrators.calls;
    }

    // Crop with tool id 4 stands before effects with id 2, so the order is that of the module list
    // and not of the ids. The last number of a button entry is its placement.
    const std::vector<std::string> panelsInListOrder = {
        "tab adjust 0", "button adjust 0 0", "tab adjustSecond 100", "button adjustSecond 100 0",
        "tab crop 4",   "button crop 4 0",   "tab effects 2",        "button effects 2 0"};
};

// The launch is a regular one, so the "crop" record must add no default entries after the panels.
TEST_F(PluginsControllerTest, PanelsFollowTheModuleListEachAsPageThenButton)
{
    EXPECT_EQ(Register("Solvari", App::Application::RegularLaunch, "crop"), panelsInListOrder);
}

// The odd capitals in the second name check that the edition is recognised whatever the case. The
// panels are the same in both cases; only the log line differs.
TEST_F(PluginsControllerTest, MissingModulesAreSkippedWithAnInformationLineUnlessTheEditionIsCustom)
{
    struct Case
    {
        QString applicationName;
        bool logged;
    };
    for (const Case& c : {Case{"Solvari", true}, Case{"Solvari CusTom Edition", false}}) {
        // A new capture for each case keeps the first case's lines out of the second.
        Testing::LogCapture log;
        EXPECT_EQ(Register(c.applicationName, App::Application::RegularLaunch, ""), panelsInListOrder);
        const auto infos = log.Infos();
        const bool retouchLogged =
            std::find(infos.begin(), infos.end(), "Cannot load plugin \"VarnelRetouch\"") != infos.end();
        EXPECT_EQ(retouchLogged, c.logged) << c.applicationName.toStdString();
        // A tool module not there is optional: no error.
        EXPECT_TRUE(log.Errors().empty()) << c.applicationName.toStdString();
    }
}

// The registration stops at retouch, so crop is absent from the first result although its module
// is there. In the custom edition the same list of built modules causes no error, because the
// edition is checked first.
TEST_F(PluginsControllerTest, AMissingModuleThatThisBuildMakesIsAnErrorUnlessTheEditionIsCustom)
{
    // Adjust loads; retouch, next in the list, is built but missing; crop and effects would follow.
    const std::vector<std::string> built = {"VarnelAdjust", "VarnelRetouch", "VarnelCrop"};
    EXPECT_EQ(Register("Solvari", App::Application::RegularLaunch, "", built),
              (std::vector<std::string>{"tab adjust 0", "button adjust 0 0", "tab adjustSecond 100",
                                        "button adjustSecond 100 0", "thrown: Cannot load plugin \"VarnelRetouch\""}));
    EXPECT_EQ(Register("Solvari Custom", App::Application::RegularLaunch, "", built), panelsInListOrder);
}

// An update launch counts as a first launch here. The recorded names "crop" and "anything" both
// lead to effects, tool 2, while an empty record or a regular launch leaves the default unset.
TEST_F(PluginsControllerTest, FirstLaunchWithAnInstallerRecordOpensTheEffectsTool)
{
    struct Case
    {
        App::Application::LaunchType launch;
        std::string installerName;
        bool effectsDefault;
    };
    const Case cases[] = {
        {App::Application::FirstInstallLaunch, "crop", true},
        {App::Application::UpdateLaunch, "anything", true},
        {App::Application::FirstInstallLaunch, "", false},
        {App::Application::RegularLaunch, "crop", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected = panelsInListOrder;
        // The defaults come after the last panel, page before button.
        if (c.effectsDefault) {
            expected.push_back("default tab 2");
            expected.push_back("default button 2");
        }
        EXPECT_EQ(Register("Solvari", c.launch, c.installerName), expected)
            << c.launch << " '" << c.installerName << "'";
    }
}

// VarnelOrphan is the plug-in that the module list lacks: it is loaded and listed here, yet has no
// entry in panelsInListOrder.
TEST_F(PluginsControllerTest, LoadedPluginsAreListedByNameAndShareOnePaintRegistry)
{
    TestApplication application("Solvari", App::Application::RegularLaunch);
    QGraphicsView view;
    NoToolTip toolTip;
    PluginsController controller(view, toolTip);

    EXPECT_THAT(controller.GetLoadedPlugins(),
                ElementsAre("VarnelAdjust", "VarnelCrop", "VarnelEffects", "VarnelOrphan"));
    EXPECT_TRUE(controller.IsPluginLoaded("VarnelCrop"));
    EXPECT_FALSE(controller.IsPluginLoaded("VarnelCopyPaste"));

    const auto paintTool = controller.GetPaintTool();
    ASSERT_TRUE(paintTool);
    // The getters return different interfaces, whose pointers may differ in address even within
    // one object. A dynamic_cast to void* yields the start of the complete object, so equal
    // results prove a single registry.
    EXPECT_EQ(dynamic_cast<void*>(paintTool.get()), dynamic_cast<void*>(controller.GetDrawingToolProvider().get()));
    EXPECT_EQ(dynamic_cast<void*>(paintTool.get()), dynamic_cast<void*>(controller.GetPaintToolsRegistrator().get()));
}

// Even a first launch with an installer record must give no default when the effects plug-in is
// not loaded. No modules are declared as built, so their absence does not throw either.
TEST_F(PluginsControllerTest, WithoutModulesNothingIsRegistered)
{
    Core::ModuleLoader::Instance().SetModulesFolder(QDir::temp().filePath("no-modules").toStdString());
    EXPECT_THAT(Register("Solvari", App::Application::FirstInstallLaunch, "crop"), IsEmpty());
}

} // namespace
} // namespace Zantro::Varnel
