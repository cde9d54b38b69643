// The text tool in the running editor on the astronaut of python3-skimage: the tab, a block
// added, typed, restyled and bent through every control (arc, wave and fish-eye included), a balloon around it, undo
// and redo, "Remove All" as one step, and the saved image carrying the text; the panel following
// a selection of texts in two families.
#include "TextToolTestSupport.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <functional>

namespace Zantro::Varnel::VarnelText::Test {

// One block goes through its whole life in a single editor session, so each phase builds on the
// block, the history and the pictures that the phase before it left behind. Moving or dropping a
// phase changes what the later comparisons start from.
TEST_F(TextToolTest, ABlockIsAddedTypedRestyledBentUndoneRemovedAndSaved)
{
    Child("toolButtonAddText")->click();
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; })) << "the editor opens on the new block";
    ASSERT_EQ(Shapes(PictureCore::SHAPE_TYPE_TEXT).size(), 1u);
    auto* edit = OpenDialog()->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    // The dialog is still open here. The record is read before accept(), which shows that typing
    // alone updates it.
    edit->setPlainText("Hello Moon\nand the stars");
    EXPECT_EQ(Text().rendering.text, "Hello Moon\nand the stars") << "every keystroke reaches the engine";
    OpenDialog()->accept();
    Settle();
    // Polling is needed because the drawn picture can lag behind the record. More than 100 changed
    // pixels inside the box counts as visible text.
    ASSERT_TRUE(WaitUntil([this] { return Differing(Snapshot(), photo, TextBox()) > 100; }));
    // The box is grown by two pixels on each side so that soft glyph edges do not count as stray
    // ink. The final false makes Differing count outside the box.
    EXPECT_EQ(Differing(Snapshot(), photo, TextBox().adjusted(-2, -2, 2, 2), false), 0)
        << "ink only inside the block, no handle in the saved picture";

    // Each control changes the record and the picture, in one history step.
    struct Step
    {
        // Labels the failures of the step, and also exempts "italic" from the check that the
        // picture changes.
        const char* name;
        // Runs in the loop below, not while the list is built, so a control is looked up at the
        // moment it is used.
        std::function<void()> act;
        // Is polled with the current record until it holds, so it must be false before the step
        // acts. Otherwise the wait would end at once and prove nothing.
        std::function<bool(const TextInfo&)> changed;
    };
    auto* frame = panel->findChild<QWidget*>("textTransformationFrame");
    // Looks only below the transformation frame and gives null for an unknown name, which Slide
    // would then dereference.
    const auto slider = [frame](const char* name) {
        return frame->findChild<LinearConversionSlider*>(name);
    };
    // The steps are cumulative: none resets what an earlier one set. The expected values depend on
    // this order, as with the style numbers, which add up from step to step.
    const std::vector<Step> steps = {
        {"size",
         [this] {
             auto* sizes = Child<QComboBox>("comboBoxFontSize");
             // findText gives -1 for a size that is not listed. That clears the selection instead
             // of choosing a size, and the wait for 72 then fails.
             sizes->setCurrentIndex(sizes->findText("72"));
         },
         [](const TextInfo& t) {
             return t.rendering.fontSize == 72;
         }},
        {"bold", [this] { Child("toolButtonFontStyleBold")->click(); },
         [](const TextInfo& t) {
             // The style is a set of bits, and bold alone is 1.
             return t.rendering.style == 1;
         }},
        {"italic", [this] { Child("toolButtonFontStyleItalic")->click(); },
         [](const TextInfo& t) {
             // Bold is still on, so italic adds 2 to 1.
             return t.rendering.style == 3;
         }},
        {"underline", [this] { Child("toolButtonFontStyleUnderline")->click(); },
         [](const TextInfo& t) {
             // Underline adds 4 to the 3 already there.
             return t.rendering.style == 7;
         }},
        {"alignment", [this] { Child("toolButtonAlignmentLeft")->click(); },
         [](const TextInfo& t) {
             return t.rendering.alignment == 0;
         }},
        {"text colour", [this] { Colour("textColorPicker", QColor(255, 0, 0)); },
         [](const TextInfo& t) {
             // The record keeps colours as alpha, blue, green, red from the highest byte down, so
             // opaque red (255, 0, 0) reads 0xFF0000FF.
             return t.rendering.textColor == 0xFF0000FF;
         }},
        {"outline thickness", [this] { Slide(Child<LinearConversionSlider>("outlineThicknessSlider"), 0.3); },
         [](const TextInfo& t) {
             // The value passes through the slider as a floating-point number, so it is compared
             // with a tolerance instead of exactly.
             return std::abs(t.rendering.outlineThickness - 0.3) < 1e-9;
         }},
        {"outline colour", [this] { Colour("outlineColorPicker", QColor(0, 255, 0)); },
         [](const TextInfo& t) {
             return t.rendering.outlineColor == 0xFF00FF00;
         }},
        {"background colour", [this] { Colour("bgColorPicker", QColor(0, 0, 255, 200)); },
         [](const TextInfo& t) {
             // Alpha 200 is 0xC8 and blue sits in the next byte, which gives 0xC8FF0000.
             return t.rendering.backgroundColor == 0xC8FF0000;
         }},
        {"border thickness", [this] { Slide(Child<LinearConversionSlider>("borderThicknessSlider"), 0.1); },
         [](const TextInfo& t) {
             return std::abs(t.rendering.borderThickness - 0.1) < 1e-9;
         }},
        {"border colour", [this] { Colour("borderColorPicker", QColor(255, 255, 0)); },
         [](const TextInfo& t) {
             // Yellow has full red and green, the two lowest bytes, and no blue: 0xFF00FFFF.
             return t.rendering.borderColor == 0xFF00FFFF;
         }},
        {"rotation",
         [&] {
             frame->findChild<QAbstractButton*>("rotateTextToolButton")->click();
             Slide(slider("sliderRotationAngle"), 30);
         },
         [](const TextInfo& t) {
             return std::abs(t.GetPosition().angle - 30) < 1e-9;
         }},
        {"letters",
         [&] {
             frame->findChild<QAbstractButton*>("rotateLettersToolButton")->click();
             Slide(slider("sliderDirectionAngle"), 20);
         },
         [](const TextInfo& t) {
             return std::abs(t.rendering.directionAngle - 20) < 1e-9;
         }},
        {"wave",
         [&] {
             frame->findChild<QAbstractButton*>("waveToolButton")->click();
             Slide(slider("sliderWaveStrength"), 0.5);
         },
         [](const TextInfo& t) {
             // The kind is checked along with the strength, because the next two steps use the
             // same strength slider and differ in the kind.
             return t.rendering.wave == 3 && std::abs(t.rendering.waveStrength - 0.5) < 1e-9;
         }},
        {"arc",
         [&] {
             ClickWaveKind("circleButton");
             Slide(slider("sliderWaveStrength"), -0.4);
         },
         [](const TextInfo& t) {
             // The strength is signed. At -0.4 the sum with 0.4 is zero, within the tolerance.
             return t.rendering.wave == 1 && std::abs(t.rendering.waveStrength + 0.4) < 1e-9;
         }},
        {"fish-eye",
         [&] {
             ClickWaveKind("fishEyeButton");
             Slide(slider("sliderWaveStrength"), 0.7);
         },
         [](const TextInfo& t) {
             return t.rendering.wave == 6 && std::abs(t.rendering.waveStrength - 0.7) < 1e-9;
         }},
        {"shear",
         [&] {
             frame->findChild<QAbstractButton*>("shearToolButton")->click();
             Slide(slider("sliderHorizontalShear"), -1.5);
         },
         [](const TextInfo& t) {
             return std::abs(t.rendering.shearX + 1.5) < 1e-9;
         }},
        {"perspective",
         [&] {
             frame->findChild<QAbstractButton*>("perspectiveToolButton")->click();
             Slide(slider("sliderVerticalPerspective"), 44.5);
         },
         [](const TextInfo& t) {
             return std::abs(t.rendering.perspectiveY - 44.5) < 1e-9;
         }},
    };
    // Index i of both lists holds the state after i steps, and index 0 the state before the first
    // one. So both are one longer than the step list, and entry i - 1 is what undoing step number
    // i must restore.
    std::vector<QImage> pictures{Snapshot()};
    std::vector<int> positions{drawer->GetHistoryPosition()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // This assertion is fatal because the later steps and the undo walk need each step to have
        // taken effect.
        ASSERT_TRUE(WaitUntil([&] { return step.changed(Text()); }));
        Settle();
        // The record changes first; the engine's picture follows on its next frame. The test
        // fonts have no italic face, so italic changes the record but not the ink.
        QImage now = Snapshot();
        if (std::string(step.name) != "italic") {
            // The last polled picture stays in now, so the one stored below is the one that was
            // seen to differ.
            EXPECT_TRUE(WaitUntil([&] {
                now = Snapshot();
                return Differing(now, pictures.back()) > 0;
            })) << "the picture changes";
        }
        // The position only has to grow. A step that clicks a button and then moves a slider may
        // add more than one entry, which is why the position is stored for the undo walk.
        EXPECT_GT(drawer->GetHistoryPosition(), positions.back()) << "a commit is a history step";
        pictures.push_back(now);
        positions.push_back(drawer->GetHistoryPosition());
    }

    // Undo walks back through the steps, byte for byte on the canvas; redo comes forward again.
    const TextInfo restyled = Text();
    // Walks back over the last three of the 18 steps: perspective, shear and fish-eye. For i = 18
    // the canvas must match pictures[17], the state before perspective. After i = 16 it matches
    // pictures[15], the arc.
    for (std::size_t i = steps.size(); i > steps.size() - 3; --i) {
        // Undoes until the stored position is reached, not once, since a step may span several
        // entries.
        while (drawer->GetHistoryPosition() > positions[i - 1])
            controller->GetUndoEngine()->Undo();
        Settle();
        EXPECT_EQ(Differing(Snapshot(), pictures[i - 1]), 0) << steps[i - 1].name;
    }
    // The target is the position after the last step, so the loop undoes the effect of the whole
    // walk back.
    while (drawer->GetHistoryPosition() < positions.back())
        controller->GetUndoEngine()->Redo();
    Settle();
    // Compares with the record copied before the first undo. The perspective was the last value
    // set, so it comes back only with the final redo.
    EXPECT_EQ(Text().rendering.perspectiveY, restyled.rendering.perspectiveY);
    EXPECT_EQ(Differing(Snapshot(), pictures.back()), 0);

    // A balloon around the selected text.
    QWidget* balloons = nullptr;
    // allWidgets covers the whole application, whichever window holds the widget, so the search
    // does not depend on where the pop-up hangs.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "balloonsWidget")
            balloons = widget; // in the balloon button's pop-up
    ASSERT_NE(balloons, nullptr);
    // The signal is raised by name through the meta-object, as the widget's class belongs to the
    // plug-in. invokeMethod returns false when the name or argument type does not match, and the
    // assertion catches that.
    ASSERT_TRUE(QMetaObject::invokeMethod(balloons, "balloonChanged", Q_ARG(QString, QStringLiteral("ellipse"))));
    // Waits for the balloon and also for fitToText to be off, because the width and depth are read
    // from a copy of the record right afterwards.
    ASSERT_TRUE(WaitUntil([this] {
        const auto shapes = Shapes(PictureCore::SHAPE_TYPE_BALLOON);
        return shapes.size() == 1u && !shapes.front()->As<BalloonInfo>()->rendering.fitToText;
    }));
    // Copies the record, because the list returned by Shapes is a temporary that is gone after
    // this statement.
    const BalloonInfo balloon = *Shapes(PictureCore::SHAPE_TYPE_BALLOON).front()->As<BalloonInfo>();
    const QRectF text = TextBox();
    // The width is a fraction of the 512-pixel photo. For a text 300 pixels wide the balloon must
    // exceed 270 pixels, a fraction of about 0.53.
    EXPECT_GT(balloon.rendering.relativeWidth * 512, text.width() * 0.9) << "the balloon encloses the text";
    EXPECT_LT(balloon.GetZValue(), Text().GetZValue()) << "behind the text";
    Settle();
    const QImage withBalloon = Snapshot();

    // Remove All is one step; one undo brings every block back.
    const int beforeRemoval = drawer->GetHistoryPosition();
    ASSERT_TRUE(Child("toolButtonRemoveAll")->isEnabled());
    Child("toolButtonRemoveAll")->click();
    Settle();
    EXPECT_TRUE(Shapes(PictureCore::SHAPE_TYPE_TEXT | PictureCore::SHAPE_TYPE_BALLOON).empty());
    // Exactly one entry, although a text and a balloon went away together. The single Undo below
    // relies on it.
    EXPECT_EQ(drawer->GetHistoryPosition(), beforeRemoval + 1);
    EXPECT_EQ(Differing(Snapshot(), photo), 0);
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Shapes(PictureCore::SHAPE_TYPE_TEXT).size(), 1u);
    EXPECT_EQ(Shapes(PictureCore::SHAPE_TYPE_BALLOON).size(), 1u);
    // Polls until the redrawn picture equals the one taken before the removal, pixel for pixel.
    ASSERT_TRUE(WaitUntil([&] { return Differing(Snapshot(), withBalloon) == 0; }));

    // The saved PNG carries the text where the canvas shows it.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "resetSelection"));
    Settle();
    // The box is in scene coordinates, which are used directly as pixel coordinates of the saved
    // file. The size check below must therefore hold first.
    const QRectF box = TextBox();
    const QString target = Folder() + "/with-text.png";
    destinations = {Destination(target)};
    ASSERT_TRUE(window->OnSaveAs());
    // The same format as Snapshot uses, so the comparison does not depend on the pixel format
    // stored in the file.
    const QImage saved = QImage(target).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(saved.size(), photo.size());
    // The reference is read from the opened file, not from the canvas, so the saved pixels are
    // compared with the source itself.
    const QImage original = QImage(QString::fromStdString(imagePath)).convertToFormat(QImage::Format_RGB888);
    EXPECT_GT(Differing(saved, original, box), 500) << "the text's ink is in its box";
}

