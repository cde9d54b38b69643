/*
 * Drives a SelectionToolsWidget through fake setups, a fake drawer and a fake controller, and
 * reads the results back through its getters, signals and the object names of its children.
 * AdjustSelectors supplies the same selector list to the tests that call Setup, so the expected
 * names and defaults come from there. The enabled-state test moves a flag on the drawer and then
 * sends a frame event, as the panel learns of a selection by asking the drawer. The fixture puts a
 * private settings file in place before a test body builds its panel, which keeps saved slider
 * values inside that test.
 */
#include "../../../DrawingTools/tests/Fakes.h"
#include "PrivateSettings.h"

#include <VarnelUtil/UI/WidgetWithTooltipButton.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/SelectionToolsWidget.h>
#include <VarnelUtil/UI/Widgets/TooltipInfo.h>

#include <ZQtMediaUtil/ImageUtils.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using Panel = SelectionToolsWidget;

// Describes one slider by plain values. The getters hand out references and a pointer to its own
// members, so a setup has to stay alive as long as a caller uses what it got.
class SliderSetup : public Panel::ISliderSetup
{
public:
    SliderSetup(QString name, int value) : name(std::move(name)), value(value) {}
    const QString& GetObjectName() const override { return name; }
    const Panel::SliderRange* GetRange() const override { return &range; }
    int GetDefaultValue() const override { return value; }
    void Retranslate(IWidgetNameAccessible*) override { ++retranslated; }
    const QString& GetIncreaseEventName() const override { return increase; }

    QString name;
    int value;
    Panel::SliderRange range{0, 100};
    QString increase;
    int retranslated = 0;
};

// Describes one selector and owns the setups of its sliders. A selector without sliders, such as
// the eraser, just leaves the list empty.
class SelectorSetup : public Panel::ISelectorSetup
{
public:
    SelectorSetup(Panel::SelectorPlacement placement, Panel::SelectorType type, QString name)
        : placement(placement), type(type), name(std::move(name))
    {}
    Panel::SelectorPlacement GetPlacement() const override { return placement; }
    Panel::SelectorType GetType() const override { return type; }
    const QString& GetObjectName() const override { return name; }
    // Builds a new list of raw pointers on each call. Ownership stays with `sliders`, so the
    // pointers are good only while this setup lives and its list is unchanged.
    std::vector<Panel::ISliderSetup*> GetSliders() const override
    {
        std::vector<Panel::ISliderSetup*> list;
        for (const auto& slider : sliders)
            list.push_back(slider.get());
        return list;
    }
    void Retranslate(QWidget* button) override { button->setToolTip(name); }
    QString GetToolTip() const override { return name; }

    Panel::SelectorPlacement placement;
    Panel::SelectorType type;
    QString name;
    std::vector<std::unique_ptr<SliderSetup>> sliders;
};

// A drawer whose selection layer exists while `selected` is set.
class SelectionDrawer : public Varnel::Test::FakeDrawer
{
public:
    // Answers with the mask only for layer -1 and only while the flag is set. Any other request
    // gets a null pointer, which stands for "no selection" in these tests.
    boost::intrusive_ptr<Proc::IDataVideo> GetCurrentImage(const PictureCore::FrameRequest& request) const override
    {
        if (request.layer == -1 && selected)
            return selection;
        return {};
    }

    bool selected = false;
    boost::intrusive_ptr<Proc::IDataVideo> selection;
};

// Gives one selector for each case the panel has to lay out: a button with one slider, a spacer, a
// button with two sliders, a button with none, and two members of one lasso group. Tests rely on
// the names and defaults here, for example "size" starting at 30 and "hardness" at 50.
std::vector<std::unique_ptr<Panel::ISelectorSetup>> AdjustSelectors()
{
    std::vector<std::unique_ptr<Panel::ISelectorSetup>> list;
    auto rect = std::make_unique<SelectorSetup>(Panel::Button, Panel::Rectangle, "rectButton");
    rect->sliders.push_back(std::make_unique<SliderSetup>("feather", 10));
    list.push_back(std::move(rect));
    // The spacer still carries a type, Wand, which no other entry uses. A lookup of Wand can
    // therefore only find a button if the spacer wrongly registered one.
    list.push_back(std::make_unique<SelectorSetup>(Panel::Spacer, Panel::Wand, ""));
    auto brush = std::make_unique<SelectorSetup>(Panel::Button, Panel::Brush, "brushButton");
    brush->sliders.push_back(std::make_unique<SliderSetup>("size", 30));
    brush->sliders.push_back(std::make_unique<SliderSetup>("hardness", 50));
    list.push_back(std::move(brush));
    list.push_back(std::make_unique<SelectorSetup>(Panel::Button, Panel::Eraser, "eraserButton"));
    // In a lasso name the part before the dot names the widget the group shares, and the part
    // after it names the button itself. Both lasso entries use the same first part, so they must
    // end up in a single group widget.
    auto lasso = std::make_unique<SelectorSetup>(Panel::LassoGroup, Panel::Lasso, "lassoSelectorButton.lassoButton");
    lasso->sliders.push_back(std::make_unique<SliderSetup>("lassoFeather", 5));
    list.push_back(std::move(lasso));
    list.push_back(
        std::make_unique<SelectorSetup>(Panel::LassoGroup, Panel::Polygon, "lassoSelectorButton.polygonButton"));
    return list;
}

