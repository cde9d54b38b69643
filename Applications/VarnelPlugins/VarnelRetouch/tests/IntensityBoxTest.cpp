// A number typed into the intensity box of a brushed retouch reaches the canvas, at the ends of
// the range as between them; a 0, below the box's minimum of 1, is a key the box refuses.
#include "RetouchTestSupport.h"

#include "../UI/RetouchList.h"

#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <QPushButton>
#include <QTest>

namespace Zantro::Varnel::VarnelRetouch::Test {

TEST_F(RetouchTabTest, EveryIntensityTypedIntoTheBoxChangesTheSmoothedSkin)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    list->findChild<QPushButton*>(QStringLiteral("skin"))->click();
    Settle();
    for (const double y : {110.0, 140.0, 170.0})
        Stroke({{170, y}, {290, y}});
    Settle();
    auto* box = widget->findChild<ValidationSpinBox*>(QStringLiteral("spinBoxintensitySlider"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->isVisible());
    const struct
    {
        const char* typed;
        int shown;
    } rows[] = {{"30", 30}, {"100", 100}, {"50", 50}, {"1", 1}, {"90", 90}, {"0", 90}, {"100", 100}};
    cv::Mat before = Image();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const int value = box->value();
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, row.typed);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
        EXPECT_EQ(box->value(), row.shown);
        const cv::Mat after = Image();
        if (row.shown != value) {
            EXPECT_GT(Differing(after, before), 100) << "from " << value;
        } else {
            EXPECT_EQ(Differing(after, before), 0);
        }
        before = after;
    }
}

} // namespace Zantro::Varnel::VarnelRetouch::Test