// The user's way to a balloon around a text already there: the text is added and closed, the
// Figure tab chosen, a balloon picked; the balloon is drawn beside the text and saved with it.
TEST_F(TextToolTest, ABalloonIsAddedWhenThePhotoAlreadyHasAText)
{
    Child("toolButtonAddText")->click();
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    OpenDialog()->findChild<QPlainTextEdit*>()->setPlainText("Hello");
    OpenDialog()->accept();
    Settle();
    ASSERT_TRUE(WaitUntil([this] { return Differing(Snapshot(), photo, TextBox()) > 100; }));
    const QImage withText = Snapshot();
    const QRectF text = TextBox();

    // The page is chosen by its widget, so the order of the tabs does not matter.
    auto* tabs = Child<QTabWidget>("tabWidget");
    tabs->setCurrentWidget(Child<QWidget>("mainBaloonsTab"));
    Settle();
    QWidget* balloons = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "balloonsWidget")
            balloons = widget;
    ASSERT_NE(balloons, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(balloons, "balloonChanged", Q_ARG(QString, QStringLiteral("heart"))));
    // Waits for the record only. The picture is polled separately below, as it may follow later.
    ASSERT_TRUE(WaitUntil([this] { return Shapes(PictureCore::SHAPE_TYPE_BALLOON).size() == 1u; }));
    Settle();
    // The balloon's ink lies around the text, which stays on top.
    ASSERT_TRUE(WaitUntil([&] { return Differing(Snapshot(), withText) > 500; }));
    EXPECT_LT(Shapes(PictureCore::SHAPE_TYPE_BALLOON).front()->GetZValue(), Text().GetZValue());

    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "resetSelection"));
    Settle();
    // Taken after the selection is reset and just before saving, so that the file can be required
    // to match it exactly.
    const QImage shown = Snapshot();
    const QString target = Folder() + "/with-balloon.png";
    destinations = {Destination(target)};
    ASSERT_TRUE(window->OnSaveAs());
    const QImage saved = QImage(target).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(saved.size(), photo.size());
    // The reference already contains the text, so these pixels come from what was added after it.
    EXPECT_GT(Differing(saved, withText), 500) << "the saved file has the balloon";
    EXPECT_EQ(Differing(saved, shown), 0);
    EXPECT_GT(Differing(saved, photo, text), 100) << "and the text";
}

