// The text tool in the running editor on the astronaut of python3-skimage: the tab, a block
// added, typed, restyled and bent through every control (arc, wave and fish-eye included), a balloon around it, undo
// and redo, "Remove All" as one step, and the saved image carrying the text; the panel following
// a selection of texts in two families.
#include "TextTestFonts.h"

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/BalloonInfo.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/TextInfo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

namespace Zantro::Varnel::VarnelText::Test {

using PictureCore::BalloonInfo;
using PictureCore::ShapeInfo;
using PictureCore::TextInfo;
using Zantro::Testing::WaitUntil;

namespace {

// Stands for the tool selector on the connector.
class Selector : public QObject
{
    Q_OBJECT

public:
    Selector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &Selector::changeTool);
        Util::ObjectsConnector::RegisterEmitter(VarnelShapes::IObjectsConnectorID::SHAPE_CHANGE_CURRENT_ITEM, this,
                                                &Selector::changeCurrentItem);
        Util::ObjectsConnector::RegisterEmitter(VarnelShapes::IObjectsConnectorID::SHAPE_ITEM_SELECTED, this,
                                                &Selector::itemSelected);
    }

signals:
    void changeTool(int id);
    void changeCurrentItem(int toolId, int id);
    void itemSelected(int id);
};

// The plug-in's classes live in the loaded module, with their own meta-objects: the test knows
// them by class name and reaches them through the Qt and drawing-library bases.
QDialog* OpenDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->isVisible() && dialog->inherits("Zantro::Varnel::VarnelText::TextEditDialog"))
            return dialog;
    return nullptr;
}

// Clicks a wave kind's button, in the wave button's menu (a pop-up of its own).
void ClickWaveKind(const char* name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->objectName() == name) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << name;
}

int Differing(const QImage& a, const QImage& b, const QRectF& inside = QRectF(), bool in = true)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inside.isNull() && inside.contains(QPointF(x + 0.5, y + 0.5)) != in)
                continue;
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    return count;
}

} // namespace

class TextToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    // The fonts exist before the window: its text panel scans them as it is built.
    TextToolTest() : WorkspaceWindowTest((RegisterTestFonts(), TEST_MODULES_DIR)) {}

    void SetUp() override
    {
        RegisterTestFonts();
        const std::string path = (Folder() + "/astronaut.png").toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/astronaut.png"), QString::fromStdString(path)));
        imagePath = path;
        window->resize(1200, 900);
        window->show();
        Open();
        emit selector.changeTool(9);
        ASSERT_TRUE(WaitUntil([this] {
            panel = window->findChild<QWidget*>("TextToolsWidget");
            return panel && panel->isVisible();
        }));
        drawer = controller->GetVarnelDrawer();
        auto* families = panel->findChild<QComboBox*>("comboBoxFontFamily");
        ASSERT_TRUE(WaitUntil([families] { return families->count() > 0; })) << "the font list loads";
        Settle();
        photo = Snapshot();
    }

    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    std::vector<ShapeInfo> Shapes(int mask) const
    {
        std::vector<ShapeInfo> present;
        for (const ShapeInfo& shape : drawer->GetShapes(mask))
            if (shape->IsPresent() && shape->IsVisible())
                present.push_back(shape);
        return present;
    }
    TextInfo Text() const
    {
        const auto texts = Shapes(PictureCore::SHAPE_TYPE_TEXT);
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? TextInfo() : *texts.front()->As<TextInfo>();
    }
    // The canvas as the saved image shows it.
    QImage Snapshot() const { return controller->GetSnapshot().convertToFormat(QImage::Format_RGB888); }
    // The box of the text group whose record has `id`; any visible text group for -1.
    QRectF TextBox(int id = -1) const
    {
        for (QGraphicsItem* item : controller->GetScene()->items())
            if (auto* group = dynamic_cast<VarnelDrawingTools::ShapeGroupBase*>(item);
                group && item->isVisible() && group->inherits("Zantro::Varnel::VarnelText::TextGroupItem") &&
                (id < 0 || group->GetShapeInfo()->GetId() == id))
                return item->sceneBoundingRect();
        return {};
    }
    // What the canvas tool does when the user picks a block: the block becomes its current item
    // and the selection is announced to the panel.
    void Select(int id)
    {
        emit selector.changeCurrentItem(PictureCore::IToolsId::TEXT, id);
        emit selector.itemSelected(id);
        Settle();
    }
    int AddText(const QString& family, int size, int style, double x)
    {
        TextInfo record(PictureCore::IToolsId::TEXT);
        record.rendering.text = "Block";
        record.rendering.fontFamily = family.toStdString();
        record.rendering.fontSize = size;
        record.rendering.style = style;
        record.rendering.textColor = 0x80FFFFFF;
        record.MoveTo(x, 0.5);
        boost::intrusive_ptr<IRefCountable> handle;
        drawer->ApplyShape(ShapeInfo(record), handle);
        Settle();
        int id = -1;
        for (const ShapeInfo& shape : Shapes(PictureCore::SHAPE_TYPE_TEXT))
            id = std::max(id, shape->GetId());
        return id;
    }
    TextInfo TextById(int id) const
    {
        for (const ShapeInfo& shape : Shapes(PictureCore::SHAPE_TYPE_TEXT))
            if (shape->GetId() == id)
                return *shape->As<TextInfo>();
        ADD_FAILURE() << "no text " << id;
        return TextInfo();
    }
    void Slide(LinearConversionSlider* slider, double value)
    {
        emit slider->valueChangeStarted();
        slider->SetValue(value);
        emit slider->valueChanging(static_cast<AbstractSliderWidget*>(slider)->GetValue());
        emit slider->valueChangeFinished();
        Settle();
    }
    void Colour(const char* picker, const QColor& colour)
    {
        emit Child<ColorPickerWidgetLabeled>(picker)->GetColorPicker()->colorChanged(colour);
        Settle();
    }

    Selector selector;
    QWidget* panel = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    QImage photo;
};