class SelectionToolsTest : public ::testing::Test
{
protected:
    // The settings are swapped here because a panel built earlier could already have read the
    // user's own file. A failed assertion in SetUp keeps the test body from running, so no test
    // goes on without a usable folder.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = Varnel::Test::UsePrivateUserSettings(folder.path());
    }

    // GoogleTest builds a new fixture for each test, so each one starts with an empty folder and
    // no stored slider values.
    QTemporaryDir folder;
    std::shared_ptr<App::PrefsHub> settings;
};

TEST_F(SelectionToolsTest, SelectorsButtonsAndTheirSliders)
{
    Panel panel;
    panel.Setup(AdjustSelectors(), "");
    panel.show();
    auto* additional = panel.findChild<QFrame*>("frameToolsAdditional");
    ASSERT_NE(additional, nullptr);
    EXPECT_TRUE(additional->isHidden());

    EXPECT_EQ(panel.GetSelectorButton(Panel::Wand), nullptr) << "a spacer registers nothing";
    QAbstractButton* lasso = panel.GetSelectorButton(Panel::Lasso);
    QAbstractButton* polygon = panel.GetSelectorButton(Panel::Polygon);
    ASSERT_TRUE(lasso && polygon);
    EXPECT_EQ(lasso->objectName(), "lassoButton");
    EXPECT_EQ(polygon->objectName(), "polygonButton");
    // Two selectors name this group, yet only one widget may carry the name.
    EXPECT_EQ(panel.findChildren<QWidget*>("lassoSelectorButton").size(), 1);
    ASSERT_EQ(panel.GetSliders(Panel::Brush).size(), 2u);
    EXPECT_EQ(panel.GetSlider(Panel::Brush, "hardness")->GetValue(), 50);

    QSignalSpy focus(&panel, &Panel::setWorkspaceFocus);
    QAbstractButton* brush = panel.GetSelectorButton(Panel::Brush);
    // A click toggles a button only when it is checkable, and the later setChecked(false) needs
    // that as well.
    brush->setCheckable(true);
    brush->click();
    // isHidden reads a widget's own hidden flag, so the slider checks below don't depend on
    // whether the frame around them is shown.
    EXPECT_FALSE(additional->isHidden());
    EXPECT_FALSE(panel.GetSlider(Panel::Brush, "size")->isHidden());
    EXPECT_TRUE(panel.GetSlider(Panel::Rectangle, "feather")->isHidden());
    EXPECT_EQ(focus.count(), 1);
    // Unchecking from code, without a click, must also fold the slider frame away.
    brush->setChecked(false);
    EXPECT_TRUE(additional->isHidden()) << "no selector checked";

    // Unlike the brush, this button is not made checkable by the test, and its slider must still
    // appear after the click.
    lasso->click();
    EXPECT_FALSE(panel.GetSlider(Panel::Lasso, "lassoFeather")->isHidden()) << "lasso sliders follow their button";
}

