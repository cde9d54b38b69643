/*
 * Checks a set of small helpers against the running system: a functor reached through the
 * connector, version text, e-mail validation, disk and process queries, the stored main window,
 * opening a folder, the pointer position and UTF-8 conversion. Most compare a result directly. The
 * folder test instead swaps PATH and the standard output and error of the whole process, and has
 * to put them back before it checks anything.
 */
#include "ConnectorTestObjects.h"

#include <ZQtUtil/LambdaQt4.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <CoreIface/Version.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QValidator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using namespace Zantro::Util;

namespace {

TEST(LambdaQt4, RunsItsFunctionWhenReachedThroughTheConnector)
{
    Emitter emitter;
    int runs = 0;
    auto* lambda = new LambdaQt4(&emitter, [&] { ++runs; });
    ObjectsConnector::registerEmitter("LAMBDA_TEST", &emitter, "2fired(int)");
    // execute() takes no arguments; Qt lets a slot take fewer than its signal, so fired(int) can
    // reach it.
    ObjectsConnector::registerReceiver("LAMBDA_TEST", lambda, "1execute()");
    emit emitter.fired(1);
    emit emitter.fired(2);
    EXPECT_EQ(runs, 2);
}

TEST(VersionToString, ShowsTheAskedNumberOfParts)
{
    const Zantro::Core::Version version{3, 1, 0, 112};
    // 0 asks for all parts, 2 for the first two, and 9, more than there are, again gives all four.
    EXPECT_EQ(VersionToString(version, 0, "."), "3.1.0.112");
    EXPECT_EQ(VersionToString(version, 2, "."), "3.1");
    EXPECT_EQ(VersionToString(version, 9, "_"), "3_1_0_112");
    EXPECT_EQ(VersionToString({}, 0, "."), "");
}

TEST(EmailValidator, TellsAddressesFromOtherText)
{
    // Created without a parent, so the unique_ptr is the only owner.
    std::unique_ptr<QValidator> validator(GetEmailValidator(nullptr));
    const std::pair<const char*, bool> cases[] = {
        {"user@example.org", true},   {"first.last+tag@mail.example.co", true}, {"user@localhost", false},
        {"user@@example.org", false}, {"no spaces@example.org", false},         {"@example.org", false}};
    for (const auto& [text, acceptable] : cases) {
        QString input = text;
        int position = 0;
        // Comparing with Acceptable makes Intermediate, text that could still become an address,
        // count as a refusal.
        EXPECT_EQ(validator->validate(input, position) == QValidator::Acceptable, acceptable) << text;
    }
}

TEST(SystemUtils, DiskSpaceProcessesAndBits)
{
    EXPECT_GT(GetAvailableDiskSpace(QDir::tempPath()), 0);
    // -1 marks a failed query and stays distinct from 0, a full disk.
    EXPECT_EQ(GetAvailableDiskSpace("/no/such/folder/at/all"), -1);
    EXPECT_TRUE(IsProcessRunning(static_cast<unsigned long>(getpid()), QCoreApplication::applicationFilePath()));
    // The id is the same as above, so this fails only if the program's path is compared as well.
    EXPECT_FALSE(IsProcessRunning(static_cast<unsigned long>(getpid()), "/bin/true"));
    EXPECT_EQ(AppBits(), QString::number(sizeof(void*) * 8));
}

TEST(SpontaneousDialog, ForgetsADestroyedMainWindow)
{
    auto window = std::make_unique<QMainWindow>();
    SpontaneousDialog::SetMainWindow(window.get());
    EXPECT_EQ(SpontaneousDialog::GetMainWindow(), window.get());
    // The stored pointer has to clear itself, or GetMainWindow() would return a dangling one.
    window.reset();
    EXPECT_EQ(SpontaneousDialog::GetMainWindow(), nullptr);
}

// Offscreen, the platform keeps the pointer position it is given; X11 moves the real pointer.
TEST(SystemUtils, TheFolderOpensWithoutTheOpenersOutputInOurs)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath("opened");
    // Stands for xdg-open, which with a file manager prints a good deal.
    QFile opener(folder.filePath("xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // Prints to both streams, then stores its first argument without a newline, so the marker can
    // be compared exactly. arg() replaces only %1 and leaves %s to the shell.
    opener.write(QString("#!/bin/sh\nfor i in 1 2 3 4 5; do echo opener says $i; echo opener warns $i >&2; done\n"
                         "printf '%s' \"$1\" > '%1'\n")
                     .arg(marker)
                     .toUtf8());
    // Writes out the script; Linux also refuses to run a file that is still open for writing.
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Placed first, so that a search of PATH finds this script before an installed opener.
    qputenv("PATH", folder.path().toUtf8() + ":" + path);

    // Our own output goes to a file while the opener runs.
    fflush(stdout);
    // Text still buffered would otherwise be written to the capture file after the switch.
    fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    const QString captured = folder.filePath("captured");
    const int capture = open(captured.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Child processes inherit descriptors 1 and 2, so what the opener prints there would end up in
    // this file.
    dup2(capture, 1);
    dup2(capture, 2);
    const bool opened = ExploreFile(Zantro::ioPath(folder.filePath("photo.jpg").toStdString()));
    // Waits at most 100 times 20 ms, or 2 seconds; the script touches the marker only after its
    // lines are printed.
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(20);
    // The shell creates the marker before printf fills it, so its existence alone does not mean
    // that it is complete.
    QThread::msleep(100);
    // No assertion may stand between the switch and this point, as an early return would leave
    // output and PATH changed for later tests.
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(capture);
    close(savedOut);
    close(savedErr);
    qputenv("PATH", path);

    EXPECT_TRUE(opened);
    QFile shown(marker);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly)) << "the opener never ran";
    // photo.jpg is never created; the folder is taken from its path.
    EXPECT_EQ(QString::fromUtf8(shown.readAll()), folder.path()) << "the photo's folder is opened";
    QFile output(captured);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_FALSE(output.readAll().contains("opener")) << "the opener's lines reached our output";
}

TEST(SystemUtils, SetCursorPositionMovesThePointer)
{
    setCursorPosition(37, 41);
    EXPECT_EQ(QCursor::pos(), QPoint(37, 41));
    // A second, different position rules out that the pointer was at the first by chance.
    setCursorPosition(5, 6);
    EXPECT_EQ(QCursor::pos(), QPoint(5, 6));
}

TEST(StringConversions, RoundTripUtf8)
{
    // Mixes a two-byte and a four-byte sequence; the latter becomes a surrogate pair in QString.
    const std::string text = "Grüße \xF0\x9F\x93\xB7";
    EXPECT_EQ(QStringToUtf8(Utf8ToQString(text)), text);
    // With its length given, the string keeps the null in the middle, which must count as a
    // character and not as the end.
    EXPECT_EQ(Utf8ToQString(std::string("a\0b", 3)).size(), 3);
}

} // namespace