TEST_F(TextToolTest, ABlockIsAddedTypedRestyledBentUndoneRemovedAndSaved)
{
    Child("toolButtonAddText")->click();
    ASSERT_TRUE(WaitUntil([] { return OpenDialog() != nullptr; })) << "the editor opens on the new block";
    ASSERT_EQ(Shapes(PictureCore::SHAPE_TYPE_TEXT).size(), 1u);
    auto* edit = OpenDialog()->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setPlainText("Hello Moon\nand the stars");
    EXPECT_EQ(Text().rendering.text, "Hello Moon\nand the stars") << "every keystroke reaches the engine";
    OpenDialog()->accept();
    Settle();
    ASSERT_TRUE(WaitUntil([this] { return Differing(Snapshot(), photo, TextBox()) > 100; }));
    EXPECT_EQ(Differing(Snapshot(), photo, TextBox().adjusted(-2, -2, 2, 2), false), 0)
        << "ink only inside the block, no handle in the saved picture";

    // Each control changes the record and the picture, in one history step.
    struct Step
    {
        const char* name;
        std::function<void()> act;
        std::function<bool(const TextInfo&)> changed;
    };
    auto* frame = panel->findChild<QWidget*>("textTransformationFrame");
    const auto slider = [frame](const char* name) {
        return frame->findChild<LinearConversionSlider*>(name);
    };
    const std::vector<Step> steps = {
        {"size",
         [this] {
             auto* sizes = Child<QComboBox>("comboBoxFontSize");
             sizes->setCurrentIndex(sizes->findText("72"));
         },
         [](const TextInfo& t) {
             return t.rendering.fontSize == 72;
         }},
        {"bold", [this] { Child("toolButtonFontStyleBold")->click(); },
         [](const TextInfo& t) {
             return t.rendering.style == 1;
         }},
        {"italic", [this] { Child("toolButtonFontStyleItalic")->click(); },
         [](const TextInfo& t) {
             return t.rendering.style == 3;
         }},
        {"underline", [this] { Child("toolButtonFontStyleUnderline")->click(); },
         [](const TextInfo& t) {
             return t.rendering.style == 7;
         }},
        {"alignment", [this] { Child("toolButtonAlignmentLeft")->click(); },
         [](const TextInfo& t) {
             return t.rendering.alignment == 0;
         }},
        {"text colour", [this] { Colour("textColorPicker", QColor(255, 0, 0)); },
         [](const TextInfo& t) {
             return t.rendering.textColor == 0xFF0000FF;
         }},
        {"outline thickness", [this] { Slide(Child<LinearConversionSlider>("outlineThicknessSlider"), 0.3); },
         [](const TextInfo& t) {
             return std::abs(t.rendering.outlineThickness - 0.3) < 1e-9;
         }},
        {"outline colour", [this] { Colour("outlineColorPicker", QColor(0, 255, 0)); },
         [](const TextInfo& t) {
             return t.rendering.outlineColor == 0xFF00FF00;
         }},
        {"background colour", [this] { Colour("bgColorPicker", QColor(0, 0, 255, 200)); },
         [](const TextInfo& t) {
             return t.rendering.backgroundColor == 0xC8FF0000;
         }},
        {"border thickness", [this] { Slide(Child<LinearConversionSlider>("borderThicknessSlider"), 0.1); },
         [](const TextInfo& t) {
             return std::abs(t.rendering.borderThickness - 0.1) < 1e-9;
         }},
        {"border colour", [this] { Colour("borderColorPicker", QColor(255, 255, 0)); },
         [](const TextInfo& t) {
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
             return t.rendering.wave == 3 && std::abs(t.rendering.waveStrength - 0.5) < 1e-9;
         }},
        {"arc",
         [&] {
             ClickWaveKind("circleButton");
             Slide(slider("sliderWaveStrength"), -0.4);
         },
         [](const TextInfo& t) {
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
    std::vector<QImage> pictures{Snapshot()};
    std::vector<int> positions{drawer->GetHistoryPosition()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        ASSERT_TRUE(WaitUntil([&] { return step.changed(Text()); }));
        Settle();
        // The record changes first; the engine's picture follows on its next frame. The test
        // fonts have no italic face, so italic changes the record but not the ink.
        QImage now = Snapshot();
        if (std::string(step.name) != "italic") {
            EXPECT_TRUE(WaitUntil([&] {
                now = Snapshot();
                return Differing(now, pictures.back()) > 0;
            })) << "the picture changes";
        }
        EXPECT_GT(drawer->GetHistoryPosition(), positions.back()) << "a commit is a history step";
        pictures.push_back(now);
        positions.push_back(drawer->GetHistoryPosition());
    }

    // Undo walks back through the steps, byte for byte on the canvas; redo comes forward again.
    const TextInfo restyled = Text();
    for (std::size_t i = steps.size(); i > steps.size() - 3; --i) {
        while (drawer->GetHistoryPosition() > positions[i - 1])
            controller->GetUndoEngine()->Undo();
        Settle();
        EXPECT_EQ(Differing(Snapshot(), pictures[i - 1]), 0) << steps[i - 1].name;
    }
    while (drawer->GetHistoryPosition() < positions.back())
        controller->GetUndoEngine()->Redo();
    Settle();
    EXPECT_EQ(Text().rendering.perspectiveY, restyled.rendering.perspectiveY);
    EXPECT_EQ(Differing(Snapshot(), pictures.back()), 0);

    // A balloon around the selected text.
    QWidget* balloons = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "balloonsWidget")
            balloons = widget; // in the balloon button's pop-up
    ASSERT_NE(balloons, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(balloons, "balloonChanged", Q_ARG(QString, QStringLiteral("ellipse"))));
    ASSERT_TRUE(WaitUntil([this] {
        const auto shapes = Shapes(PictureCore::SHAPE_TYPE_BALLOON);
        return shapes.size() == 1u && !shapes.front()->As<BalloonInfo>()->rendering.fitToText;
    }));
    const BalloonInfo balloon = *Shapes(PictureCore::SHAPE_TYPE_BALLOON).front()->As<BalloonInfo>();
    const QRectF text = TextBox();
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
    EXPECT_EQ(drawer->GetHistoryPosition(), beforeRemoval + 1);
    EXPECT_EQ(Differing(Snapshot(), photo), 0);
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Shapes(PictureCore::SHAPE_TYPE_TEXT).size(), 1u);
    EXPECT_EQ(Shapes(PictureCore::SHAPE_TYPE_BALLOON).size(), 1u);
    ASSERT_TRUE(WaitUntil([&] { return Differing(Snapshot(), withBalloon) == 0; }));

    // The saved PNG carries the text where the canvas shows it.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "resetSelection"));
    Settle();
    const QRectF box = TextBox();
    const QString target = Folder() + "/with-text.png";
    destinations = {Destination(target)};
    ASSERT_TRUE(window->OnSaveAs());
    const QImage saved = QImage(target).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(saved.size(), photo.size());
    const QImage original = QImage(QString::fromStdString(imagePath)).convertToFormat(QImage::Format_RGB888);
    EXPECT_GT(Differing(saved, original, box), 500) << "the text's ink is in its box";
}

TEST_F(TextToolTest, SelectingTextsInTwoFamiliesShowsEachOnesFontAndStepsFromIt)
{
    const int sans = AddText(FAMILY, 40, 0, 0.3);
    const int serif = AddText(SECOND_FAMILY, 60, 1, 0.7);
    ASSERT_FALSE(TextBox(sans).isEmpty());
    ASSERT_FALSE(TextBox(serif).isEmpty());
    auto* families = Child<QComboBox>("comboBoxFontFamily");
    auto* sizes = Child<QComboBox>("comboBoxFontSize");
    // Row 0 is the recent group's header.
    const auto recent = [families] {
        return families->itemText(1);
    };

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
    EXPECT_EQ(TextById(serif).rendering.fontFamily, SECOND_FAMILY.toStdString());

    // Down steps from the shown family, not from the one shown before: onto the second family,
    // for the selected text only.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(families, &down);
    Settle();
    EXPECT_EQ(families->currentText(), SECOND_FAMILY);
    EXPECT_EQ(TextById(sans).rendering.fontFamily, SECOND_FAMILY.toStdString());
    EXPECT_EQ(TextById(sans).rendering.fontSize, 40);
    EXPECT_EQ(TextById(serif).rendering.fontSize, 60);
    Select(serif);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(families, &up);
    Settle();
    EXPECT_EQ(TextById(serif).rendering.fontFamily, FAMILY.toStdString());
}

} // namespace Zantro::Varnel::VarnelText::Test

#include "TextToolTest.moc"
