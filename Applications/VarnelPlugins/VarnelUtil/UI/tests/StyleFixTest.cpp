/*
 * Drives plain widgets with enter, leave, click and enabled-state changes and reads back what
 * StyleFix did to them. Hovering shows as a "hover" property on tool buttons, and disabling as an
 * opacity effect. Widgets are registered through chained calls on StyleFix::Instance(), and events
 * are delivered synchronously, so a check can follow its event directly.
 */
#include <VarnelUtil/UI/StyleFix.h>

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class StyleFixTest : public ::testing::Test
{
protected:
    // An unset property reads as "", which lets the tests tell a button that was not touched from
    // one set back to "false".
    static QString Hover(QWidget* w) { return w->property("hover").toString(); }
    static void Send(QWidget* w, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(w, &event);
    }
};

TEST_F(StyleFixTest, HoverGroupIsUnhoveredTogether)
{
    QToolButton first;
    QToolButton second;
    StyleFix::Instance().TrackHover(&first, "group").TrackHover(&second, "group");
    Send(&first, QEvent::Enter);
    EXPECT_EQ("true", Hover(&first));
    EXPECT_EQ("", Hover(&second));
    Send(&second, QEvent::Enter);
    // Leaving one button resets its whole group: second was entered and not left, yet it reads
    // "false" as well.
    Send(&first, QEvent::Leave);
    EXPECT_EQ("false", Hover(&first));
    EXPECT_EQ("false", Hover(&second));
    Send(&first, QEvent::Enter);
    second.click();
    EXPECT_EQ("false", Hover(&first));
}

TEST_F(StyleFixTest, NonButtonsAreNotTrackedAndDestroyedMembersDropOut)
{
    QLabel label;
    StyleFix::Instance().TrackHover(&label, "");
    Send(&label, QEvent::Enter);
    EXPECT_FALSE(label.property("hover").isValid());

    QToolButton survivor;
    auto* gone = new QToolButton;
    StyleFix::Instance().TrackHover(&survivor, "pair").TrackHover(gone, "pair");
    // The leave below resets the group, so the group must have dropped the deleted button by then.
    delete gone;
    Send(&survivor, QEvent::Enter);
    Send(&survivor, QEvent::Leave);
    EXPECT_EQ("false", Hover(&survivor));
}

TEST_F(StyleFixTest, DisabledOpacity)
{
    QToolButton dim;
    QToolButton full;
    StyleFix::Instance().TrackOpacity(&dim, 1.0 / 3).TrackOpacity(&full, 1.0);
    EXPECT_EQ(nullptr, dim.graphicsEffect());
    dim.setEnabled(false);
    full.setEnabled(false);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(dim.graphicsEffect());
    ASSERT_NE(nullptr, effect);
    EXPECT_DOUBLE_EQ(1.0 / 3, effect->opacity());
    EXPECT_EQ(nullptr, full.graphicsEffect());
    // Enabling takes the effect off the widget and Qt deletes it with that, so the effect pointer
    // must not be used from here on.
    dim.setEnabled(true);
    EXPECT_EQ(nullptr, dim.graphicsEffect());
}

} // namespace
} // namespace Zantro::Varnel
