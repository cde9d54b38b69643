/*
 * Tests a helper shared by the whole process that turns presses and releases of a tracked key into
 * "down" and "up" reports. Each test starts with the B key tracked, feeds key events straight to
 * the helper, and compares the reports collected from its signal. What counts is that each "down"
 * gets at most one "up", whether the key, a deactivated window or another control ends the hold.
 */
#include <VarnelUtil/UI/SpecialHotkeyHelper.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Zantro::Varnel {
namespace {

using Reports = std::vector<std::string>;

class SpecialHotkeyHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The helper outlives the fixture, so the connection is tied to context: it ends with the
        // fixture, and later signals do not reach a destroyed list.
        QObject::connect(&SpecialHotkeyHelper::Instance(), &SpecialHotkeyHelper::hotkeyActivated, &context,
                         [this](SpecialHotkeyHelper::HotkeyID id, bool active) {
                             reports.push_back(std::to_string(int(id)) + (active ? " down" : " up"));
                         });
        SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B);
    }
    void TearDown() override
    {
        // A test may have untracked the key itself, and untracking it again throws; without the
        // catch, that would count as a failure of the test.
        try {
            SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B);
        } catch (const std::logic_error&) {
        }
    }

    static void Press(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_B, modifiers, "b");
        SpecialHotkeyHelper::HandlePressEvent(&event);
    }
    static void Release(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_B, modifiers, "b");
        SpecialHotkeyHelper::HandleReleaseEvent(&event);
    }

    QObject context;
    Reports reports;
};

TEST_F(SpecialHotkeyHelperTest, APlainPressAndItsReleaseReportOnceEach)
{
    Press();
    // A second press while the key is held, as key repeat sends it, adds no report, and the two
    // releases together give a single "up".
    Press();
    Release(Qt::ShiftModifier);
    Release();
    EXPECT_EQ(reports, (Reports{"0 down", "0 up"}));
}

TEST_F(SpecialHotkeyHelperTest, PressesWithModifiersReportNothing)
{
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        Press(modifier);
        Release(modifier);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(SpecialHotkeyHelperTest, DeactivationAndAnotherControlReleaseAHeldKeyAtOnce)
{
    QWidget window;
    window.installEventFilter(&SpecialHotkeyHelper::Instance());
    Press();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    // The deactivation has already reported the "up", so the real release that follows must not
    // report another.
    Release();
    EXPECT_EQ(reports, (Reports{"0 down", "0 up"}));

    reports.clear();
    Press();
    QMetaObject::invokeMethod(&SpecialHotkeyHelper::Instance(), "OnDeactivateAllHotkeys");
    EXPECT_EQ(reports, (Reports{"0 down", "0 up"}));
}

TEST_F(SpecialHotkeyHelperTest, TrackingTwiceOrUntrackingAnUntrackedKeyIsRefused)
{
    try {
        SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B);
        FAIL() << "tracked twice";
    } catch (const std::logic_error& e) {
        // 66 is the value of Qt::Key_B, and 0 that of CompareOverlay, the same number the reports
        // begin with.
        EXPECT_EQ(std::string(e.what()), "Hotkey key = 66 is alredy tracked with id = 0");
    }
    Press();
    SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B);
    EXPECT_EQ(reports, (Reports{"0 down"})) << "an untracked held key reports no release";
    try {
        SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B);
        FAIL() << "untracked twice";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Hotkey key = 66 with id = 0 not found");
    }
}

} // namespace
} // namespace Zantro::Varnel