TEST_F(SelectionToolsTest, TitleRowShowsTheDescribedTitleAndTip)
{
    Panel panel;
    auto* row = panel.findChild<WidgetWithTooltipButton*>("widgetWithTootlipButton");
    ASSERT_NE(row, nullptr);
    auto* tools = panel.findChild<QFrame*>("frameTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isAncestorOf(row));
    // indexOf returns -1 for a widget the layout doesn't hold, so any index from 0 up proves that
    // the row was really inserted and is not just a child of the frame.
    EXPECT_GE(panel.findChild<QLayout*>("horizontalLayout")->indexOf(row), 0);

    TooltipInfo info;
    info.name = "selectionInfoTip";
    info.context = "SelectionToolsWidget";
    info.title = "Selection";
    info.text = "Pick a selector to limit the edit to an area.";
    panel.SetupTooltip(std::move(info));
    // The row was looked up before SetupTooltip ran, so this also shows that the existing row is
    // filled in and not replaced.
    EXPECT_EQ(row->findChild<QLabel*>("label")->text(), "Selection");
    EXPECT_EQ(row->GetToolTipText(), "Pick a selector to limit the edit to an area.");
    EXPECT_NE(row->findChild<QWidget*>("infoTipButton"), nullptr);
}

TEST_F(SelectionToolsTest, ClearInvertAndEraserFollowTheSelection)
{
    Panel panel;
    panel.Setup(AdjustSelectors(), "");
    panel.show();
    // The test keeps its own reference so that it can flip `selected` while the controller uses
    // the same drawer.
    boost::intrusive_ptr<SelectionDrawer> drawer(new SelectionDrawer);
    QImage mask(4, 4, QImage::Format_Grayscale8);
    mask.fill(255);
    drawer->selection = Util::ImageUtils::ImageToFrame(mask);
    ASSERT_TRUE(drawer->selection);
    auto controller = std::make_shared<Varnel::Test::FakeController>(drawer);
    QAbstractButton* clear = panel.GetClearSelectionButton();
    auto* invert = panel.findChild<QAbstractButton*>("invertButton");
    QAbstractButton* eraser = panel.GetSelectorButton(Panel::Eraser);
    // Reads the three buttons afresh on every call, in the order clear, invert, eraser.
    const auto enabled = [&] {
        return std::vector<bool>{clear->isEnabled(), invert->isEnabled(), eraser->isEnabled()};
    };

    panel.SetWorkspaceController(controller);
    ASSERT_TRUE(controller->IsRegistered(&panel)) << "frame events come from the controller";
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));

    drawer->selected = true;
    // The event goes in through the handler interface, as it would from a drawer. processEvents
    // then lets queued work run before the states are read.
    static_cast<PictureCore::IDrawerEventHandler&>(panel).HandleFrame({});
    QCoreApplication::processEvents();
    EXPECT_EQ(enabled(), std::vector<bool>(3, true)) << "a frame event with a selection";

    QSignalSpy cleared(&panel, &Panel::clearSelection);
    QSignalSpy inverted(&panel, &Panel::invertSelection);
    invert->click();
    EXPECT_EQ(inverted.count(), 1);
    // The flag drops before the click, so the check that follows Clear finds no selection. No
    // frame event is sent here, so the buttons must go off through the click alone.
    drawer->selected = false;
    clear->click();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(enabled(), std::vector<bool>(3, false)) << "checked again after Clear";

    // The buttons are off at this point. If the hidden panel did ask the drawer, it would find a
    // selection and switch them on.
    panel.hide();
    drawer->selected = true;
    static_cast<PictureCore::IDrawerEventHandler&>(panel).HandleFrame({});
    QCoreApplication::processEvents();
    EXPECT_EQ(enabled(), std::vector<bool>(3, false)) << "a hidden panel does not ask";

    // Both controllers share one drawer, so only the registration tells them apart. The panel has
    // to leave the first as it joins the second, or it would stay registered with both.
    auto other = std::make_shared<Varnel::Test::FakeController>(drawer);
    panel.SetWorkspaceController(other);
    EXPECT_FALSE(controller->IsRegistered(&panel)) << "left the old controller";
    EXPECT_TRUE(other->IsRegistered(&panel));
}

TEST_F(SelectionToolsTest, SliderValuesPersistUnderTheSettingsName)
{
    {
        Panel panel;
        panel.Setup(AdjustSelectors(), "Zantro::Varnel::AdjustPanel");
        panel.GetSlider(Panel::Brush, "size")->SetValue(77);
    }
    Panel again;
    again.Setup(AdjustSelectors(), "Zantro::Varnel::AdjustPanel");
    EXPECT_EQ(again.GetSlider(Panel::Brush, "size")->GetValue(), 77);

    Panel unnamed;
    unnamed.Setup(AdjustSelectors(), "");
    // 30 is the default from AdjustSelectors. Reading 77 here would mean that the value saved for
    // AdjustPanel had leaked into a panel set up without that name.
    EXPECT_EQ(unnamed.GetSlider(Panel::Brush, "size")->GetValue(), 30) << "no name: nothing read";
}

} // namespace
} // namespace Zantro::Varnel
