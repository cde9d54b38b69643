/*
 * Exercises the colour dialog and its parts: recent colours, the read-out with hex and channel
 * fields, and the planes a colour is picked from. Colours set by code spread to the parts without
 * a signal, while a user's edit updates the other parts and is reported once. Recent colours go
 * through the user settings, which SetUp points to a temporary folder before a test builds its
 * widgets. Tests find the parts by object name and act on them as a user would.
 */
#include "PrivateSettings.h"

#include <VarnelUtil/UI/Widgets/ColorPickerDialog.h>
#include <VarnelUtil/UI/Widgets/LastColorsWidget.h>
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>
#include <VarnelUtil/UI/Widgets/PickerColorSelectPlane.h>
#include <VarnelUtil/UI/Widgets/SwatchesColorSelectPlane.h>
#include <VarnelUtil/UI/Widgets/ViewColorWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/PrefsHub.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Recent colours live in a settings file of the test's own.
class ColorDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = Varnel::Test::UsePrivateUserSettings(folder.path());
    }

    // Builds the settings name under which LastColorsWidget stores an entry. The class name is
    // part of it, so a different one would read only defaults.
    static std::string Key(const std::string& entry)
    {
        return PictureUtil::Settings::Name("lastUsedColor", entry, "Zantro::Varnel::LastColorsWidget");
    }

    // The tests use the position in this list as the slot number, so it relies on the buttons
    // being found in slot order.
    static std::vector<QToolButton*> Swatches(QWidget& widget)
    {
        std::vector<QToolButton*> swatches;
        for (auto* button : widget.findChildren<QToolButton*>("lastColorButton"))
            swatches.push_back(button);
        return swatches;
    }

    QTemporaryDir folder;
    std::shared_ptr<App::PrefsHub> settings;
};

TEST_F(ColorDialogTest, RecentColoursFillInOrderWrapAndPersist)
{
    {
        LastColorsWidget recent;
        auto swatches = Swatches(recent);
        ASSERT_EQ(swatches.size(), 24u);
        EXPECT_FALSE(swatches[0]->isEnabled());
        // One colour more than there are slots: colours 0 to 23 fill them in order, and the 25th,
        // with red 24, wraps round to slot 0.
        for (int i = 0; i < 25; ++i)
            recent.AddColor(QColor(i, 0, 0));
        EXPECT_EQ(swatches[0]->property("colorButton").toString(), QColor(24, 0, 0).name());
        EXPECT_EQ(swatches[1]->property("colorButton").toString(), QColor(1, 0, 0).name());
        recent.AddColor(QColor(5, 0, 0, 10)); // present already, alpha ignored
        // The next slot is 25 - 24 = 1 and stays so, because a colour that is already present
        // takes no new slot.
        EXPECT_EQ(settings->GetInt(Key("swatchWithColor"), -1), 1);
    }
    // The first widget is gone by now, so these colours can only come from the settings.
    LastColorsWidget again;
    again.show();
    auto swatches = Swatches(again);
    EXPECT_EQ(swatches[0]->property("colorButton").toString(), QColor(24, 0, 0).name());
    QSignalSpy picked(&again, &LastColorsWidget::colorChanged);
    swatches[3]->click();
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(3, 0, 0));
}

TEST_F(ColorDialogTest, DamagedStoredColoursAndSlotAreMended)
{
    // The first text is no colour and must not reach the button; its slot shows as empty and
    // disabled. The valid one beside it is kept and rewritten in lower case.
    settings->SetString(Key("Color_0"), "url(file:///etc/passwd)");
    settings->SetString(Key("Color_1"), "#00FF00");
    // Far beyond the 24 slots. Used as an index it would miss the list, so the widget has to start
    // over at slot 0.
    settings->SetInt(Key("swatchWithColor"), 9000);
    LastColorsWidget recent;
    recent.show();
    auto swatches = Swatches(recent);
    EXPECT_EQ(swatches[0]->property("colorButton").toString(), "transparent");
    EXPECT_FALSE(swatches[0]->isEnabled());
    EXPECT_EQ(swatches[1]->property("colorButton").toString(), "#00ff00");
    recent.AddColor(Qt::blue);
    EXPECT_EQ(swatches[0]->property("colorButton").toString(), "#0000ff") << "slot out of range starts over";
}

TEST_F(ColorDialogTest, ReadOutTakesHexAndChannels)
{
    ViewColorWidget view;
    auto* hex = view.findChild<QLineEdit*>("hexLineEdit");
    auto* green = view.findChild<QSpinBox*>("gSpinBox");
    QSignalSpy changed(&view, &ViewColorWidget::colorChanged);
    view.SetColor(QColor(1, 2, 3));
    EXPECT_EQ(hex->text(), "010203");
    EXPECT_EQ(changed.count(), 0);

    hex->setText("0f0");
    // Setting the text alone does not count as a finished edit, so the signal is emitted by hand.
    emit hex->editingFinished();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(green->value(), 255);
    // The short form means 00ff00, but the field being edited keeps what was typed.
    EXPECT_EQ(hex->text(), "0f0");

    green->setValue(16);
    // A change from a channel does rewrite the field, in full length: 16 is 10 in hex, which gives
    // 001000.
    EXPECT_EQ(hex->text(), "001000");
    EXPECT_EQ(view.GetColor(), QColor(0, 16, 0));
}