// A new block's size follows the photo: on a small photo the panel's size stands; on a large
// one a new block is at least a twentieth of the shorter side, so it reads on the fitted canvas.
TEST_F(TextToolTest, ANewBlockOnASmallPhotoTakesThePanelsSize)
{
    Child("toolButtonAddText")->click();
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    OpenDialog()->accept();
    Settle();
    // A twentieth of 512 is 25.6, which is below the panel's 48, so the lower limit does not
    // apply.
    EXPECT_EQ(Text().rendering.fontSize, 48) << "the panel's size on the 512-pixel photo";
}

// Runs the same setup on a generated photo. SetUp calls WritePhoto before it opens the file, so
// overriding that one method is enough.
class TextToolOnALargePhotoTest : public TextToolTest
{
protected:
    bool WritePhoto(const QString& path) override
    {
        // The shorter side is 4000 pixels, which puts the lower limit of a new block's size well
        // above the panel's default.
        QImage large(6000, 4000, QImage::Format_RGB32);
        large.fill(qRgb(40, 90, 160));
        // The image format follows from the path's suffix. SetUp asserts the returned result, so a
        // failed save stops the test there.
        return large.save(path);
    }
};

TEST_F(TextToolOnALargePhotoTest, ANewBlockIsSizedToThePhoto)
{
    Child("toolButtonAddText")->click();
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; }));
    OpenDialog()->accept();
    Settle();
    // 4000 / 20 = 200 exceeds the panel's 48, so the photo decides the size here.
    EXPECT_EQ(Text().rendering.fontSize, 200) << "a twentieth of the 4000-pixel side";
}

