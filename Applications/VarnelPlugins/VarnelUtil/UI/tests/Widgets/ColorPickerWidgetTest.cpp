/*
 * Tests the colour picker row: a swatch, an arrow that opens the dialog, and a pipette. Colours
 * set by code change the swatch silently, those from the dialog show at once but are reported
 * after a pause, and those from the pipette are reported immediately. The dialog is built at the
 * first opening, so options have to be set before that and tests look it up only afterwards.
 * Signals of the dialog and the pipette are emitted by hand to stand for user input.
 */
#include "PrivateSettings.h"

#include <VarnelUtil/UI/Widgets/ColorPickerDialog.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/PipetteButton.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// The dialog keeps recent colours in the user settings: a settings file of the test's own.
class ColorPickerWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The picker is a member and exists before this runs. That is early enough, as the dialog
        // that reads the recent colours is made later, at its first opening.
        Varnel::Test::UsePrivateUserSettings(folder.path());
        swatch = picker.findChild<QToolButton*>("colorButton");
        arrow = picker.findChild<QPushButton*>("dialogButton");
        pipette = picker.findChild<PipetteButton*>("pipetButton");
        ASSERT_TRUE(swatch && arrow && pipette);
    }

    // Returns null if the click did not produce a dialog, so callers check the result before using
    // it.
    ColorPickerDialog* OpenDialog()
    {
        picker.show();
        QTest::mouseClick(arrow, Qt::LeftButton);
        return picker.findChild<ColorPickerDialog*>("colorDialog");
    }

    QTemporaryDir folder;
    ColorPickerWidget picker;
    QToolButton* swatch = nullptr;
    QPushButton* arrow = nullptr;
    PipetteButton* pipette = nullptr;
};

TEST_F(ColorPickerWidgetTest, StartsTransparentAndStylesTheSwatchOnSetColor)
{
    EXPECT_EQ(picker.GetColor(), QColor(Qt::transparent));
    EXPECT_TRUE(swatch->styleSheet().isEmpty());
    EXPECT_EQ(picker.size(), QSize(222, 22));

    QSignalSpy changed(&picker, &ColorPickerWidget::colorChanged);
    picker.SetColor(QColor(10, 20, 30, 40));
    EXPECT_EQ(picker.GetColor(), QColor(10, 20, 30, 40));
    // The alpha is written on the scale from 0 to 255, like the other channels.
    EXPECT_EQ(swatch->styleSheet(), "#colorButton { background-color: rgba(10, 20, 30, 40); }");

    // Clearing the style by hand makes a rewrite visible: TrySetColor skips a colour that is
    // already set and leaves the style empty, while SetColor writes it again.
    swatch->setStyleSheet("");
    picker.TrySetColor(QColor(10, 20, 30, 40));
    EXPECT_TRUE(swatch->styleSheet().isEmpty()) << "the same colour again";
    picker.SetColor(QColor(10, 20, 30, 40));
    EXPECT_FALSE(swatch->styleSheet().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ColorPickerWidgetTest, QuickDialogChangesAreReportedOnceWithTheLast)
{
    ColorPickerDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy changed(&picker, &ColorPickerWidget::colorChanged);
    emit dialog->colorChanged(QColor(255, 0, 0));
    // Shorter than the picker's reporting pause, so the three changes count as one burst.
    QTest::qWait(50);
    emit dialog->colorChanged(QColor(0, 255, 0));
    QTest::qWait(50);
    emit dialog->colorChanged(QColor(0, 0, 255));
    EXPECT_EQ(picker.GetColor(), QColor(0, 0, 255)) << "shown at once";
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(changed.wait(1000));
    // Waits on after the first report, so that a late second one would be caught by the count.
    QTest::qWait(300);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(0, 0, 255));
}

TEST_F(ColorPickerWidgetTest, SwatchOpensTheDialogOrTogglesByPolicy)
{
    picker.show();
    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_NE(picker.findChild<ColorPickerDialog*>("colorDialog"), nullptr) << "Default: the swatch opens the dialog";
    // Under the default policy a click opens the dialog without leaving the swatch checked.
    EXPECT_FALSE(swatch->isChecked());

    ColorPickerWidget checkable;
    checkable.SetPolicy(ColorPickerWidget::Checkable);
    checkable.show();
    auto* checkableSwatch = checkable.findChild<QToolButton*>("colorButton");
    QSignalSpy toggled(&checkable, &ColorPickerWidget::toggledColorButton);
    QTest::mouseClick(checkableSwatch, Qt::LeftButton);
    EXPECT_TRUE(checkable.IsColorButtonChecked());
    EXPECT_EQ(toggled.count(), 1);
    // Under the checkable policy the same click only toggles, and no dialog is built.
    EXPECT_EQ(checkable.findChild<ColorPickerDialog*>("colorDialog"), nullptr);

    checkableSwatch->setChecked(false);
    toggled.clear();
    // Both calls leave the button checked. The argument decides about the signal: with true none
    // is sent, with false there is one. The button is unchecked in between, so that each call has
    // something to change.
    checkable.SetCheckedColorButton(true);
    EXPECT_TRUE(checkable.IsColorButtonChecked());
    EXPECT_EQ(toggled.count(), 0) << "silent";
    checkableSwatch->setChecked(false);
    toggled.clear();
    checkable.SetCheckedColorButton(false);
    EXPECT_TRUE(checkable.IsColorButtonChecked());
    EXPECT_EQ(toggled.count(), 1);
}

