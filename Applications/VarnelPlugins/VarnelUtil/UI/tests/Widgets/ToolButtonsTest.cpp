/*
 * Checks the tool buttons that carry a menu, a picture, a caption or a list. The widgets publish
 * much of their state as dynamic properties such as mode, order and stateChecked, which the tests
 * read as strings through Prop. Alternative builds the entries that are added to a
 * ToolButtonWithMenu, and a test then clicks or checks them and looks at the group, its content
 * label and its popup. Drawing is checked by rendering a widget onto white and sampling single
 * pixels, while popup positions need a window that is really exposed.
 */
#include <VarnelUtil/UI/Widgets/CustomComboBox.h>
#include <VarnelUtil/UI/Widgets/LassoSelectionWidget.h>
#include <VarnelUtil/UI/Widgets/PresetButton.h>
#include <VarnelUtil/UI/Widgets/ToolButtonWithImage.h>
#include <VarnelUtil/UI/Widgets/ToolButtonWithMenu.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// A property that was never set reads as an empty string, so a comparison with "" cannot tell
// unset from empty; where that matters, check isValid as well.
QString Prop(const QObject* object, const char* name)
{
    return object->property(name).toString();
}

// The button has no parent and belongs to the caller until it is added to a group. The tip is
// stored just as the tooltipText property; it is the group that turns it into a real tool tip.
QToolButton* Alternative(const char* mode, const char* toolTip)
{
    auto* button = new QToolButton;
    button->setObjectName(mode);
    button->setProperty("mode", mode);
    button->setProperty("tooltipText", toolTip);
    return button;
}

TEST(ToolButtonWithMenu, FirstAlternativeBecomesCurrentAndOrderIsKept)
{
    ToolButtonWithMenu group;
    auto* content = group.findChild<QLabel*>("content");
    ASSERT_NE(content, nullptr);
    auto* lasso = Alternative("LASSO", "Lasso");
    group.AddButton(lasso, false);
    EXPECT_EQ(group.GetCurrentControl(), lasso);
    EXPECT_EQ(group.GetCurrentMode(), "LASSO");
    EXPECT_EQ(Prop(content, "mode"), "LASSO");
    EXPECT_EQ(content->toolTip(), "Lasso");
    // A lone entry is both ends of the menu at once, hence the joined value.
    EXPECT_EQ(Prop(lasso, "order"), "firstlast");

    auto* polygon = Alternative("POLYGON", "Polygon");
    auto* magnet = Alternative("MAGNET", "Magnet");
    group.AddButton(polygon, false);
    group.AddButton(magnet, false);
    EXPECT_EQ(group.GetCurrentControl(), lasso) << "later additions leave the current one";
    EXPECT_EQ(Prop(lasso, "order"), "first");
    // An entry between the two ends has an empty order.
    EXPECT_EQ(Prop(polygon, "order"), "");
    EXPECT_EQ(Prop(magnet, "order"), "last");
    EXPECT_EQ(polygon->toolTip(), "Polygon");

    auto* front = Alternative("FRONT", "Front");
    // Passing true inserts at the front, so lasso loses its "first" and becomes a middle entry.
    // The current alternative is not what decides the order.
    group.AddButton(front, true);
    EXPECT_EQ(Prop(front, "order"), "first");
    EXPECT_EQ(Prop(lasso, "order"), "");
    ASSERT_EQ(group.MenuButtons().size(), 4u);
    EXPECT_EQ(group.MenuButtons().front(), front);

    // Changing the direction must leave the layout with the same four entries in the same
    // sequence, the one added at the front included.
    group.SetMenuDirection(Horizontal);
    auto* menu = group.findChild<QFrame*>("menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->layout()->count(), 4);
    const QWidget* expected[] = {front, lasso, polygon, magnet};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->layout()->itemAt(i)->widget(), expected[i]) << "direction change keeps order " << i;
}

