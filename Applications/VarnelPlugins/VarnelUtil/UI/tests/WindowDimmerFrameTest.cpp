/*
 * Lays a shade over a window with one highlighted line edit, then checks that it follows the
 * window's size, swallows keys, lets the mouse through at the highlight and draws its outline.
 */
#include <VarnelUtil/UI/RectItemWidget.h>
#include <VarnelUtil/UI/WindowDimmerFrame.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

TEST(WindowDimmerFrameTest, ShadesFollowsTheWindowAndSwallowsKeys)
{
    QWidget window;
    window.resize(300, 200);
    auto* edit = new QLineEdit(&window);
    window.show();

    WindowDimmerFrame::WidgetsConfig widgets;
    widgets.highlightedItems.push_back(std::make_unique<RectItemWidget>(edit));
    const WindowDimmerFrame::ColorsConfig colors{QColor(0, 0, 0, 128), Qt::red, Qt::transparent, 1};
    auto* frame = new WindowDimmerFrame(&window, colors, widgets);
    QSignalSpy menu(frame, &WindowDimmerFrame::enableMenu);
    EXPECT_EQ(window.rect(), frame->geometry());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // The call goes through QObject, where eventFilter is public; being virtual, it still reaches
    // the frame's own filter.
    EXPECT_TRUE(static_cast<QObject*>(frame)->eventFilter(&window, &key));

    window.resize(400, 250);
    EXPECT_EQ(window.rect(), frame->geometry());

    // The shade takes the mouse; the highlighted widget inside its outline takes it itself.
    EXPECT_EQ(window.childAt(edit->geometry().center()), edit);
    // This point exists only since the window grew to 400 by 250.
    EXPECT_EQ(window.childAt(QPoint(390, 240)), frame);

    const QImage shot = frame->grab().toImage();
    EXPECT_EQ(QColor(Qt::red).rgb(), shot.pixelColor(edit->geometry().topLeft()).rgb());

    // Deleting the frame emits enableMenu(true) once; the spy outlives it and keeps the record.
    delete frame;
    ASSERT_EQ(1, menu.size());
    EXPECT_TRUE(menu[0][0].toBool());
}

} // namespace
} // namespace Zantro::Varnel
