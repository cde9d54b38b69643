/*
 * Drives one preset tile through its setters and its child controls, found by object name, then
 * reads back what it shows and which action it reports. The fixture builds a fresh tile for each
 * test and attaches a spy to its finish signal straight away, so signals raised while the tile is
 * being filled are counted too. Filling the tile must stay silent, whereas clicks, slider moves
 * and download requests must leave the matching action readable through GetAction.
 */
#include <VarnelEffects/UI/EffectPresetWidget.h>

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelEffects::Test {
namespace {

using Action = EffectPresetWidget::EditorAction;

class PresetWidget : public ::testing::Test
{
protected:
    // Gives null unless a descendant has both this type and this name, so renaming a control in
    // the tile means renaming it here.
    template <class T>
    T* Child(const char* name) const
    {
        return widget.findChild<T*>(name);
    }

    EffectPresetWidget widget{QSize(210, 140)};
    // Declared after the tile because it connects to it on construction, and members are built in
    // declaration order.
    QSignalSpy finished{&widget, &EffectPresetWidget::editingFinish};
};

TEST_F(PresetWidget, TheAppliedLookShowsTheSliderOnlyWithAnIntensity)
{
    const struct
    {
        // The slider is expected only where both flags are set, while the apply row follows the
        // applied flag alone. The row {false, true} shows that an intensity without the applied
        // look brings up neither.
        bool applied, hasIntensity, slider, applyRow;
        const char* style;
    } cases[] = {
        {true, false, false, true, "false"},
        {true, true, true, true, "true"},
        {false, true, false, false, "false"},
        {false, false, false, false, "false"},
    };
    // isVisible is true only when the ancestors are shown too, so without this the expected true
    // values could not be met.
    widget.show();
    for (const auto& c : cases) {
        // Names the failing row by its flags: applied without intensity reads "10".
        SCOPED_TRACE(std::to_string(c.applied) + std::to_string(c.hasIntensity));
        widget.SetApplied(c.applied, c.hasIntensity);
        EXPECT_EQ(Child<QSlider>("intensitySlider")->isVisible(), c.slider);
        EXPECT_EQ(Child<QWidget>("applyContainer")->isVisible(), c.applyRow);
        EXPECT_EQ(Child<QAbstractButton>("activateButton")->isChecked(), c.applied);
        EXPECT_EQ(Child<QWidget>("activateButton")->property("Intensity").toString(), c.style);
    }
    widget.SetFavourite(true);
    // The last argument is the value: 80 is what GetIntensity and the tooltip give back below.
    widget.SetIntensity(0, 127, 80);
    widget.SetPresetName("Lomo");
    EXPECT_EQ(finished.count(), 0) << "filling the tile reports nothing";
    EXPECT_EQ(widget.GetIntensity(), 80);
    EXPECT_TRUE(widget.IsFavourite());
    EXPECT_EQ(Child<QSlider>("intensitySlider")->toolTip(), "Intensity: 80");
    EXPECT_EQ(Child<QLabel>("presetNameLbel")->text(), "Lomo");
    // The loop above also checked and unchecked the button through SetApplied, and that must not
    // count as a user action either.
    EXPECT_EQ(widget.GetAction(), Action::None);
}

TEST_F(PresetWidget, TheFavouriteButtonShowsAStarThatFollowsItsState)
{
    auto* favourite = Child<QAbstractButton>("favouriteButton");
    ASSERT_NE(favourite, nullptr);
    EXPECT_TRUE(favourite->text().isEmpty()) << "no word on the button";
    EXPECT_FALSE(favourite->toolTip().isEmpty());
    const QIcon star = favourite->icon();
    ASSERT_FALSE(star.isNull());
    // Both states are rendered at the size the button uses, so the comparison covers what the user
    // would see.
    const QImage off = star.pixmap(favourite->iconSize(), QIcon::Normal, QIcon::Off).toImage();
    const QImage on = star.pixmap(favourite->iconSize(), QIcon::Normal, QIcon::On).toImage();
    EXPECT_FALSE(off.isNull());
    EXPECT_NE(off, on) << "a favourite looks different";
}

TEST_F(PresetWidget, EachUserActionIsReportedOnce)
{
    widget.show();
    auto* activate = Child<QAbstractButton>("activateButton");
    activate->click();
    EXPECT_EQ(widget.GetAction(), Action::Activate);
    widget.SetApplied(true, true);
    // setValue emits valueChanged just as a drag does, but not sliderReleased, which is why the
    // release is emitted by hand below.
    Child<QSlider>("intensitySlider")->setValue(40);
    EXPECT_EQ(widget.GetAction(), Action::IntensityChange);
    emit Child<QSlider>("intensitySlider")->sliderReleased();
    EXPECT_EQ(widget.GetAction(), Action::IntensityChangeEnd);
    // Drops the signals of the steps above, so that the count of 1 below belongs to the apply
    // click alone.
    finished.clear();

    Child<QAbstractButton>("applyBtn")->click();
    EXPECT_EQ(finished.count(), 1) << "the plain look comes without an uncheck report";
    EXPECT_EQ(widget.GetAction(), Action::Apply);
    // Applying unchecks the button; had that been reported as an uncheck, Reset would have
    // replaced Apply as the action.
    EXPECT_FALSE(activate->isChecked());
    EXPECT_FALSE(Child<QWidget>("applyContainer")->isVisible());

    // The button is unchecked here, so the first click checks it again and the second one unchecks
    // it, which is the step under test.
    activate->click();
    activate->click();
    EXPECT_EQ(widget.GetAction(), Action::Reset) << "unchecking resets";
    Child<QAbstractButton>("favouriteButton")->click();
    EXPECT_EQ(widget.GetAction(), Action::Favourite);
    EXPECT_TRUE(widget.IsFavourite());
}

TEST_F(PresetWidget, ADownloadablePresetHasOneDownloadButton)
{
    widget.SetDownloadable(false);
    EXPECT_EQ(widget.findChildren<DownloadableButton*>().size(), 0);
    widget.SetDownloadable(true);
    // Repeating the same state must not stack a second button on the tile.
    widget.SetDownloadable(true);
    const auto buttons = widget.findChildren<DownloadableButton*>();
    ASSERT_EQ(buttons.size(), 1);
    // Emitted by hand, so the request is tested without pressing the overlay.
    emit buttons.front()->startDownload();
    EXPECT_EQ(widget.GetAction(), Action::Download);
}

TEST_F(PresetWidget, APresetWhosePackCannotBeHadLooksDisabledAndItsTipNamesIt)
{
    // The name is set before the status arrives, as the tip expected below quotes it.
    widget.SetPresetName("Stars");
    widget.SetDownloadable(true);
    auto* tile = Child<QAbstractButton>("activateButton");
    auto* overlay = widget.findChild<DownloadableButton*>();
    ASSERT_NE(overlay, nullptr);
    widget.OnDownloadStatusChanged({NotAvailable, 0});
    EXPECT_FALSE(tile->isEnabled());
    EXPECT_EQ(overlay->toolTip(), "The effect “Stars” is not installed, and no download address is configured.")
        << "the tip starts with the effect's name";
    widget.OnDownloadStatusChanged({Downloaded, 100});
    EXPECT_TRUE(tile->isEnabled()) << "a pack installed later brings the preset back";
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test