TEST(ToolButtonWithMenu, TheButtonTakesTheCurrentAlternativesTipUnlessItHasItsOwnOrWords)
{
    ToolButtonWithMenu group;
    auto* lasso = Alternative("LASSO", "Lasso");
    auto* polygon = Alternative("POLYGON", "Polygon");
    group.AddButton(lasso, false);
    group.AddButton(polygon, false);
    EXPECT_EQ(group.toolTip(), "Lasso");
    polygon->click();
    EXPECT_EQ(group.toolTip(), "Polygon") << "follows the choice";
    // The group listens to the current alternative's own tool tip, so a later change arrives
    // without choosing it again.
    polygon->setToolTip("Vieleck");
    EXPECT_EQ(group.toolTip(), "Vieleck") << "follows a tip the owner retranslated";
    auto* indicator = group.findChild<QToolButton*>("menuIndicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->toolTip().isEmpty()) << "the drop-down arrow is named too";

    ToolButtonWithMenu owned;
    // The tip is set before the first entry is added, so the group finds one in place and leaves
    // it alone.
    owned.setToolTip("Selection shapes");
    owned.AddButton(Alternative("LASSO", "Lasso"), false);
    EXPECT_EQ(owned.toolTip(), "Selection shapes") << "a tip its owner gave stays";

    ToolButtonWithMenu worded;
    worded.setText("More");
    worded.AddButton(Alternative("CROP", "Crop"), false);
    EXPECT_TRUE(worded.toolTip().isEmpty()) << "a button with words is named by them";
}

TEST(ToolButtonWithMenu, RemovingTheCurrentPicksTheFirstRemaining)
{
    ToolButtonWithMenu group;
    auto* lasso = Alternative("LASSO", "Lasso");
    auto* polygon = Alternative("POLYGON", "Polygon");
    group.AddButton(lasso, false);
    group.AddButton(polygon, false);
    // A button that was never added is ignored, and both entries remain.
    QToolButton stranger;
    group.RemoveButton(&stranger);
    EXPECT_EQ(group.MenuButtons().size(), 2u);

    // Removal hands the button back: it has no parent and its order is cleared. The next remaining
    // entry becomes current and, being alone, is "firstlast".
    group.RemoveButton(lasso);
    EXPECT_EQ(lasso->parent(), nullptr);
    EXPECT_EQ(Prop(lasso, "order"), "");
    EXPECT_EQ(group.GetCurrentControl(), polygon);
    EXPECT_EQ(Prop(polygon, "order"), "firstlast");
    // With nothing left the current control is null and the mode empty, yet the content label
    // still carries the last mode.
    group.RemoveButton(polygon);
    EXPECT_EQ(group.GetCurrentControl(), nullptr);
    EXPECT_EQ(group.GetCurrentMode(), "");
    EXPECT_EQ(Prop(group.findChild<QLabel*>("content"), "mode"), "POLYGON") << "keeps the last mode";
    // Removed buttons have no parent to delete them, so the test has to.
    delete lasso;
    delete polygon;
}

TEST(ToolButtonWithMenu, ChoosingAndCheckingUpdateTheStates)
{
    ToolButtonWithMenu group;
    auto* lasso = Alternative("LASSO", "Lasso");
    auto* polygon = Alternative("POLYGON", "Polygon");
    group.AddButton(lasso, false);
    group.AddButton(polygon, false);
    // setChecked does nothing on a button that is not checkable, and Alternative does not make it
    // so; adding it to the group does.
    polygon->setChecked(true);
    EXPECT_EQ(Prop(polygon, "stateChecked"), "true");
    EXPECT_EQ(Prop(lasso, "stateChecked"), "false");

    polygon->click();
    EXPECT_EQ(group.GetCurrentControl(), polygon);
    EXPECT_EQ(group.GetCurrentMode(), "POLYGON");

    group.setChecked(true);
    EXPECT_EQ(Prop(group.findChild<QLabel*>("content"), "stateChecked"), "true");
    // Unchecked reads as an empty string on the content label, whereas an alternative says
    // "false".
    group.setChecked(false);
    EXPECT_EQ(Prop(group.findChild<QLabel*>("content"), "stateChecked"), "");
}

TEST(ToolButtonWithMenu, ShowsThePictureOfTheCurrentAlternative)
{
    ToolButtonWithMenu group;
    auto* content = group.findChild<QLabel*>("content");
    QPixmap red(16, 16);
    red.fill(Qt::red);
    auto* lasso = Alternative("LASSO", "Lasso");
    lasso->setIcon(QIcon(red));
    auto* plain = Alternative("PLAIN", "Plain");
    group.AddButton(lasso, false);
    group.AddButton(plain, false);
    ASSERT_FALSE(content->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(content->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8), QColor(Qt::red));
    plain->click();
    EXPECT_TRUE(content->pixmap(Qt::ReturnByValue).isNull()) << "an alternative without a picture shows none";
}

TEST(ToolButtonWithMenu, AMenuOfAButtonAtTheScreensEdgeStaysOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ToolButtonWithMenu group;
    group.AddButton(Alternative("LASSO", "Lasso"), false);
    group.AddButton(Alternative("POLYGON", "Polygon"), false);
    group.SetPosition(ToolButtonWithMenu::Above);
    // The button sits 2 pixels from the left and top edges and is 40 wide. A menu of 200 by 120
    // placed above it with right edges aligned would start 158 pixels left of the area and 118
    // above it, so it has to be moved back in.
    group.setGeometry(area.left() + 2, area.top() + 2, 40, 30);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    auto* menu = group.findChild<QFrame*>("menu");
    auto* indicator = group.findChild<QToolButton*>("menuIndicator");
    menu->setFixedSize(200, 120);
    indicator->click();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(area.contains(menu->geometry())) << "menu at " << menu->x() << ", " << menu->y();
}

TEST(ToolButtonWithMenu, PopupOpensBesideTheButtonAndIndicatorClosesIt)
{
    QWidget window;
    window.resize(300, 300);
    auto* group = new ToolButtonWithMenu(&window);
    group->setGeometry(150, 150, 100, 40);
    group->AddButton(Alternative("LASSO", "Lasso"), false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* menu = group->findChild<QFrame*>("menu");
    auto* indicator = group->findChild<QToolButton*>("menuIndicator");
    ASSERT_TRUE(menu && indicator);

    group->SetPosition(ToolButtonWithMenu::Below);
    // The first showing creates the popup's window; placements are measured once it exists.
    indicator->click();
    menu->hide();
    indicator->click();
    ASSERT_TRUE(menu->isVisible());
    const QPoint origin = group->mapToGlobal(QPoint(0, 0));
    // Below means that the right edges line up and the menu's top touches the button's bottom.
    EXPECT_EQ(menu->pos(), QPoint(origin.x() + group->width() - menu->width(), origin.y() + group->height()));
    // While the popup is open the current entry is marked as checked; hiding the popup takes the
    // mark away again, as the last check shows.
    EXPECT_EQ(Prop(group->GetCurrentControl(), "stateChecked"), "true");

    // The press that closes the popup lands on the indicator; its click must not reopen it.
    QCursor::setPos(indicator->mapToGlobal(indicator->rect().center()));
    // The point (-1, -1) lies just outside the menu, which makes this a press outside the popup.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(-1, -1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
    indicator->click();
    EXPECT_FALSE(menu->isVisible());

    group->SetPosition(ToolButtonWithMenu::Above);
    // Just the one click that belonged to the closing press is swallowed; this next one opens the
    // menu again.
    indicator->click();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), QPoint(origin.x() + group->width() - menu->width(), origin.y() - menu->height()));
    menu->hide();
    EXPECT_EQ(Prop(group->GetCurrentControl(), "stateChecked"), "false");
}

