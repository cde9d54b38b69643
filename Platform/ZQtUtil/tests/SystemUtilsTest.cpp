#include "ConnectorTestObjects.h"

#include <ZQtUtil/LambdaQt4.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <CoreIface/Version.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QMainWindow>
#include <QValidator>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

using namespace Zantro::Util;

namespace {

TEST(LambdaQt4, RunsItsFunctionWhenReachedThroughTheConnector)
{
    Emitter emitter;
    int runs = 0;
    auto* lambda = new LambdaQt4(&emitter, [&] { ++runs; });
    ObjectsConnector::registerEmitter("LAMBDA_TEST", &emitter, "2fired(int)");
    ObjectsConnector::registerReceiver("LAMBDA_TEST", lambda, "1execute()");
    emit emitter.fired(1);
    emit emitter.fired(2);
    EXPECT_EQ(runs, 2);
}

TEST(VersionToString, ShowsTheAskedNumberOfParts)
{
    const Zantro::Core::Version version{3, 1, 0, 112};
    EXPECT_EQ(VersionToString(version, 0, "."), "3.1.0.112");
    EXPECT_EQ(VersionToString(version, 2, "."), "3.1");
    EXPECT_EQ(VersionToString(version, 9, "_"), "3_1_0_112");
    EXPECT_EQ(VersionToString({}, 0, "."), "");
}

TEST(EmailValidator, TellsAddressesFromOtherText)
{
    std::unique_ptr<QValidator> validator(GetEmailValidator(nullptr));
    const std::pair<const char*, bool> cases[] = {
        {"user@example.org", true},   {"first.last+tag@mail.example.co", true}, {"user@localhost", false},
        {"user@@example.org", false}, {"no spaces@example.org", false},         {"@example.org", false}};
    for (const auto& [text, acceptable] : cases) {
        QString input = text;
        int position = 0;
        EXPECT_EQ(validator->validate(input, position) == QValidator::Acceptable, acceptable) << text;
    }
}

TEST(SystemUtils, DiskSpaceProcessesAndBits)
{
    EXPECT_GT(GetAvailableDiskSpace(QDir::tempPath()), 0);
    EXPECT_EQ(GetAvailableDiskSpace("/no/such/folder/at/all"), -1);
    EXPECT_TRUE(IsProcessRunning(static_cast<unsigned long>(getpid()), QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(IsProcessRunning(static_cast<unsigned long>(getpid()), "/bin/true"));
    EXPECT_EQ(AppBits(), QString::number(sizeof(void*) * 8));
}

TEST(SpontaneousDialog, ForgetsADestroyedMainWindow)
{
    auto window = std::make_unique<QMainWindow>();
    SpontaneousDialog::SetMainWindow(window.get());
    EXPECT_EQ(SpontaneousDialog::GetMainWindow(), window.get());
    window.reset();
    EXPECT_EQ(SpontaneousDialog::GetMainWindow(), nullptr);
}

// Offscreen, the platform keeps the pointer position it is given; X11 moves the real pointer.
TEST(SystemUtils, SetCursorPositionMovesThePointer)
{
    setCursorPosition(37, 41);
    EXPECT_EQ(QCursor::pos(), QPoint(37, 41));
    setCursorPosition(5, 6);
    EXPECT_EQ(QCursor::pos(), QPoint(5, 6));
}

TEST(StringConversions, RoundTripUtf8)
{
    const std::string text = "Grüße \xF0\x9F\x93\xB7";
    EXPECT_EQ(QStringToUtf8(Utf8ToQString(text)), text);
    EXPECT_EQ(Utf8ToQString(std::string("a\0b", 3)).size(), 3);
}

} // namespace
