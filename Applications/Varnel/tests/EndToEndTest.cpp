#include "PrivateXServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

// How long a start goes on in the event loop after the window is shown.
constexpr int START_UP_WORK_MS = 6000;

// The whole screen of display, or a null image when no screenshot tool is there.
QImage Screenshot(const QString& display)
{
    const QString import = QStandardPaths::findExecutable("import");
    if (import.isEmpty())
        return {};
    QProcess shot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    shot.setProcessEnvironment(env);
    shot.start(import, {"-window", "root", "png:-"});
    shot.waitForFinished(10000);
    return QImage::fromData(shot.readAllStandardOutput(), "PNG");
}

// The screen once the red photo is on it: polled, since it opens once the application has
// started. A null image when it never shows.
QImage ScreenWithPhoto(const QString& display)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QImage screen = Screenshot(display);
        for (int y = 0; y < screen.height(); y += 4)
            for (int x = 0; x < screen.width(); x += 4)
                if (screen.pixel(x, y) == qRgb(255, 0, 0))
                    return screen;
        QThread::msleep(250);
    }
    return {};
}

// The bounding box of the pixels near colour.
QRect Extent(const QImage& screen, QRgb colour)
{
    QRect box;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                    std::abs(qBlue(pixel) - qBlue(colour)) <
                24)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Asks the program to quit as the desktop would. A program that ended already has no id, and
// kill(0) would stop the test's own process group.
void Terminate(const QProcess& program)
{
    if (program.state() != QProcess::NotRunning && program.processId() > 0)
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
}

