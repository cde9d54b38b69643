// A colour taken with the pipette from the X server's screen reaches the selected text.
#include "TextPlatformApplication.h"
#include "TextToolTestSupport.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace Zantro::Varnel::VarnelText::Test {

class TextToolOnXTest : public TextToolTest
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the base fixture is not set up and the test body does
        // not run.
        if (!OnX())
            GTEST_SKIP() << "needs an X server; the UnderXvfb test provides one";
        TextToolTest::SetUp();
    }
};

TEST_F(TextToolOnXTest, ThePipetteGivesTheSelectedTextThePickedColourKeepingItsOpacity)
{
    const int id = AddText(FAMILY, 60, 0, 0.5);
    Select(id);
    const QImage before = Snapshot();
    const int history = drawer->GetHistoryPosition();
    QAbstractButton* pipette = nullptr;
    // The button is found by its class name among the picker's children, so this test needs no
    // declaration of its type.
    for (auto* button : Child<ColorPickerWidgetLabeled>("textColorPicker")->findChildren<QAbstractButton*>())
        if (button->inherits("Zantro::Varnel::PipetteButton"))
            pipette = button;
    ASSERT_NE(pipette, nullptr);
    // The pipette covers the screen with a view of its snapshot until a pick or Escape.
    const auto start = [pipette] {
        pipette->click();
        QAbstractScrollArea* screen = nullptr;
        // EXPECT is used because ASSERT cannot return from a lambda that yields a value. If no
        // view appears the result is null, which each caller must check.
        EXPECT_TRUE(WaitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->inherits("Zantro::Varnel::ScreenView") && widget->isVisible())
                    screen = qobject_cast<QAbstractScrollArea*>(widget);
            return screen != nullptr;
        }));
        return screen;
    };

    QAbstractScrollArea* screen = start();
    ASSERT_NE(screen, nullptr);
    QTest::keyClick(screen, Qt::Key_Escape);
    Settle();
    // The top byte is the opacity: 0x80 is 128 of 255, about one half.
    EXPECT_EQ(TextById(id).rendering.textColor, 0x80FFFFFFu) << "Escape keeps the colour";
    EXPECT_EQ(drawer->GetHistoryPosition(), history);

    screen = start();
    ASSERT_NE(screen, nullptr);
    // The spy must be connected before the events are sent. The string form of the signal is
    // needed because the view is known here only as a QAbstractScrollArea.
    QSignalSpy read(screen, SIGNAL(updateColor(QColor)));
    // The point serves as both local and global position below, which relies on the view starting
    // at the screen's origin.
    const QPoint at = Canvas()->viewport()->mapToGlobal(Canvas()->mapFromScene(QPointF(100, 400)));
    for (const auto& [type, buttons] :
         {std::pair{QEvent::MouseMove, Qt::NoButton}, std::pair{QEvent::MouseButtonRelease, Qt::LeftButton}}) {
        QMouseEvent event(type, QPointF(at), QPointF(at), buttons, Qt::MouseButtons(buttons), Qt::NoModifier);
        QApplication::sendEvent(screen->viewport(), &event);
    }
    ASSERT_GE(read.count(), 1);
    // More than one reading may arrive during the move and release; the last one counts as the
    // pick.
    const QColor picked = read.last().at(0).value<QColor>();
    ASSERT_TRUE(WaitUntil([&] { return TextById(id).rendering.textColor != 0x80FFFFFFu; }));
    const std::uint32_t colour = TextById(id).rendering.textColor;
    // Red sits in the lowest byte, then green, blue and opacity: 0x80332211 has red 0x11, green
    // 0x22 and blue 0x33.
    EXPECT_EQ(colour & 0xFF, std::uint32_t(picked.red()));
    EXPECT_EQ((colour >> 8) & 0xFF, std::uint32_t(picked.green()));
    EXPECT_EQ((colour >> 16) & 0xFF, std::uint32_t(picked.blue()));
    EXPECT_EQ(colour >> 24, 0x80u) << "the pipette takes the colour, not the opacity";
    EXPECT_EQ(drawer->GetHistoryPosition(), history + 1) << "one step";
    EXPECT_TRUE(WaitUntil([&] { return Differing(Snapshot(), before, TextBox(id)) > 0; }));
}

} // namespace Zantro::Varnel::VarnelText::Test
