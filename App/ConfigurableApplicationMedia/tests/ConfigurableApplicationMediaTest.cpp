/*
 * Starts a media application with the codec report option, once with a file name and once with an
 * empty one. The first run must write the file and ask to quit, the second must only log an error.
 */
#include <ConfigurableApplicationMedia/ConfigurableApplicationMedia.h>

#include <AppBase/CustomizationManager.h>
#include <TestSupport/LogCapture.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zantro;

namespace {

class TestApplication : public App::ConfigurableApplicationMedia
{
public:
    // Passes true to skip starting the core services. InitializeServices runs in this
    // constructor's body, where virtual calls already reach this class, so the empty CreateSplash
    // below is the one used.
    TestApplication(int& argc, char** argv) : ConfigurableApplicationMedia(argc, argv, true)
    {
        InitializeServices(std::make_shared<App::CustomizationManager>(ioPath("missing-edition.ini")), {}, "");
    }

protected:
    void CreateSplash() override {}
};

} // namespace

TEST(ConfigurableApplicationMedia, TheCodecOptionWritesTheListAsksToQuitAndStillStarts)
{
    QTemporaryDir folder;
    const std::string option = "--test-dump-codec-impls=" + folder.filePath("codecs.txt").toStdString();
    std::string program = "SolvariTests";
    // argv needs writable characters, hence a copy of the const option. argc is 2 because the
    // closing null is not counted.
    std::string argument = option;
    char* argv[] = {program.data(), argument.data(), nullptr};
    int argc = 2;
    TestApplication application(argc, argv);
    application.Start();
    EXPECT_TRUE(QFile::exists(folder.filePath("codecs.txt")));
    EXPECT_TRUE(application.IsQuitting());
    // Asking to quit does not cut the start short: OnStart goes on to the base class after the
    // report.
    EXPECT_TRUE(application.IsStarted());
}

TEST(ConfigurableApplicationMedia, AnEmptyCodecFileNameIsReported)
{
    std::string program = "SolvariTests";
    // Nothing follows "=", so the option counts as set with an empty value, which takes the error
    // branch and never reaches TryToQuit.
    std::string argument = "--test-dump-codec-impls=";
    char* argv[] = {program.data(), argument.data(), nullptr};
    int argc = 2;
    TestApplication application(argc, argv);
    Testing::LogCapture log;
    application.Start();
    EXPECT_FALSE(application.IsQuitting());
    const auto errors = log.Errors();
    // Searches for the message instead of counting errors, so other errors logged during the start
    // do not matter.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "You need to specify file to dump codec info"), errors.end());
}
