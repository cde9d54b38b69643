#include "PrivateXServer.h"

#include <TestSupport/SoakRun.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// Twenty starts in CI; the long form (./solvari soak) makes two hundred.
int Starts()
{
    return Zantro::Soak::Requested() ? 200 : 20;
}
// Starts at a time: enough to make the run short, few enough for a shared machine.
constexpr int AT_ONCE = 4;

// One start of the program on display: a splash on X, the window offscreen, in folders of its
// own so that no start hands over to another one that is running.
struct Start
{
    QTemporaryDir folder;
    QProcess process;
    QByteArray log;

    explicit Start(const QString& display)
    {
        QDir(folder.path()).mkdir("runtime");
        QFile::setPermissions(folder.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DISPLAY", display);
        env.insert("GLOG_v", "30");
        env.insert("XDG_RUNTIME_DIR", folder.filePath("runtime"));
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(name, folder.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(SOLVARI_EXECUTABLE, QStringList());
    }

    // True once the window is shown; false when the program ended or said nothing for long.
    bool WaitUntilShown()
    {
        while (!log.contains("Main window is shown")) {
            if (!process.waitForReadyRead(60000))
                return false;
            log += process.readAll();
        }
        return true;
    }

    // Asks the program to quit as the desktop would, and waits for it.
    void Quit()
    {
        // An ended process has no id: kill(0) would stop the test's own process group.
        if (process.state() != QProcess::NotRunning && process.processId() > 0)
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        process.waitForFinished(30000);
        log += process.readAll();
    }
};

// The splash window runs on a thread of its own while the application object is built: each
// start is a fresh chance for the two to collide.
TEST(RepeatedStart, StartAfterStartWithTheSplashEndsNormally)
{
    PrivateXServer xvfb;
    if (xvfb.Display().isEmpty())
        GTEST_SKIP() << "no Xvfb";
    const int total = Starts();
    int failures = 0;
    for (int begun = 0; begun < total && failures == 0; begun += AT_ONCE) {
        std::vector<std::unique_ptr<Start>> starts;
        for (int i = begun; i < begun + AT_ONCE && i < total; ++i)
            starts.push_back(std::make_unique<Start>(xvfb.Display()));
        for (std::size_t i = 0; i < starts.size(); ++i) {
            Start& start = *starts[i];
            const bool shown = start.WaitUntilShown();
            start.Quit();
            const bool normal =
                shown && start.process.exitStatus() == QProcess::NormalExit && start.process.exitCode() == 0;
            if (!normal)
                ++failures;
            EXPECT_TRUE(normal) << "start " << begun + i + 1 << ": shown " << shown << ", exit status "
                                << start.process.exitStatus() << ", code " << start.process.exitCode() << "\n"
                                << start.log.toStdString();
        }
    }
}

} // namespace