// The texts are added through the drawer, not the panel, so the panel learns their fonts only from
// the selection. Family, size and style differ between them, so a value left over from the other
// text shows up as a failure.
TEST_F(TextToolTest, SelectingTextsInTwoFamiliesShowsEachOnesFontAndStepsFromIt)
{
    // The positions 0.3 and 0.7 keep the blocks apart, so a click on the centre of one does not
    // land on the other.
    const int sans = AddText(FAMILY, 40, 0, 0.3);
    const int serif = AddText(SECOND_FAMILY, 60, 1, 0.7);
    // Select clicks the centre of this box, and the centre of an empty one would be the scene's
    // origin.
    ASSERT_FALSE(TextBox(sans).isEmpty());
    ASSERT_FALSE(TextBox(serif).isEmpty());
    auto* families = Child<QComboBox>("comboBoxFontFamily");
    auto* sizes = Child<QComboBox>("comboBoxFontSize");
    // Row 0 is the recent group's header.
    const auto recent = [families] {
        return families->itemText(1);
    };

    // Taken after both texts were added, so the check below covers the two selections alone.
    const int history = drawer->GetHistoryPosition();
    Select(serif);
    EXPECT_EQ(families->currentText(), SECOND_FAMILY);
    EXPECT_EQ(recent(), SECOND_FAMILY) << "the shown family leads the recent group";
    EXPECT_EQ(sizes->currentText(), "60");
    EXPECT_TRUE(Child("toolButtonFontStyleBold")->isChecked());
    Select(sans);
    EXPECT_EQ(families->currentText(), FAMILY);
    EXPECT_EQ(recent(), FAMILY);
    EXPECT_EQ(sizes->currentText(), "40");
    EXPECT_FALSE(Child("toolButtonFontStyleBold")->isChecked());
    EXPECT_EQ(drawer->GetHistoryPosition(), history) << "showing a selection commits nothing";
    // Showing the other text's family in the panel must not write that family into this record.
    EXPECT_EQ(TextById(serif).rendering.fontFamily, SECOND_FAMILY.toStdString());

    // Down steps from the shown family, not from the one shown before: onto the second family,
    // for the selected text only.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers the key directly and before it returns, so the box needs no focus and the
    // event can live on the stack.
    QApplication::sendEvent(families, &down);
    Settle();
    EXPECT_EQ(families->currentText(), SECOND_FAMILY);
    EXPECT_EQ(TextById(sans).rendering.fontFamily, SECOND_FAMILY.toStdString());
    // A family step leaves the size alone, and the other text keeps its own 60.
    EXPECT_EQ(TextById(sans).rendering.fontSize, 40);
    EXPECT_EQ(TextById(serif).rendering.fontSize, 60);
    // The registered fonts form two families, neighbours in the list, so Up from the second one
    // lands on the first.
    Select(serif);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(families, &up);
    Settle();
    EXPECT_EQ(TextById(serif).rendering.fontFamily, FAMILY.toStdString());
}