TEST_F(ColorDialogTest, DialogSpreadsChangesAndReportsThemOnce)
{
    ColorPickerDialog dialog;
    EXPECT_EQ(dialog.GetColor(), QColor(0, 0, 0, 255));
    QSignalSpy changed(&dialog, &ColorPickerDialog::colorChanged);
    dialog.SetColor(QColor(10, 20, 30, 128));
    EXPECT_EQ(dialog.GetColor(), QColor(10, 20, 30, 128));
    // The read-out shows no opacity: the dialog holds alpha 128, while the read-out's colour is
    // opaque.
    EXPECT_EQ(dialog.findChild<ViewColorWidget*>("viewColorWidget")->GetColor(), QColor(10, 20, 30));
    // Only the alpha differs from the colour before, and that must be enough for the dialog to
    // take it over. It also makes the colours picked below opaque.
    dialog.SetColor(QColor(10, 20, 30, 255));
    EXPECT_EQ(dialog.GetColor().alpha(), 255);
    EXPECT_EQ(changed.count(), 0);

    auto* view = dialog.findChild<ViewColorWidget*>("viewColorWidget");
    auto* hex = view->findChild<QLineEdit*>("hexLineEdit");
    hex->setText("ff0000");
    emit hex->editingFinished();
    // The new colour travels to the planes and the read-out, and none of them may report it a
    // second time.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(dialog.findChild<PickerColorSelectPlane*>("pickerColorPlane")->GetColor(), QColor(255, 0, 0));

    auto* swatches = dialog.findChild<SwatchesColorSelectPlane*>("swatchesColorPlane");
    QTest::mouseClick(swatches, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(changed.count(), 2);
    const QColor swatch = changed.at(1).at(0).value<QColor>();
    EXPECT_TRUE(swatch.isValid());
    EXPECT_EQ(view->GetColor(), swatch);
}

// The planes stand beside a taller read-out: each must still pick the colour it draws under the click.
TEST_F(ColorDialogTest, EachPlanePicksTheColourDrawnUnderTheClick)
{
    ColorPickerDialog dialog;
    dialog.SetColor(QColor(200, 40, 20));
    auto* tabs = dialog.findChild<QTabWidget*>("tabColorWidget");
    QSignalSpy changed(&dialog, &ColorPickerDialog::colorChanged);
    for (const auto& [page, name] : {std::pair{"swatchesTab", "swatchesColorPlane"}, {"pickerTab", "pickerPlane"}}) {
        auto* plane = dialog.findChild<QLabel*>(name);
        ASSERT_TRUE(plane) << name;
        // The page is made current before the dialog is shown, so that the plane has its final
        // size when the points are computed from it.
        tabs->setCurrentWidget(dialog.findChild<QWidget*>(page));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Points far apart, so that the marker left by one click never covers the next.
        const QSize size = plane->size();
        for (const QPoint at : {QPoint(size.width() / 4, 3), QPoint(size.width() - 9, size.height() / 2),
                                QPoint(size.width() / 2, size.height() - 4)}) {
            // Taken before the click, because the click puts a marker on the spot.
            const QColor drawn = plane->grab().toImage().pixelColor(at);
            changed.clear();
            QTest::mouseClick(plane, Qt::LeftButton, {}, at);
            ASSERT_EQ(changed.count(), 1) << name;
            // Compared without alpha, since only the drawn colour matters here.
            EXPECT_EQ(changed.at(0).at(0).value<QColor>().rgb(), drawn.rgb())
                << name << " at " << at.x() << ", " << at.y() << " of " << size.width() << " x " << size.height();
        }
        dialog.hide();
    }
}

TEST_F(ColorDialogTest, TransparentStartGetsOpaqueOnTheFirstPick)
{
    ColorPickerDialog dialog;
    // Blue with alpha 0. If the alpha were kept, the colour picked next would be invisible, so the
    // first pick raises it to 255.
    dialog.SetColor(QColor(0, 0, 255, 0));
    EXPECT_EQ(dialog.GetColor().alpha(), 0);
    QSignalSpy changed(&dialog, &ColorPickerDialog::colorChanged);
    auto* hex = dialog.findChild<QLineEdit*>("hexLineEdit");
    hex->setText("00ff00");
    emit hex->editingFinished();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(0, 255, 0, 255));
}

TEST_F(ColorDialogTest, HidingRecordsTheColourOnce)
{
    ColorPickerDialog dialog;
    dialog.SetColor(QColor(7, 8, 9));
    dialog.show();
    dialog.hide();
    // The second round hides the dialog with the same colour, which must not fill another swatch.
    dialog.show();
    dialog.hide();
    const auto swatches = Swatches(dialog);
    const auto used = std::count_if(swatches.begin(), swatches.end(), [](QToolButton* button) {
        return button->property("colorButton").toString() == QColor(7, 8, 9).name();
    });
    EXPECT_EQ(used, 1);
}

} // namespace
} // namespace Zantro::Varnel
