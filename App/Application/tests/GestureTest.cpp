/*
 * Sends artificial touches to widgets and checks the gesture records that come out. The touches
 * pass through the application to the emitter attached to the window, whose signals the fixture
 * collects in lists. The emitter delivers only the kinds that were enabled on it, so a test
 * switches on what it needs before it touches. The last test uses no emitter of its own and relies
 * on what the application does for a list view.
 */
#include "TestApplication.h"

#include <Application/GestureEmitter.h>
#include <Application/GestureScroller.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace Zantro::App {
namespace {

// The application's own router reads the touches, as it does in the program.
class Gestures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 400);
        window.show();
        // Touches need a window that is on the screen. If this fails, gtest skips the test body,
        // so no test runs without a device.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        device = QTest::createTouchDevice();
        connect();
    }

    void connect()
    {
        // Copies are kept in order of delivery, so front() is the first record of a gesture and
        // back() the last.
        QObject::connect(emitter, &Gesture::Emitter::zoom, [this](const Gesture::Zoom& g) { zooms.push_back(g); });
        QObject::connect(emitter, &Gesture::Emitter::pan, [this](const Gesture::Pan& g) { pans.push_back(g); });
        QObject::connect(emitter, &Gesture::Emitter::tap, [this](const Gesture::Tap& g) { taps.push_back(g); });
        QObject::connect(emitter, &Gesture::Emitter::rotate, [this](const Gesture::Rotate&) { ++rotations; });
    }

    // Must stay the first member: members are built in the order of declaration, and a QWidget
    // cannot be made before the application object exists.
    Application& app = Testing::TestApplication();
    QWidget window;
    // The window owns the emitter as its parent and deletes it, so it is not freed here. It must
    // be declared after the window it is given.
    Gesture::Emitter* emitter = new Gesture::Emitter(&window);
    QTouchDevice* device = nullptr;
    std::vector<Gesture::Zoom> zooms;
    std::vector<Gesture::Pan> pans;
    std::vector<Gesture::Tap> taps;
    int rotations = 0;
};

TEST_F(Gestures, PinchGivesZoomRecordsFromBeginToEnd)
{
    emitter->setZoomEnabled(true);
    // The touch event is sent when the temporary is destroyed at the end of the statement.
    // Chaining both fingers therefore puts them into one event.
    QTest::touchEvent(&window, device).press(0, QPoint(150, 200), &window).press(1, QPoint(250, 200), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(120, 200), &window).move(1, QPoint(280, 200), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(100, 200), &window).move(1, QPoint(300, 200), &window);
    QTest::touchEvent(&window, device).release(0, QPoint(100, 200), &window).release(1, QPoint(300, 200), &window);
    ASSERT_GE(zooms.size(), 3u);
    EXPECT_TRUE(zooms.front().begin);
    // The fingers start at x 150 and 250, which is 100 apart, and end at 100 and 300, which is 200
    // apart. The reported position is the middle between them, x 200.
    EXPECT_DOUBLE_EQ(zooms.front().startDistance, 100.0);
    EXPECT_TRUE(zooms.back().end);
    EXPECT_DOUBLE_EQ(zooms.back().distance, 200.0);
    EXPECT_EQ(zooms.back().pos, QPoint(200, 200));
    EXPECT_TRUE(pans.empty());
    EXPECT_EQ(rotations, 0);
}

TEST_F(Gestures, UnwantedKindsAreNotDelivered)
{
    // Zoom not wanted: the same pinch gives nothing.
    QTest::touchEvent(&window, device).press(0, QPoint(150, 200), &window).press(1, QPoint(250, 200), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(100, 200), &window).move(1, QPoint(300, 200), &window);
    QTest::touchEvent(&window, device).release(0, QPoint(100, 200), &window).release(1, QPoint(300, 200), &window);
    EXPECT_TRUE(zooms.empty());
    EXPECT_TRUE(pans.empty());
}

TEST_F(Gestures, TwoFingerTap)
{
    emitter->setTapEnabled(true);
    QTest::touchEvent(&window, device).press(0, QPoint(150, 200), &window).press(1, QPoint(250, 200), &window);
    QTest::touchEvent(&window, device).release(0, QPoint(150, 200), &window).release(1, QPoint(250, 200), &window);
    ASSERT_EQ(taps.size(), 1u);
    // Both fingers are lifted where they were put down, without a move, so the distance is 250 -
    // 150 = 100.
    EXPECT_EQ(taps.front().distance, 100u);
}

TEST_F(Gestures, OneFingerPanFollowsTheFinger)
{
    emitter->setVerticalPanEnabled(true);
    QTest::touchEvent(&window, device).press(0, QPoint(200, 300), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(200, 250), &window);
    QTest::touchEvent(&window, device).move(0, QPoint(200, 200), &window);
    QTest::touchEvent(&window, device).release(0, QPoint(200, 200), &window);
    ASSERT_GE(pans.size(), 3u);
    EXPECT_TRUE(pans.front().begin);
    // The start is the point of the press, y 300, and not that of the first move, y 250.
    EXPECT_EQ(pans.front().startPos, QPoint(200, 300));
    EXPECT_TRUE(pans.back().end);
    EXPECT_EQ(pans.back().pos, QPoint(200, 200));
}

TEST(GestureWants, EmitterAnswers)
{
    Gesture::Emitter emitter(nullptr);
    Gesture::Pan pan;
    EXPECT_EQ(emitter.WantGesture(pan), 0);
    emitter.setPanInertiaEnabled(true);
    // The answer is a sum of flags. Inertia alone gives 8 even though no direction is enabled, and
    // the three options switched on below add 22 to make 30.
    EXPECT_EQ(emitter.WantGesture(pan), 8);
    emitter.setVerticalPanEnabled(true);
    emitter.setHorizontalPanEnabled(true);
    emitter.setPanGutterEnabled(true);
    EXPECT_EQ(emitter.WantGesture(pan), 30);
    EXPECT_EQ(emitter.WantGesture(Gesture::Zoom()), 0);
}

TEST(GestureScrolling, PanningScrollsAListView)
{
    Testing::TestApplication();
    QListWidget list;
    // 200 rows are far more than a view 200 pixels high can show, so there is room to scroll.
    for (int i = 0; i < 200; ++i)
        list.addItem(QString::number(i));
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTouchDevice* device = QTest::createTouchDevice();
    const int before = list.verticalScrollBar()->value();
    // The finger moves up by 120 pixels, from y 180 to 60, and the content follows it, so the
    // scroll bar's value grows. By how much is left open.
    QTest::touchEvent(&list, device).press(0, QPoint(100, 180), &list);
    QTest::touchEvent(&list, device).move(0, QPoint(100, 140), &list);
    QTest::touchEvent(&list, device).move(0, QPoint(100, 60), &list);
    QTest::touchEvent(&list, device).release(0, QPoint(100, 60), &list);
    EXPECT_GT(list.verticalScrollBar()->value(), before);
}

} // namespace
} // namespace Zantro::App
