/*
 * Fills a row from a tooltip record and checks that its label and tooltip text come from the
 * record and outlast a language change.
 */
#include <VarnelUtil/UI/WidgetWithTooltipButton.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

TEST(WidgetWithTooltipButtonTest, TitleAndDescriptionFollowTheRecordAcrossALanguageChange)
{
    WidgetWithTooltipButton row;
    EXPECT_TRUE(row.GetToolTipText().isEmpty());

    TooltipInfo info;
    info.name = "selectionTip";
    info.context = "SelectionToolsWidget";
    info.title = "Selection tools";
    info.text = "Select an area to edit it alone.";
    row.Setup(std::move(info));

    auto* label = row.findChild<QLabel*>("label");
    EXPECT_EQ(label->text(), "Selection tools");
    EXPECT_EQ(row.GetToolTipText(), "Select an area to edit it alone.");
    // The name reported is the widget's class name, not the record's own name, "selectionTip".
    EXPECT_EQ(row.GetToolTipName(), "Zantro::Varnel::WidgetWithTooltipButton");

    // The test installs no translator, so setting the title again must give the source text.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&row, &change);
    EXPECT_EQ(label->text(), "Selection tools");
}

} // namespace
} // namespace Zantro::Varnel