TEST_F(ColorPickerWidgetTest, TheFirstOpeningAtTheScreensRightEdgeStaysOnTheScreen)
{
    // The dialog is made at the first opening: the popup is placed at the size it has with it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    picker.resize(160, 22);
    // The row ends about 10 pixels before the right edge, so a popup that starts at its left side
    // and is clearly wider has to be moved to fit.
    picker.move(area.right() - 170, area.top() + 100);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    ASSERT_TRUE(OpenDialog());
    const QWidget* popup = picker.findChild<QWidget*>("popup");
    ASSERT_TRUE(popup && popup->isVisible());
    QTest::qWait(20);
    // Shows that the popup has grown to the dialog's width; at the row's own 160 pixels it would
    // fit without being moved.
    EXPECT_GT(popup->width(), 160);
    // Within the frame the platform may draw around a window on its first showing (2 px).
    const QRect within = area.adjusted(-2, -2, 2, 2);
    EXPECT_TRUE(within.contains(popup->geometry()))
        << "popup at " << popup->x() << ", " << popup->y() << ", " << popup->width() << " wide";
}

TEST_F(ColorPickerWidgetTest, PipetteColourKeepsTheChosenOpacity)
{
    QSignalSpy changed(&picker, &ColorPickerWidget::colorChanged);
    // The picker starts with alpha 0. Keeping that would hide the picked colour, so the first one
    // is taken with its own opacity.
    emit pipette->colorPicked(QColor(1, 2, 3, 255));
    EXPECT_EQ(picker.GetColor(), QColor(1, 2, 3, 255)) << "taken whole while transparent";

    picker.SetColor(QColor(9, 9, 9, 128));
    emit pipette->colorPicked(QColor(100, 110, 120, 255));
    // The colour channels come from the pipette and the alpha of 128 from the colour set before.
    EXPECT_EQ(picker.GetColor(), QColor(100, 110, 120, 128));
    // Two picks make two signals; the SetColor between them adds none. No waiting is needed,
    // unlike with the dialog.
    ASSERT_EQ(changed.count(), 2) << "reported at once";
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(100, 110, 120, 128));
}

TEST_F(ColorPickerWidgetTest, OpacityChoiceReachesOnlyANewDialog)
{
    picker.SetOpacityEnabled(true);
    ColorPickerDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* opacity = dialog->findChild<QWidget*>("opacity");
    ASSERT_NE(opacity, nullptr);
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(opacity->isHidden());
    // The choice is read when the dialog is built, so one that already exists keeps its opacity
    // control.
    picker.SetOpacityEnabled(false);
    EXPECT_FALSE(opacity->isHidden());
}

TEST_F(ColorPickerWidgetTest, DrawingToolChangeEndsThePipette)
{
    // Checking the button starts the pipette, which opens its own top-level windows; they are
    // recognised by class name.
    pipette->setChecked(true);
    auto hasViews = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("Zantro::Varnel::ScreenView"))
                return true;
        return false;
    };
    ASSERT_TRUE(hasViews());
    picker.OnDrawingToolChanged();
    // No event loop runs in between, so the views must be gone when the call returns and not
    // merely be due for deletion.
    EXPECT_FALSE(hasViews());
}

TEST_F(ColorPickerWidgetTest, LabeledCaptionFollowsTheAccessibleName)
{
    ColorPickerWidgetLabeled labeled;
    auto* caption = labeled.findChild<QLabel*>("label");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->text().isEmpty());
    // One call sets the accessible name and the visible caption, which is empty until then.
    labeled.SetAccessibleName("Brush colour");
    EXPECT_EQ(caption->text(), "Brush colour");
    EXPECT_NE(labeled.GetColorPicker(), nullptr);
}

} // namespace
} // namespace Zantro::Varnel
