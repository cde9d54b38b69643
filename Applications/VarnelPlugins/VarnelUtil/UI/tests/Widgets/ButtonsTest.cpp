/*
 * Clicks through a button group that can be emptied, and opens popups attached to buttons. The
 * group has a button standing for no choice, which takes over when the checked one is clicked
 * again. The popup tests compare real window positions, so they wait for the button's window to be
 * exposed and open the popup once before measuring. They cover the side, the offset, the limits of
 * the screen and the link between popup and checked state.
 */
#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>
#include <VarnelUtil/UI/Widgets/UncheckableButtonGroup.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

TEST(UncheckableButtonGroup, ClickingTheCheckedButtonChoosesNone)
{
    QToolButton none;
    QToolButton first;
    QToolButton second;
    // The group makes this button checkable and checks it, with id 0, so nothing has to be
    // prepared for it here.
    UncheckableButtonGroup group(&none, nullptr, 0);
    first.setCheckable(true);
    second.setCheckable(true);
    group.addButton(&first, 1);
    group.addButton(&second, 2);
    EXPECT_TRUE(none.isChecked());
    QSignalSpy changed(&group, &UncheckableButtonGroup::currentButtonChanged);

    QTest::mouseClick(&first, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);

    // A second click on the checked button reports id 0 and moves the check mark to the button for
    // no choice.
    QTest::mouseClick(&first, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 0);
    EXPECT_TRUE(none.isChecked());
    EXPECT_FALSE(first.isChecked());

    // Clicking it while it is already checked still reports, so listeners can receive 0 twice in a
    // row.
    none.click();
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 0);
    EXPECT_TRUE(none.isChecked());
}

TEST(ButtonWithPopup, PopupOpensBesideTheButton)
{
    ButtonWithPopup<QPushButton> button;
    button.resize(50, 20);
    button.move(300, 150);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    auto popup = button.popup();
    ASSERT_TRUE(popup);
    popup->setFixedSize(150, 80);
    button.SetPopupOffset({10, 4});

    // Window frames differ between platforms, so the placements are compared with each other, once
    // the popup's window exists.
    button.ShowPopup(true);
    button.ShowPopup(false);
    button.ShowPopup(true);
    const QPoint below = popup->pos();
    button.ShowPopup(false);
    EXPECT_FALSE(popup->isVisible());

    button.SetPosition(static_cast<Position>(2));
    button.ShowPopup(true);
    const QPoint above = popup->pos();
    EXPECT_EQ(above.x(), below.x());
    // With the heights set above this is 20 + 80 = 100. The offset drops out, which shows that it
    // acts in the same direction on both sides.
    EXPECT_EQ(below.y() - above.y(), button.height() + popup->height());

    button.SetPopupOffset({0, 0});
    // The popup is still open here, so this call must place it again. Without the offset it moves
    // by (10, 4), which means that the offset is subtracted from the position.
    button.ShowPopup(true);
    EXPECT_EQ(popup->pos() - above, QPoint(10, 4));
}

TEST(ButtonWithPopup, PopupStaysWholeOnTheScreen)
{
    ButtonWithPopup<QPushButton> button;
    button.resize(50, 20);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    const QRect room = button.screen()->availableGeometry();
    auto popup = button.popup();
    popup->setFixedSize(200, 300);
    // The popup's window exists from its first showing on.
    button.ShowPopup(true);
    button.ShowPopup(false);
    // Near each corner of the screen: below the bottom edge, beyond the left one, above the top.
    const struct
    {
        QPoint at;
        // The last button sits at the top with its popup set to open above, where there is no
        // room; the first two have 300 pixels of popup to fit below a button near the bottom.
        int position;
    } cases[] = {{room.bottomRight() - QPoint(60, 30), 0}, {room.bottomLeft() - QPoint(0, 30), 0}, {room.topLeft(), 2}};
    for (const auto& c : cases) {
        button.move(c.at);
        button.SetPosition(static_cast<Position>(c.position));
        button.ShowPopup(true);
        EXPECT_TRUE(room.contains(QRect(popup->pos(), popup->size())))
            << c.at.x() << "," << c.at.y() << ": " << popup->x() << "," << popup->y() << " in " << room.width() << "x"
            << room.height();
        button.ShowPopup(false);
    }
}

TEST(ButtonWithPopup, APopupOfAButtonAtTheScreensEdgeStaysOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ButtonWithPopup<QPushButton> button;
    button.resize(50, 20);
    // Most of the button lies beyond the corner: 50 pixels wide, it starts 10 before the right
    // edge. The popup must fit all the same, frame included.
    button.move(area.right() - 10, area.bottom() - 10);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    auto popup = button.popup();
    popup->setFixedSize(414, 300);
    // The second opening knows the popup window's frame.
    button.ShowPopup(true);
    button.ShowPopup(false);
    button.ShowPopup(true);
    EXPECT_TRUE(area.contains(popup->frameGeometry())) << "popup at " << popup->x() << ", " << popup->y();
}

TEST(ButtonWithPopup, ClickOpensAndHideUnchecks)
{
    ButtonWithPopup<QToolButton> button;
    button.setCheckable(true);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.popup()->isVisible());
    EXPECT_TRUE(button.isChecked());
    // Hiding the popup directly, and not through the button, must uncheck the button too, so that
    // the next click checks it and opens the popup again.
    button.popup()->hide();
    EXPECT_FALSE(button.isChecked());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.popup()->isVisible());
}

} // namespace
} // namespace Zantro::Varnel
