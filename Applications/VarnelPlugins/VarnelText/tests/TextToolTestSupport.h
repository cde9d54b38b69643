/*
 * Supplies the fixture and helpers with which tests drive the text panel like a user and check the
 * result. The fixture's constructor registers the fonts, then SetUp writes and opens a photo,
 * activates the tool through Selector, waits for the panel and keeps a picture of the bare canvas.
 * Tests then act through the panel's children or the canvas and let events run with Settle. They
 * read the outcome in two ways: as records from the drawer and as pixels, which Differing counts
 * against an earlier picture. Settle only runs pending events, so results that arrive later need
 * WaitUntil.
 */
#pragma once

// The running editor with the text plug-in loaded from the build's module folder, on the
// astronaut of python3-skimage, with the Text tab open and its font list loaded.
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
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace Zantro::Varnel::VarnelText::Test {

using PictureCore::BalloonInfo;
using PictureCore::ShapeInfo;
using PictureCore::TextInfo;
using Zantro::Testing::WaitUntil;

// Stands for the tool selector on the connector.
class Selector : public QObject
{
    Q_OBJECT

public:
    // Registers the three signals as emitters under the connector's ids, so that emitting one here
    // reaches the receivers connected to that id.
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
inline QDialog* OpenDialog()
{
    // A closed dialog may still exist as a hidden top-level widget, so visibility is part of the
    // test. Null means none is open, which lets callers poll this function.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget);
            dialog && dialog->isVisible() && dialog->inherits("Zantro::Varnel::VarnelText::TextEditDialog"))
            return dialog;
    return nullptr;
}

// Clicks a wave kind's button, in the wave button's menu (a pop-up of its own).
inline void ClickWaveKind(const char* name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->objectName() == name) {
            // click() works without opening the menu first, but a disabled button would ignore it.
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << name;
}

// Counts the pixels that differ, over the size of a, so b must be at least as large. With a box,
// in chooses whether the inside or the outside is counted. A null box means the whole picture,
// which is also what an unmatched TextBox gives.
inline int Differing(const QImage& a, const QImage& b, const QRectF& inside = QRectF(), bool in = true)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Tests the pixel's centre. A box from 10 to 20 takes columns 10 to 19, since 19.5
            // lies inside and 20.5 does not.
            if (!inside.isNull() && inside.contains(QPointF(x + 0.5, y + 0.5)) != in)
                continue;
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    return count;
}

class TextToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    // The fonts exist before the window: its text panel scans them as it is built.
    TextToolTest() : WorkspaceWindowTest((RegisterTestFonts(), TEST_MODULES_DIR)) {}

    void SetUp() override
    {
        // The fonts were loaded with the constructor, and the static there keeps them from loading
        // twice. This call repeats the check that the family is available.
        RegisterTestFonts();
        const std::string path = (Folder() + "/astronaut.png").toStdString();
        // The virtual call is made here and not in the constructor, where a derived fixture's
        // override would not yet be reached.
        ASSERT_TRUE(WritePhoto(QString::fromStdString(path)));
        imagePath = path;
        window->resize(1200, 900);
        window->show();
        Open();
        emit selector.changeTool(9);
        // The panel is looked up again on each poll, as it may appear only after the tool is
        // activated. Once the assertion has passed, it is not null.
        ASSERT_TRUE(WaitUntil([this] {
            panel = window->findChild<QWidget*>("TextToolsWidget");
            return panel && panel->isVisible();
        }));
        drawer = controller->GetVarnelDrawer();
        auto* families = panel->findChild<QComboBox*>("comboBoxFontFamily");
        ASSERT_TRUE(WaitUntil([families] { return families->count() > 0; })) << "the font list loads";
        Settle();
        // The reference without any shape, taken before a test changes anything.
        photo = Snapshot();
    }

    // The photo the window opens; a fixture may give another one.
    virtual bool WritePhoto(const QString& path)
    {
        // QFile::copy returns false when the target already exists, so the folder must not hold
        // this file yet.
        return QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/astronaut.png"), path);
    }

    // Handling one event can post others, so ten passes are made. It does not wait for work still
    // running elsewhere.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    // Searches below the panel only. A missing child is recorded as a failure, but null is still
    // returned and the test runs on.
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Drops records that the drawer still lists but that are removed or hidden. The mask may
    // combine several shape types.
    std::vector<ShapeInfo> Shapes(int mask) const
    {
        std::vector<ShapeInfo> present;
        for (const ShapeInfo& shape : drawer->GetShapes(mask))
            if (shape->IsPresent() && shape->IsVisible())
                present.push_back(shape);
        return present;
    }
    // For tests with exactly one text. Any other count is recorded as a failure, even inside a
    // polled condition that later succeeds. The result is a copy, so it does not follow later
    // changes.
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
        // The scene lists items from the top down, so -1 gives the topmost visible text. No match
        // gives a null box.
        for (QGraphicsItem* item : controller->GetScene()->items())
            if (auto* group = dynamic_cast<VarnelDrawingTools::ShapeGroupBase*>(item);
                group && item->isVisible() && group->inherits("Zantro::Varnel::VarnelText::TextGroupItem") &&
                (id < 0 || group->GetShapeInfo()->GetId() == id))
                return item->sceneBoundingRect();
        return {};
    }
    QGraphicsView* Canvas() const
    {
        // The window may hold other views, so the one that shows the controller's scene is picked.
        for (auto* view : window->findChildren<QGraphicsView*>())
            if (view->isVisible() && view->scene() == controller->GetScene())
                return view;
        return nullptr;
    }
    // The user clicks a block on the canvas.
    void Select(int id)
    {
        // The id must belong to a visible text, since the click goes to the centre of its box.
        QGraphicsView* canvas = Canvas();
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(TextBox(id).center()));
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
        // The new text is taken to be the one with the highest id. The result is -1 if there is
        // none.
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
    // Replays the signals of a drag in their order: start, change, finish. The value announced is
    // read back through the base class and not taken from the argument, as the slider may convert
    // it.
    void Slide(LinearConversionSlider* slider, double value)
    {
        emit slider->valueChangeStarted();
        slider->SetValue(value);
        emit slider->valueChanging(static_cast<AbstractSliderWidget*>(slider)->GetValue());
        emit slider->valueChangeFinished();
        Settle();
    }
    // Raises the picker's own signal, so no colour dialog is needed. The colour's alpha goes along
    // with it.
    void Colour(const char* picker, const QColor& colour)
    {
        emit Child<ColorPickerWidgetLabeled>(picker)->GetColorPicker()->colorChanged(colour);
        Settle();
    }

    // As a member of the derived fixture it is constructed after the base fixture and destroyed
    // before it.
    Selector selector;
    // Null until SetUp has found it.
    QWidget* panel = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    QImage photo;
};

} // namespace Zantro::Varnel::VarnelText::Test