// The white fill shows through wherever the widget paints nothing, so a white pixel means an empty
// spot. The widget need not be shown for this.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

QPixmap Filled(int w, int h, const QColor& color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

TEST(ToolButtonWithImage, GridCellsAndPlacement)
{
    ToolButtonWithImage button;
    EXPECT_TRUE(button.isCheckable());
    // Without border and background the pictures are all that is drawn over the white.
    button.setStyleSheet("QToolButton { border: none; background: transparent; }");
    button.resize(100, 70);
    button.SetupGrid(2, 3, QMargins(5, 5, 5, 5), 4);
    // Width: 100 less margins of 10 and two gaps of 4 leaves 82, and a third of that rounds down
    // to 27. Height: 70 less 10 and one gap of 4 leaves 56, half of which is 28.
    EXPECT_EQ(button.GetPreviewSize(), QSize(27, 28));
    button.SetPreview(Filled(27, 28, Qt::red), 1, 2);
    // The rows are 0 and 1, so row 2 has no cell to show this picture in.
    button.SetPreview(Filled(27, 28, Qt::blue), 2, 0);
    const QImage image = Render(button);
    // Column 2 starts at 5 + 2 * (27 + 4) = 67 and row 1 at 5 + (28 + 4) = 37. Pixel 66 still
    // belongs to the gap.
    EXPECT_EQ(image.pixelColor(67, 37), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(66, 37), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << "a null picture leaves its cell empty";
}

TEST(ToolButtonWithImage, CentredAndScaledPictures)
{
    ToolButtonWithImage centred;
    centred.setStyleSheet("QToolButton { border: none; background: transparent; }");
    centred.resize(100, 70);
    centred.SetCenteredPreview(true);
    centred.SetPreview(Filled(40, 30, Qt::green), 0, 0);
    QImage image = Render(centred);
    // The picture starts at (100 - 40) / 2 = 30 and (70 - 30) / 2 = 20, so column 29 is still
    // empty.
    EXPECT_EQ(image.pixelColor(30, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(29, 20), QColor(Qt::white));

    ToolButtonWithImage scaled;
    scaled.setStyleSheet("QToolButton { border: none; background: transparent; }");
    scaled.resize(50, 50);
    scaled.SetAutoScalePreview(true);
    scaled.SetPreview(Filled(10, 10, Qt::blue), 0, 0);
    image = Render(scaled);
    EXPECT_EQ(image.pixelColor(45, 45), QColor(Qt::blue));
    // Drawing twice must give the same result, so scaling has to leave the stored picture fit for
    // the next paint.
    image = Render(scaled);
    EXPECT_EQ(image.pixelColor(45, 45), QColor(Qt::blue)) << "scaling does not accumulate";

    // A hidden widget gets its resize event when it is shown, so the button is shown first and the
    // spy attached afterwards; it then counts just the change to 60 by 60.
    scaled.show();
    QSignalSpy large(&scaled, &ToolButtonWithImage::buttonSizeMuchMorePreviewSize);
    scaled.resize(60, 60);
    EXPECT_EQ(large.count(), 1);
}

TEST(PresetButton, CaptionStateFollowsTheButton)
{
    PresetButton preset(3);
    EXPECT_EQ(preset.objectName(), "presetButtonWidget");
    auto button = preset.btn();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->objectName(), "presetButton3");
    auto* caption = preset.findChild<QLabel*>("nameLabel");
    preset.show();

    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(Prop(caption, "STATE"), "HOVER");
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(Prop(caption, "STATE"), "NORMAL");

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(Prop(caption, "STATE"), "PRESSED") << "released over a checked button";
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(Prop(caption, "STATE"), "PRESSED") << "hover on a checked button";

    preset.UpdateState("Square", Horizontal);
    EXPECT_EQ(caption->text(), "Square");
    // The horizontal orientation is a property that is set but empty. Prop alone would also return
    // "" if it had never been set, hence the isValid check.
    EXPECT_TRUE(button->property("orientation").isValid());
    EXPECT_EQ(Prop(button, "orientation"), "");
    preset.UpdateState("Square", Vertical);
    EXPECT_EQ(Prop(button, "orientation"), "vertical");
}

// Counts how often the style sheet is asked for; the counter is mutable because the overridden
// method is const.
class StyledPreset : public PresetButton
{
public:
    using PresetButton::PresetButton;
    mutable int asked = 0;

protected:
    QString createCustomStyleSheet() const override
    {
        ++asked;
        return "QToolButton { color: red; }";
    }
};

TEST(PresetButton, CustomStyleSheetAppliedAtFirstShow)
{
    StyledPreset preset(0);
    // A virtual call in the base constructor would not reach the override, so the sheet is fetched
    // at the first show and is still empty here. Showing again must not ask a second time.
    EXPECT_TRUE(preset.btn()->styleSheet().isEmpty());
    preset.show();
    preset.hide();
    preset.show();
    EXPECT_EQ(preset.btn()->styleSheet(), "QToolButton { color: red; }");
    EXPECT_EQ(preset.asked, 1);
}

TEST(LassoSelectionWidget, GroupButtonClicksTheLassoItShows)
{
    LassoSelectionWidget group;
    QSignalSpy activated(&group, &LassoSelectionWidget::instrumentActivated);
    auto* lasso = group.AddLassoButton(LassoSelectionWidget::Lasso, "Lasso");
    auto* polygon = group.AddLassoButton(LassoSelectionWidget::Polygon, "Polygonal lasso");
    EXPECT_EQ(Prop(lasso, "mode"), "LASSO");
    EXPECT_EQ(Prop(polygon, "mode"), "POLYGON");
    EXPECT_EQ(Prop(polygon, "tooltipText"), "Polygonal lasso");
    EXPECT_EQ(group.GetCurrentControl(), lasso);

    // A click on the group is passed on to its current lasso, which checks both of them and emits
    // one activation.
    group.click();
    EXPECT_TRUE(lasso->isChecked());
    EXPECT_TRUE(group.isChecked());
    EXPECT_EQ(activated.count(), 1);

    lasso->setChecked(false);
    EXPECT_FALSE(group.isChecked()) << "no lasso checked any more";
}

TEST(LassoSelectionWidget, ThePanelRowsAreTheLassoThenThePolygonAndEachClickActivates)
{
    LassoSelectionWidget group;
    group.AddLassoRows();
    const auto& buttons = group.MenuButtons();
    ASSERT_EQ(buttons.size(), 2u);
    const struct
    {
        const char* name;
        const char* mode;
        const char* toolTip;
    } rows[] = {{"lassoButton", "LASSO", "Lasso"}, {"polygonButton", "POLYGON", "Polygonal Lasso"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(buttons[i]->objectName(), rows[i].name);
        EXPECT_EQ(Prop(buttons[i], "mode"), rows[i].mode);
        EXPECT_EQ(Prop(buttons[i], "tooltipText"), rows[i].toolTip);
    }
    QSignalSpy activated(&group, &LassoSelectionWidget::instrumentActivated);
    // Clicking a row that is not current makes it current, checks the group and activates the
    // instrument in one go.
    buttons[1]->click();
    EXPECT_EQ(group.GetCurrentControl(), buttons[1]);
    EXPECT_EQ(group.GetCurrentMode(), "POLYGON");
    EXPECT_TRUE(group.isChecked());
    EXPECT_EQ(activated.count(), 1);
    buttons[1]->click();
    EXPECT_EQ(activated.count(), 2) << "a click on the checked lasso still activates it";
}

// Keeps a copy of the text and index from one change signal, so they can be compared after the
// handler has returned.
struct ComboRecord
{
    QString text;
    int index;
};

TEST(CustomComboBox, ItemsReplaceTheListAndSelectTheFirst)
{
    CustomComboBox box;
    std::vector<ComboRecord> changes;
    QObject::connect(&box, &CustomComboBox::currentItemChanged, [&](const CustomComboBox::Item& item, int index) {
        changes.push_back({item.text, index});
    });
    EXPECT_EQ(box.GetCurrentIndex(), -1);
    box.SetItems({{"1 s", 1}, {"3 s", 3}, {"5 s", 5}});
    // The buttons are looked up afresh at each call because SetItems replaces them; a stored list
    // would point to the old ones.
    const auto buttons = [&] {
        return box.popup()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    };
    EXPECT_EQ(buttons().size(), 3);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].index, 0);
    EXPECT_EQ(box.findChild<QLabel*>("mainTextLabel")->text(), "1 s");
    EXPECT_EQ(box.GetCurrentItem().data.toInt(), 1);

    // The index is 0 before and after, but the item behind it is new, so the change is still
    // reported.
    box.SetItems({{"a", 10}, {"b", 20}});
    EXPECT_EQ(buttons().size(), 2) << "old buttons gone";
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].text, "a");
    EXPECT_EQ(changes[1].index, 0);

    box.SetClosePopupOnSelect(true);
    box.show();
    box.ShowPopup(true);
    ASSERT_TRUE(box.popup()->isVisible());
    // Selecting from code closes the popup just as a choice by the user would, provided
    // SetClosePopupOnSelect is on.
    box.SetCurrentIndex(1);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].index, 1);
    EXPECT_EQ(box.findChild<QLabel*>("mainTextLabel")->text(), "b");
    EXPECT_FALSE(box.popup()->isVisible());
    box.SetCurrentIndex(1);
    // With two items index 7 does not exist; the call is ignored and the selection stays at 1.
    box.SetCurrentIndex(7);
    EXPECT_EQ(changes.size(), 3u) << "current index again, or none";

    QAbstractButton* current = buttons()[1];
    current->click();
    EXPECT_TRUE(current->isChecked()) << "exclusive: a click does not uncheck";
    EXPECT_EQ(changes.size(), 3u);
}

TEST(CustomComboBox, FaceLabelsFollowTheHover)
{
    CustomComboBox box;
    // The labels have to receive the property themselves, so a change on the box is copied to the
    // three of them.
    box.setProperty("hover", "true");
    for (const char* name : {"mainTextLabel", "mainIconLabelFirst", "mainIconLabelSecond"})
        EXPECT_EQ(Prop(box.findChild<QLabel*>(name), "hover"), "true") << name;
}

} // namespace
} // namespace Zantro::Varnel