// Clicking on the canvas from one block to another, and from one balloon to another, selects the
// clicked one, and moving the selection alone adds no history step.
TEST_F(TextToolTest, ClickingFromOneShapeToAnotherSelectsItAndCommitsNothing)
{
    // Builds the record directly, without the panel. The colour's alpha byte is 0x80, so the
    // letters are half transparent.
    const auto text = [](double x) {
        TextInfo record(PictureCore::IToolsId::TEXT);
        record.rendering.text = "MMMM";
        record.rendering.fontFamily = FAMILY.toStdString();
        record.rendering.fontSize = 60;
        record.rendering.textColor = 0x80FFFFFF;
        record.MoveTo(x, 0.5);
        return ShapeInfo(record);
    };
    // With fitToText off, the record's own size applies. On the 512-pixel photo a width of 0.2 is
    // about 102 pixels.
    const auto balloon = [](double x) {
        BalloonInfo record(PictureCore::IToolsId::TEXT);
        record.presetName = "ellipse";
        record.rendering.relativeWidth = 0.2;
        record.rendering.relativeHeight = 0.15;
        record.rendering.fitToText = false;
        record.MoveTo(x, 0.3);
        return ShapeInfo(record);
    };
    // Pairs each shape type with its maker, so both kinds pass through the same clicks. The type
    // also filters the scene's items below.
    const struct
    {
        int type;
        std::function<ShapeInfo(double)> make;
    } cases[] = {{PictureCore::SHAPE_TYPE_TEXT, text}, {PictureCore::SHAPE_TYPE_BALLOON, balloon}};
    QGraphicsView* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        for (double x : {0.3, 0.7}) {
            boost::intrusive_ptr<IRefCountable> handle;
            drawer->ApplyShape(c.make(x), handle);
            Settle();
        }
        // These are borrowed pointers to items of the scene. They are collected after both shapes
        // were applied and stay usable only while the scene keeps those items.
        std::vector<VarnelDrawingTools::ShapeGroupBase*> shapes;
        ASSERT_TRUE(WaitUntil([&] {
            // Each poll starts from an empty list, or a retry would count the same groups twice.
            shapes.clear();
            for (QGraphicsItem* item : controller->GetScene()->items())
                if (auto* group = dynamic_cast<VarnelDrawingTools::ShapeGroupBase*>(item);
                    group && item->isVisible() && group->GetShapeInfo()->GetType() == c.type)
                    shapes.push_back(group);
            return shapes.size() == 2u;
        }));
        // Gathers the ids of the enabled groups. Comparing with a list of one id checks both that
        // the clicked shape is selected and that the other is not.
        const auto selected = [&shapes] {
            std::vector<int> ids;
            for (const auto* shape : shapes)
                if (shape->IsEnabled())
                    ids.push_back(shape->GetShapeInfo()->GetId());
            return ids;
        };

        // Position and count are both kept, because an entry that was added and then undone would
        // leave the position unchanged but not the count.
        const int history = drawer->GetHistoryPosition();
        const int entries = drawer->GetHistoryCount();
        // Two rounds click A, B, A, B. In the second round A is clicked while B is selected, so
        // the change is tested in both directions whatever was selected at first.
        for (int round = 0; round < 2; ++round)
            for (auto* shape : shapes) {
                const int id = shape->GetShapeInfo()->GetId();
                SCOPED_TRACE(id);
                // mouseClick expects viewport coordinates, so the scene position is mapped anew
                // for each click.
                const QPoint at = canvas->mapFromScene(shape->sceneBoundingRect().center());
                QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                Settle();
                EXPECT_TRUE(WaitUntil([&] { return selected() == std::vector<int>{id}; }));
            }
        EXPECT_EQ(drawer->GetHistoryPosition(), history);
        EXPECT_EQ(drawer->GetHistoryCount(), entries);
        // Hidden shapes are out of the way of the next case's clicks.
        for (auto* shape : shapes)
            shape->hide();
    }
}

} // namespace Zantro::Varnel::VarnelText::Test
