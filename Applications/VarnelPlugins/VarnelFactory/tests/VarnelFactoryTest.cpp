/*
 * Runs the factory against small test modules, each of which succeeds or fails in its own way, and
 * checks the log, the resulting collections and the errors that reach the host. Tests create a
 * factory from module names, collect its plug-ins and compare names or tool ids, the latter
 * telling apart modules that share a plug-in name. Some tests skip the modules and register
 * creators by hand through the registrator interface. The module loader is shared by all of them,
 * so its settings are put in place and undone around each test.
 */
#include <VarnelFactory/VarnelFactory.h>

#include <Interfaces/ExceptionBackgroundFileOpen.h>
#include <Interfaces/IPaintToolsRegistrator.h>

#include <ModuleLoader/ModuleLoader.h>

#include <QLabel>

#include <TestSupport/LogCapture.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;
using Core::ModuleLoader;
using Testing::LogCapture;

namespace {

class VarnelFactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        loader.SetModulesFolder(TEST_MODULES_DIR);
        loader.SetDisabled("TestPluginDisabled", true);
    }
    // The loader outlives the test, so both settings are put back; otherwise they would carry over
    // into whatever uses it next.
    void TearDown() override
    {
        loader.SetDisabled("TestPluginDisabled", false);
        loader.SetModulesFolder({});
    }

    static IPluginFactory::PluginsCollection Collect(const boost::intrusive_ptr<IPluginFactory>& factory)
    {
        // Both weak pointers are empty, as from a host with no registry and no paint tool, so the
        // creators must cope with a failed lock.
        return factory->CreatePluginsCollection({}, {});
    }

    // Keeps the collection's own order, which lets a comparison check the order as well as the
    // names.
    static std::vector<std::string> Names(const IPluginFactory::PluginsCollection& plugins)
    {
        std::vector<std::string> names;
        for (const auto& entry : plugins)
            names.push_back(entry.first);
        return names;
    }

    ModuleLoader& loader = ModuleLoader::Instance();
};

} // namespace

