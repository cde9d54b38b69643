#include <ModuleLoader/ModuleLoader.h>

#include <gtest/gtest.h>

#include <mutex>

using namespace Zantro;
using Core::ModuleLoader;

namespace {

// Collects what the loader logs.
class LogCapture : public google::LogSink
{
public:
    LogCapture() { google::AddLogSink(this); }
    ~LogCapture() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, size_t length) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines.push_back({severity, std::string(message, length)});
    }

    struct Line
    {
        google::LogSeverity severity;
        std::string text;
    };
    std::vector<Line> lines;

    std::vector<std::string> Texts(google::LogSeverity severity) const
    {
        std::vector<std::string> out;
        for (const Line& line : lines)
            if (line.severity == severity)
                out.push_back(line.text);
        return out;
    }

private:
    std::mutex mutex_;
};

class ModuleLoaderTest : public testing::Test
{
protected:
    void SetUp() override { loader.SetModulesFolder(TEST_MODULES_DIR); }
    void TearDown() override { loader.SetModulesFolder({}); }

    ModuleLoader& loader = ModuleLoader::Instance();
};

} // namespace

TEST_F(ModuleLoaderTest, LoadsInOrderAndReportsEachOutcome)
{
    LogCapture log;
    int calls = 0;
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
    EXPECT_EQ(log.Texts(google::GLOG_INFO), expected);
    const auto errors = log.Texts(google::GLOG_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("registration failed"), std::string::npos) << errors[0];

    EXPECT_EQ(loader.GetPluginState("CountingModule"), ModuleLoader::LOADED);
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
    EXPECT_EQ(log.Texts(google::GLOG_INFO), std::vector<std::string>{"Plugins list to load: "});
}

TEST_F(ModuleLoaderTest, DisabledModuleIsNeitherOpenedNorRecorded)
{
    LogCapture log;
    loader.SetDisabled("CountingModuleOff", true);
    int calls = 0;
    loader.LoadModules<int*>({"CountingModuleOff"}, "Registrator", &calls);
    loader.SetDisabled("CountingModuleOff", false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loader.FindRecord("CountingModuleOff"), nullptr);
    EXPECT_EQ(log.Texts(google::GLOG_INFO).back(), "CountingModuleOff' loading disabled ");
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
    reinterpret_cast<void (*)(int*)>(entry)(&calls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader.ResolveModuleEntry("NoEntryModule", "Registrator", ioPath(TEST_MODULES_DIR)), nullptr);
    EXPECT_EQ(loader.GetPluginState("NoEntryModule"), ModuleLoader::FAILED);

    const ioPath path = ioPath(TEST_MODULES_DIR) / "libCountingModule.so";
    EXPECT_EQ(ModuleLoader::ResolveEntryFromPath(path, "Registrator"), entry);
    EXPECT_EQ(ModuleLoader::ResolveEntryFromPath(path, "Nope"), nullptr);
    EXPECT_EQ(ModuleLoader::ResolveEntryFromPath(ioPath(TEST_MODULES_DIR) / "libNone.so", "Registrator"), nullptr);
}
