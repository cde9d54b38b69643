/*
 * Runs the module loader against small test modules and checks outcomes, records and exact log
 * lines. The entry points take an int*, so a local counter shows how often they ran. The tests
 * share the one process-wide loader: records left by one test are still there for the next, so the
 * tests for unloaded and disabled modules need names that no other test loads.
 */
#include <ModuleLoader/ModuleLoader.h>

#include <TestSupport/LogCapture.h>

#include <gtest/gtest.h>

using namespace Zantro;
using Core::ModuleLoader;
using Testing::LogCapture;

namespace {

class ModuleLoaderTest : public testing::Test
{
protected:
    // Points the loader at the built test modules; TearDown restores the default folder for
    // whatever runs next.
    void SetUp() override { loader.SetModulesFolder(TEST_MODULES_DIR); }
    void TearDown() override { loader.SetModulesFolder({}); }

    ModuleLoader& loader = ModuleLoader::Instance();
};

} // namespace

TEST_F(ModuleLoaderTest, LoadsInOrderAndReportsEachOutcome)
{
    LogCapture log;
    int calls = 0;
    // CountingModule comes last again to show that the failures before it do not stop the list and
    // that a repeated name is called again.
    loader.LoadModules<int*>({"CountingModule", "Missing", "NoEntryModule", "ThrowingModule", "CountingModule"},
                             "Registrator", &calls);

    // Counting twice (listed twice), Throwing once.
    EXPECT_EQ(calls, 3);
    const std::vector<std::string> expected = {
        "Plugins list to load: CountingModule, Missing, NoEntryModule, ThrowingModule, CountingModule",
        "CountingModule' loading succeed, resources registration started.",
        "CountingModule: resources registration done.",
        "Missing' loading failed ",
        "NoEntryModule' loading failed ",
        "ThrowingModule' loading succeed, resources registration started.",
        "CountingModule' loading succeed, resources registration started.",
        "CountingModule: resources registration done.",
    };
    EXPECT_EQ(log.Infos(), expected);
    const auto errors = log.Errors();
    // Must be an ASSERT: errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("registration failed"), std::string::npos) << errors[0];

    EXPECT_EQ(loader.GetPluginState("CountingModule"), ModuleLoader::LOADED);
    // LOADED means that the entry was found; the exception it threw does not change the state.
    EXPECT_EQ(loader.GetPluginState("ThrowingModule"), ModuleLoader::LOADED);
    EXPECT_EQ(loader.GetPluginState("Missing"), ModuleLoader::FAILED);
    EXPECT_EQ(loader.GetPluginState("NoEntryModule"), ModuleLoader::FAILED);
    ASSERT_NE(loader.FindRecord("Missing"), nullptr);
    EXPECT_EQ(loader.FindRecord("Missing")->path.utf8string(), std::string(TEST_MODULES_DIR) + "/libMissing.so");
}

TEST_F(ModuleLoaderTest, EmptyListLogsOnlyTheHeader)
{
    LogCapture log;
    loader.LoadModules<int*>({}, "Registrator", nullptr);
    // The trailing space belongs to the header and remains when no name follows.
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"Plugins list to load: "});
}

TEST_F(ModuleLoaderTest, DisabledModuleIsNeitherOpenedNorRecorded)
{
    LogCapture log;
    loader.SetDisabled("CountingModuleOff", true);
    int calls = 0;
    loader.LoadModules<int*>({"CountingModuleOff"}, "Registrator", &calls);
    // Undone before the checks, since the disabled set outlives this test.
    loader.SetDisabled("CountingModuleOff", false);
    EXPECT_EQ(calls, 0);
    // Even a failed attempt would leave a record, so null shows that loading was never tried.
    EXPECT_EQ(loader.FindRecord("CountingModuleOff"), nullptr);
    EXPECT_EQ(log.Infos().back(), "CountingModuleOff' loading disabled ");
}

TEST_F(ModuleLoaderTest, NeverLoadedIsNotReportedAsLoaded)
{
    EXPECT_EQ(loader.GetPluginState("NeverHeardOf"), ModuleLoader::NOT_LOADED);
    loader.SetDisabled("NeverHeardOf", true);
    EXPECT_EQ(loader.GetPluginState("NeverHeardOf"), ModuleLoader::DISABLED);
    loader.SetDisabled("NeverHeardOf", false);
}

TEST_F(ModuleLoaderTest, ResolvesEntriesWithoutCalling)
{
    void* entry = loader.ResolveModuleEntry("CountingModule", "Registrator", ioPath(TEST_MODULES_DIR));
    ASSERT_NE(entry, nullptr);
    int calls = 0;
    // The cast must match the module's real signature, void(int*).
    reinterpret_cast<void (*)(int*)>(entry)(&calls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader.ResolveModuleEntry("NoEntryModule", "Registrator", ioPath(TEST_MODULES_DIR)), nullptr);
    EXPECT_EQ(loader.GetPluginState("NoEntryModule"), ModuleLoader::FAILED);

    const ioPath path = ioPath(TEST_MODULES_DIR) / "libCountingModule.so";
    // The library is still loaded, so the same address comes back.
    EXPECT_EQ(ModuleLoader::ResolveEntryFromPath(path, "Registrator"), entry);
    EXPECT_EQ(ModuleLoader::ResolveEntryFromPath(path, "Nope"), nullptr);
    EXPECT_EQ(ModuleLoader::ResolveEntryFromPath(ioPath(TEST_MODULES_DIR) / "libNone.so", "Registrator"), nullptr);
}