TEST_F(VarnelFactoryTest, LogsEachModuleOutcome)
{
    // Starts with the quote that closes the module's name: "TestPluginAlpha" + started gives
    // "TestPluginAlpha' loading succeed, ...".
    const std::string started = "' loading succeed, resources registration started.";
    const std::string duplicate = "Photo plugin with name Alpha has been already registered!";
    struct Case
    {
        const char* what;
        std::vector<std::string> modules;
        std::vector<std::string> lines; // after "Plugins list to load: "
        std::string error;              // a part of the one error line, or empty for none
    };
    // A module that fails inside its entry has the started line without a done line, plus one
    // error. One whose entry is not reached has a single info line and no error.
    const Case cases[] = {
        {"good",
         {"TestPluginAlpha"},
         {"TestPluginAlpha" + started, "TestPluginAlpha: resources registration done."},
         ""},
        {"missing file", {"TestPluginMissing"}, {"TestPluginMissing' loading failed "}, ""},
        {"no entry", {"TestPluginNoEntry"}, {"TestPluginNoEntry' loading failed "}, ""},
        {"disabled", {"TestPluginDisabled"}, {"TestPluginDisabled' loading disabled "}, ""},
        {"framework exception",
         {"TestPluginFrameworkThrow"},
         {"TestPluginFrameworkThrow" + started},
         "framework failure in module"},
        {"standard exception",
         {"TestPluginStandardThrow"},
         {"TestPluginStandardThrow" + started},
         "standard failure in module"},
        {"duplicate name",
         {"TestPluginAlpha", "TestPluginAlphaAgain"},
         {"TestPluginAlpha" + started, "TestPluginAlpha: resources registration done.",
          "TestPluginAlphaAgain" + started},
         duplicate},
        {"empty list", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, in place before Create, keeps the lines of earlier cases
        // out of the comparison.
        LogCapture log;
        const auto factory = VarnelFactory::Create(c.modules);
        ASSERT_NE(factory, nullptr);
        // The returned pointer holds the sole reference: neither the loader nor a module, even a
        // failing one, has kept the factory.
        EXPECT_EQ(factory->GetRefCount(), 1u);
        const std::vector<std::string> infos = log.Infos();
        const std::vector<std::string> errors = log.Errors();
        // The header line is expected for the empty module list too, and front() below needs at
        // least one entry.
        ASSERT_FALSE(infos.empty());
        const std::string header = infos.front();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(header.rfind("Plugins list to load: ", 0), 0u) << header;
        EXPECT_EQ(std::vector<std::string>(infos.begin() + 1, infos.end()), c.lines);
        if (c.error.empty()) {
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
    }
}

TEST_F(VarnelFactoryTest, FailingModulesDoNotStopTheOthers)
{
    // The one good module comes last, so it is reached only if every failure before it was
    // survived.
    const auto factory = VarnelFactory::Create({"TestPluginStandardThrow", "TestPluginMissing", "TestPluginNoEntry",
                                                "TestPluginDisabled", "TestPluginFrameworkThrow", "TestPluginZeta"});
    EXPECT_EQ(Names(Collect(factory)), std::vector<std::string>{"Zeta"});
}

TEST_F(VarnelFactoryTest, CollectionIsInNameOrderWhateverTheModuleOrder)
{
    // Zeta is loaded first, so the order Alpha, Zeta below cannot come from loading.
    const auto plugins = Collect(VarnelFactory::Create({"TestPluginZeta", "TestPluginAlpha"}));
    EXPECT_EQ(Names(plugins), (std::vector<std::string>{"Alpha", "Zeta"}));
    EXPECT_EQ(plugins.at("Alpha")->GetPluginItems().at(0).toolId, 1);
    EXPECT_EQ(plugins.at("Zeta")->GetPluginItems().at(0).toolId, 2);
}

TEST_F(VarnelFactoryTest, CreatorsReceiveTheHostsRegistry)
{
    struct Registry : IPaintToolsRegistrator
    {
        // The table of modes is static, so it can be asked without an instance.
        static bool Has(const std::string& mode) { return s_paintModes.count(mode) != 0; }
    };
    // The creators receive a weak pointer and register their mode only if it locks, so the
    // registry has to be alive while they run.
    auto registry = std::make_shared<Registry>();
    VarnelFactory::Create({"TestPluginZeta"})->CreatePluginsCollection(registry, {});
    EXPECT_TRUE(Registry::Has("Zeta_MODE"));
}

// The creator throws the interface library's exception inside its module; it reaches the host
// unchanged and is caught here by its bases.
TEST_F(VarnelFactoryTest, ModuleExceptionIsCaughtByTypeInTheHost)
{
    const auto factory = VarnelFactory::Create({"TestPluginOpenFailure"});
    EXPECT_THROW(Collect(factory), ExceptionBackgroundFileOpen);
    try {
        // The creator stays registered after a failure, so collecting again runs it and raises the
        // error a second time.
        Collect(factory);
        FAIL() << "no error raised";
    } catch (const PictureCore::OpenExceptionVarnel& error) {
        EXPECT_EQ(GetDescription(error), "background.png cannot be opened");
        // Passes only if host and module agree on the type information of the exception class.
        EXPECT_NE(dynamic_cast<const ExceptionBackgroundFileOpen*>(&error), nullptr);
    }
}

TEST_F(VarnelFactoryTest, DuplicateNameKeepsTheFirstCreator)
{
    // Both modules register the name Alpha. TestPluginAlpha builds tool 1, so tool 3 below shows
    // that the creator loaded first has stayed.
    const auto plugins = Collect(VarnelFactory::Create({"TestPluginAlphaAgain", "TestPluginAlpha"}));
    ASSERT_EQ(Names(plugins), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(plugins.at("Alpha")->GetPluginItems().at(0).toolId, 3);
}

TEST_F(VarnelFactoryTest, DuplicateNameErrorText)
{
    const auto factory = VarnelFactory::Create({});
    // Create returns the plain factory interface; registering needs a cast across to the class's
    // other base.
    auto* registrator = dynamic_cast<IPluginFactoryRegistrator*>(factory.get());
    ASSERT_NE(registrator, nullptr);
    // An empty creator is accepted here, since registering stores it without calling it.
    registrator->RegisterPhotoPlugin("Crop", {});
    try {
        registrator->RegisterPhotoPlugin("Crop", {});
        FAIL() << "no error raised";
    } catch (const std::logic_error& error) {
        const std::string head = "Photo plugin with name Crop has been already registered!\n";
        // Compares just the head, leaving room for what AppendCallStack puts after the message.
        EXPECT_EQ(std::string(error.what()).substr(0, head.size()), head);
    }
}

TEST_F(VarnelFactoryTest, EveryCollectionIsANewSetAndNullPluginsStay)
{
    const auto factory = VarnelFactory::Create({"TestPluginAlpha"});
    dynamic_cast<IPluginFactoryRegistrator&>(*factory).RegisterPhotoPlugin(
        "Null", [](std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>) { return nullptr; });
    const auto first = Collect(factory);
    const auto second = Collect(factory);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"Alpha", "Null"}));
    EXPECT_EQ(first.at("Null"), nullptr);
    // Both collections are still alive, so differing addresses prove two separate plug-ins.
    EXPECT_NE(first.at("Alpha"), second.at("Alpha"));
    EXPECT_TRUE(Collect(VarnelFactory::Create({})).empty());
}

TEST_F(VarnelFactoryTest, EmptyCreatorFailsTheCollection)
{
    const auto factory = VarnelFactory::Create({});
    dynamic_cast<IPluginFactoryRegistrator&>(*factory).RegisterPhotoPlugin("Empty", {});
    // Calling an empty std::function throws, and nothing in the collecting loop catches it, so one
    // such creator costs the whole collection.
    EXPECT_THROW(Collect(factory), std::bad_function_call);
}

TEST_F(VarnelFactoryTest, PluginsOutliveTheFactory)
{
    auto factory = VarnelFactory::Create({"TestPluginZeta"});
    const auto plugins = Collect(factory);
    // Drops the last reference, which deletes the factory and its creators while the collection is
    // still in use.
    factory.reset();

    const boost::intrusive_ptr<IPhotoPlugin>& plugin = plugins.at("Zeta");
    EXPECT_EQ(plugin->GetRefCount(), 1u);
    const PhotoPluginItem& item = plugin->GetPluginItems().at(0);
    EXPECT_EQ(item.name, "Zeta");
    // Each call makes a new widget without a parent, so the caller owns it and has to delete it.
    std::unique_ptr<QWidget> first(item.widgetFactory());
    std::unique_ptr<QWidget> second(item.widgetFactory());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(first.get())->text(), "Zeta");
}