TEST(EndToEnd, StartsWithAPhotoAndQuitsOnSigterm)
{
    PrivateXServer xvfb;
    if (xvfb.Display().isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QTemporaryDir folder;
    // A red square in a blue frame: the whole photo is on screen when the frame shows on all
    // four sides of a square.
    const QString photo = folder.filePath("square.png");
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(image.rect().adjusted(8, 8, -8, -8), Qt::red);
    ASSERT_TRUE(image.save(photo));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", xvfb.Display());
    env.insert("GLOG_v", "30");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(name, folder.path());
    QProcess solvari;
    solvari.setProcessEnvironment(env);
    solvari.setProcessChannelMode(QProcess::MergedChannels);
    solvari.start(SOLVARI_EXECUTABLE, {photo});
    ASSERT_TRUE(solvari.waitForStarted(5000));

    QByteArray log;
    // The init time is the last line of the start-up.
    const QRegularExpression initTime("Application init time: \\d+ms");
    while (!log.contains("Main window is shown") || !initTime.match(QString::fromUtf8(log)).hasMatch()) {
        if (!solvari.waitForReadyRead(30000))
            break;
        log += solvari.readAll();
    }
    ASSERT_TRUE(log.contains("Main window is shown")) << log.toStdString();
    // The start-up steps, in their order.
    int from = 0;
    for (const char* line : {"Application created", "Mediator created", "Main window created", "Mediator initialized",
                             "Main window is shown", "Ogl initialized", "Application init time: "}) {
        const int at = log.indexOf(line, from);
        EXPECT_GE(at, 0) << line << " after the step before it";
        from = std::max(at, from);
    }

    if (QStandardPaths::findExecutable("import").isEmpty()) {
        std::cout << "no screenshot tool: the window's content is not checked\n";
    } else {
        const QImage screen = ScreenWithPhoto(xvfb.Display());
        ASSERT_FALSE(screen.isNull()) << "the photo never showed";
        const QString shot = QDir::temp().filePath("solvari-start.png");
        if (screen.save(shot))
            std::cout << "screenshot: " << shot.toStdString() << "\n";
        const QRect red = Extent(screen, qRgb(255, 0, 0));
        const QRect blue = Extent(screen, qRgb(0, 0, 255));
        // Fitted, not cut off: the red square is square and framed in blue on every side.
        EXPECT_LE(std::abs(red.width() - red.height()), 2) << red.width() << "x" << red.height();
        EXPECT_TRUE(blue.contains(red.adjusted(-2, -2, 2, 2))) << "frame missing on a side";
        // The canvas has the window's height (685 pixels at first): the photo shows large, not in
        // a strip above an empty band.
        EXPECT_GE(red.height(), 400) << red.height();
    }

    Terminate(solvari);
    ASSERT_TRUE(solvari.waitForFinished(15000));
    log += solvari.readAll();
    EXPECT_EQ(solvari.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(solvari.exitCode(), 0) << log.toStdString();
    EXPECT_FALSE(log.contains(("Cannot open " + photo).toUtf8())) << log.toStdString();
}

struct Finished
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray log;
};

// Runs the program without a display, in folders of its own, until it ends by itself.
Finished RunOffscreen(const QTemporaryDir& folder, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DISPLAY");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(name, folder.path());
    QProcess solvari;
    solvari.setProcessEnvironment(env);
    solvari.setProcessChannelMode(QProcess::MergedChannels);
    solvari.start(SOLVARI_EXECUTABLE, arguments);
    Finished finished;
    if (!solvari.waitForFinished(30000))
        return finished;
    finished.status = solvari.exitStatus();
    finished.code = solvari.exitCode();
    finished.log = solvari.readAll();
    return finished;
}

TEST(EndToEnd, ANormalStartLogsNoWarningOrError)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.png");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(photo));
    QDir(folder.path()).mkdir("runtime");
    QFile::setPermissions(folder.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DISPLAY");
    env.insert("GLOG_v", "30");
    env.insert("XDG_RUNTIME_DIR", folder.filePath("runtime"));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(name, folder.path());
    QProcess solvari;
    solvari.setProcessEnvironment(env);
    solvari.setProcessChannelMode(QProcess::MergedChannels);
    solvari.start(SOLVARI_EXECUTABLE, {photo});
    ASSERT_TRUE(solvari.waitForStarted(5000));
    QByteArray log;
    while (!log.contains("Application init time: ") && solvari.waitForReadyRead(30000))
        log += solvari.readAll();
    ASSERT_TRUE(log.contains("Application init time: ")) << log.toStdString();
    // What the start leaves to the event loop runs too: the application's start, the update
    // check and the downloads of the catalogues.
    const bool endedByItself = solvari.waitForFinished(START_UP_WORK_MS);
    if (!endedByItself) {
        Terminate(solvari);
        ASSERT_TRUE(solvari.waitForFinished(15000));
    }
    log += solvari.readAll();
    EXPECT_FALSE(endedByItself) << "the program ended during its start-up work:\n" << log.toStdString();
    EXPECT_EQ(solvari.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(solvari.exitCode(), 0) << log.toStdString();

    // Only glog's information lines: no warning, error or fatal line, and nothing from Qt. Left
    // aside: what comes of running without a display (no splash, no window manager for size
    // hints), the start page's note that a first start has no last session to offer, and the
    // adjust tab's model packs, which it fetches at once and which no server here can give.
    const QRegularExpression information(R"(^I\d{4,8} \d)");
    QStringList expected = {"This plugin does not support propagateSizeHints()",
                            "] No X display is set (DISPLAY): the start-up splash is not shown",
                            "] Cannot find preview: last session id is empty"};
    for (const char* pack :
         {"DeepAdjuster256", "ImageQualityAssessment", "DeepEnhancerJedi", "DeepEnhancerSyth", "DeepHazeDetector256"})
        expected << QStringLiteral("] %1 downloading error").arg(pack);
    QStringList others;
    for (const QString& line : QString::fromUtf8(log).split('\n', Qt::SkipEmptyParts)) {
        const bool known =
            std::any_of(expected.begin(), expected.end(), [&line](const QString& text) { return line.endsWith(text); });
        if (!information.match(line).hasMatch() && !known)
            others << line;
    }
    EXPECT_TRUE(others.isEmpty()) << others.join('\n').toStdString();
}

TEST(EndToEnd, StartUpFailureIsLoggedAndExitsWithOne)
{
    QTemporaryDir folder;
    // The application object refuses this pair of QA options while it is built.
    const Finished run = RunOffscreen(folder, {"--ssl-enable", "--ssl-disable"});
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.log.toStdString();
    EXPECT_EQ(run.code, 1) << run.log.toStdString();
    EXPECT_TRUE(run.log.contains("A Zantro::Exception-based exception has been caught: Invalid options combination."))
        << run.log.toStdString();
    EXPECT_FALSE(run.log.contains("Mediator created")) << run.log.toStdString();
}

TEST(EndToEnd, TheCodecListOptionWritesTheListAndQuits)
{
    QTemporaryDir folder;
    const QString list = folder.filePath("codecs.txt");
    const Finished run = RunOffscreen(folder, {"--test-dump-codec-impls=" + list});
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.log.toStdString();
    EXPECT_EQ(run.code, 0) << run.log.toStdString();
    QFile written(list);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << run.log.toStdString();
    EXPECT_TRUE(written.readAll().startsWith("Video encoders:\n"));
}

} // namespace
