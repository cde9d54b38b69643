// The collage canvas tool and its cell items over the real engine on a real photo, driven as the
// panel and the user drive them: layouts over SET_COLLAGE, photos into cells, the wheel, panning,
// swapping, the cell pop-up, and taking the collage back.
#include <VarnelCollage/DrawingTools/DrawingToolCollage.h>
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/IObjectsConnectorID.h>
#include <VarnelCollage/SceneItems/CollageGroupItem.h>
#include <VarnelCollage/SceneItems/CollageImageGroupItem.h>
#include <VarnelCollage/UI/CollageImageEditWidget.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <AppBase/CustomizationManager.h>
#include <FailureLog.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/CollageInfo.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <PrefsHub/PrefsHub.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

using PictureCore::CollageInfo;
using PictureCore::TranscalableImageInfo;

// Stands in for the panel on the connector.
class Panel : public QObject
{
    Q_OBJECT
public:
    // The fixture holds its Panel as a member, so both emitters are registered before SetUp
    // creates the canvas tool.
    Panel()
    {
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::SET_COLLAGE, this, &Panel::setCollage);
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::APPLY_COLLAGE, this, &Panel::applyCollage);
    }
signals:
    void setCollage(const PictureCore::CollageInfo& info, bool changeFinished);
    void applyCollage();
};

// A layout of the catalogue's kind: a 2 x 2 grid of 100-pixel units with the given cells.
CollageInfo Layout(std::vector<std::vector<int>> cells, const std::string& name = "Test")
{
    CollageInfo info(25);
    info.name = name;
    // Each inner list names the grid units one cell covers. {{0}, {1}, {2, 3}} makes three cells,
    // the last spanning two units, in a frame of 2 * 100 by 2 * 100 pixels.
    info.grid = {2, 2, 100, std::move(cells)};
    return info;
}

// QImage's == treats images of different formats as unequal, so both sides of a comparison go
// through here and only size and pixels decide.
QImage ImageOf(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_ARGB32);
}

class CanvasToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ApplicationServices services;
        // Settings live in the test's own temporary folder, so nothing carries over from one test
        // to the next or reaches the user's settings.
        services.userSettings = std::make_shared<App::PrefsHub>(dir.filePath("settings.ini"), QSettings::IniFormat);
        services.customization = std::make_shared<App::CustomizationManager>(dir.filePath("custom.ini").toStdString());
        ApplicationServices::Set(services);
        // Replies to each question in place of the user. The lambda reads the answer field when it
        // is called, so a test can change the reply between two clicks.
        Util::AlertBox::SetResponder([this](Util::AlertBox&) {
            ++questions;
            return answer;
        });
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(SKIMAGE_DATA_DIR "/chelsea.png");
        init.sessionId = "session";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        // Taken before any layout is sent. This is the reference for the checks that the photo
        // comes back unchanged.
        original = ImageOf(core->GetCurrentImage());
        view.setScene(&scene);
        view.resize(400, 400);
        view.show();
        tool = new DrawingToolCollage(view, core);
        core->RegisterDrawerEventHandler(tool.get());
        tool->setActive(true);
    }
    // The tool is unregistered before it is released, so the engine keeps no pointer to it, and
    // the services are cleared only after it has gone. The responder captures this fixture and
    // must be cleared before the fixture is destroyed.
    void TearDown() override
    {
        core->UnregisterDrawerEventHandler(tool.get());
        tool.reset();
        Util::AlertBox::SetResponder({});
        ApplicationServices::Set({});
    }

    // Handling one event can queue another, so the loop runs five rounds. It does not wait for
    // time to pass: a check that depends on a timer needs QTest::qWait first.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // With finished false the layout is sent as a preview, with true as a change to be committed.
    void Send(const CollageInfo& info, bool finished = true)
    {
        emit panel.setCollage(info, finished);
        Settle();
    }
    QSize ImageSize() const
    {
        const Conf::FrameInfo info = core->GetImageFrameInfo(-1);
        return QSize(int(info.width), int(info.height));
    }
    // Copies of the engine's records, hidden cells included, so call it again after a change. The
    // position in the list identifies the shape, not the cell: after a swap, entry 0 carries
    // cellIndex 1.
    std::vector<TranscalableImageInfo> Cells() const
    {
        std::vector<TranscalableImageInfo> cells;
        for (const PictureCore::ShapeInfo& shape : core->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE_IMAGE))
            cells.push_back(*shape->As<TranscalableImageInfo>());
        return cells;
    }
    // Finds the scene item by its cell index, hidden items included. The result is null if no item
    // has that index.
    CollageImageGroupItem* Cell(int index) const
    {
        for (CollageImageGroupItem* item : tool->GetImageItems())
            if (item->GetImageHelper().GetInfo().cellIndex == index)
                return item;
        return nullptr;
    }
    // Counts what the scene shows, while Cells() tells what the engine stores. During a preview
    // the two may differ.
    int VisibleCells() const
    {
        int count = 0;
        for (CollageImageGroupItem* item : tool->GetImageItems())
            count += item->isVisible();
        return count;
    }
    // Delivers the event straight to the item, so its handler has run by the time this returns. A
    // delta of 120 is one notch of an ordinary wheel.
    void Wheel(CollageImageGroupItem& item, int delta, bool* accepted = nullptr)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        event.setPos(item.boundingRect().center());
        // Cleared beforehand, so that a true result can only come from the handling of the event.
        event.setAccepted(false);
        scene.sendEvent(&item, &event);
        if (accepted)
            *accepted = event.isAccepted();
    }
    void Mouse(CollageImageGroupItem& item, QEvent::Type type, const QPointF& pos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::LeftButton);
        // Qt's buttons() lists the buttons still held after the event, so a release of the only
        // button reports none.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setPos(pos);
        // The same point serves as item and scene position, so a drag has the same length in both.
        event.setScenePos(pos);
        scene.sendEvent(&item, &event);
    }

    // Declared first and so destroyed last: the session folder and the settings files inside it
    // outlast the engine and the tool.
    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    QImage original;
    QGraphicsScene scene;
    QGraphicsView view;
    boost::intrusive_ptr<DrawingToolCollage> tool;
    Panel panel;
    QMessageBox::StandardButton answer = QMessageBox::No;
    // Number of alert boxes answered since the test began.
    int questions = 0;
};

} // namespace

TEST_F(CanvasToolTest, ALayoutMakesTheDocumentAroundTheOpenPhotoAndRemovingItReturnsThePhoto)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    EXPECT_EQ(ImageSize(), QSize(200, 200));
    ASSERT_NE(tool->GetCollageItem(), nullptr);
    // Three cells for four units, because units 2 and 3 belong to one cell.
    ASSERT_EQ(Cells().size(), 3u);
    // The photo that was open is the first cell's picture; the others are empty.
    const QImage first = ImageOf(core->GetShapeFrame(Cells()[0].GetId(), -1));
    EXPECT_EQ(first, original);
    EXPECT_TRUE(Cell(0)->GetImageHelper().HasImage());
    EXPECT_FALSE(Cell(1)->GetImageHelper().HasImage());

    // A finished change of the same frame size keeps the document.
    const int entries = core->GetHistoryCount();
    CollageInfo wider = Layout({{0}, {1}, {2, 3}});
    // Spacing alone changes and the grid still gives 200 by 200, so the change should add one
    // history entry and leave the collage's frame step at 1.
    wider.spacing = 0.2;
    Send(wider);
    EXPECT_EQ(core->GetHistoryCount(), entries + 1);
    EXPECT_EQ(core->FindCustomFrameStep(PictureCore::IPictureCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE), 1);

    CollageInfo gone = wider;
    // An invisible CollageInfo is the request to take the collage away.
    gone.SetVisible(false);
    Send(gone);
    EXPECT_EQ(ImageOf(core->GetCurrentImage()), original);
    EXPECT_EQ(core->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE), 0);
}

TEST_F(CanvasToolTest, ShrinkingHidesSurplusCellsAndGrowingShowsThemWithTheirPhotos)
{
    Send(Layout({{0}, {1}, {2}, {3}}));
    ASSERT_EQ(VisibleCells(), 4);
    // The photo goes into the last cell because that is one of the two the smaller layout drops.
    Cell(3)->OpenFile(SKIMAGE_DATA_DIR "/coffee.png");
    Settle();
    ASSERT_TRUE(Cell(3)->GetImageHelper().HasImage());

    // Preview of a smaller layout: the scene hides the surplus cell at once, the engine later.
    Send(Layout({{0, 1}, {2, 3}}), false);
    EXPECT_EQ(VisibleCells(), 2);
    EXPECT_EQ(Cells().size(), 4u);
    // The finished change keeps all four shapes and only marks cells 2 and 3 invisible. That is
    // what lets the photo in cell 3 return when the layout grows again.
    Send(Layout({{0, 1}, {2, 3}}));
    const std::vector<TranscalableImageInfo> shrunk = Cells();
    ASSERT_EQ(shrunk.size(), 4u);
    for (const TranscalableImageInfo& cell : shrunk)
        EXPECT_EQ(cell.IsVisible(), cell.cellIndex < 2) << cell.cellIndex;
    // The engine echoes the hidden shapes back: cells beyond the outlines stay hidden.
    EXPECT_EQ(VisibleCells(), 2);

    Send(Layout({{0}, {1}, {2}, {3}}));
    EXPECT_EQ(VisibleCells(), 4);
    for (const TranscalableImageInfo& cell : Cells())
        EXPECT_TRUE(cell.IsVisible()) << cell.cellIndex;
    EXPECT_TRUE(Cell(3)->GetImageHelper().HasImage());
    EXPECT_EQ(Cells().size(), 4u);
}

TEST_F(CanvasToolTest, TheWheelPreviewsEachStepAndCommitsOnceAfterAPause)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    CollageImageGroupItem* cell = Cell(0);
    ASSERT_TRUE(cell);
    const int entries = core->GetHistoryCount();
    bool accepted = false;
    Wheel(*cell, 120, &accepted);
    EXPECT_TRUE(accepted);
    // Used only in the failure message below. value(0) yields null instead of failing when the
    // cell has no children.
    const QGraphicsItem* photo = cell->childItems().value(0);
    Wheel(*cell, 120);
    // Previewed only: the photo is scaled on the canvas and the engine has not been told.
    EXPECT_EQ(core->GetHistoryCount(), entries);
    bool found = false;
    // Looks through all the children, so the check does not depend on where the photo stands among
    // them. Two notches should bring its scale to 1.05.
    for (QGraphicsItem* child : cell->childItems())
        found |= std::abs(child->scale() - 1.05) < 1e-9;
    EXPECT_TRUE(found) << (photo ? photo->scale() : 0.0);
    // Waits past the commit delay with 200 ms to spare. Both notches fall within one delay, so
    // they must end up as a single history entry.
    QTest::qWait(CollageImageGroupItem::WHEEL_COMMIT_MS + 200);
    Settle();
    EXPECT_EQ(core->GetHistoryCount(), entries + 1);
    EXPECT_NEAR(Cells()[0].scaling, 1.05, 1e-9);
    // The item's own record has to follow the engine's.
    EXPECT_NEAR(cell->GetImageHelper().GetInfo().scaling, 1.05, 1e-9);

    // Steps beyond 1.0 or 2.0 change nothing and leave the event as it came.
    TranscalableImageInfo least = Cells()[0];
    // Starts from a copy of the current record, so that only the scaling differs when it is
    // applied.
    least.scaling = 1.0;
    core->ApplyShape(PictureCore::ShapeInfo(least), nullptr);
    Settle();
    Wheel(*cell, -120, &accepted);
    EXPECT_FALSE(accepted);
    // Waits as long as a commit would take, so a late one caused by the refused step would show up
    // here.
    QTest::qWait(CollageImageGroupItem::WHEEL_COMMIT_MS + 200);
    EXPECT_NEAR(Cells()[0].scaling, 1.0, 1e-9);
    // An empty cell does not zoom.
    Wheel(*Cell(1), 120, &accepted);
    EXPECT_FALSE(accepted);
}

TEST_F(CanvasToolTest, PanningCommitsOnlyPastTheDragDistance)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    CollageImageGroupItem* cell = Cell(2);
    ASSERT_TRUE(cell);
    cell->OpenFile(SKIMAGE_DATA_DIR "/coffee.png");
    Settle();
    // Counted after the photo is loaded, so that opening it is not taken for a pan.
    const int entries = core->GetHistoryCount();
    const QPointF start = cell->boundingRect().center();
    // Press and release at the same point make a drag of length zero.
    Mouse(*cell, QEvent::GraphicsSceneMousePress, start);
    Mouse(*cell, QEvent::GraphicsSceneMouseRelease, start);
    Settle();
    EXPECT_EQ(core->GetHistoryCount(), entries) << "a click moves nothing";

    // The photo is as wide as the cell and taller: it pans up and down only.
    const double before = Cells()[2].centerY;
    // Built on the platform's own drag threshold, so the move exceeds it whatever that is set to:
    // with a threshold of 10 the photo is dragged 30 pixels.
    const QPointF moved = start + QPointF(0, QApplication::startDragDistance() + 20);
    Mouse(*cell, QEvent::GraphicsSceneMousePress, start);
    Mouse(*cell, QEvent::GraphicsSceneMouseMove, moved);
    Mouse(*cell, QEvent::GraphicsSceneMouseRelease, moved);
    Settle();
    EXPECT_EQ(core->GetHistoryCount(), entries + 1);
    // Dragging the photo down shows more of its top.
    EXPECT_LT(Cells()[2].centerY, before);
}

TEST_F(CanvasToolTest, TheCellPopUpTurnsMirrorsAndDeletesAfterAsking)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    CollageImageGroupItem* cell = Cell(0);
    ASSERT_TRUE(cell && cell->GetEditWidget());
    CollageImageEditWidget& edit = *cell->GetEditWidget();
    const QSize photo = original.size();

    const int entries = core->GetHistoryCount();
    // Buttons are found by object name, and findChild returns null for an unknown one, so renaming
    // a button in the pop-up breaks this test.
    edit.findChild<QAbstractButton*>("rotateRightButton")->click();
    Settle();
    EXPECT_EQ(core->GetHistoryCount(), entries + 1);
    // A quarter turn exchanges width and height.
    EXPECT_EQ(ImageOf(core->GetShapeFrame(Cells()[0].GetId(), -1)).size(), photo.transposed());
    // The engine's earlier picture is untouched: undo shows the photo as it was.
    core->Undo();
    Settle();
    EXPECT_EQ(ImageOf(core->GetShapeFrame(Cells()[0].GetId(), -1)), original);

    edit.findChild<QAbstractButton*>("flipHorButton")->click();
    Settle();
    // The expected picture is mirrored left to right from the original, so this also fails if the
    // undone rotation had left a trace.
    EXPECT_EQ(ImageOf(core->GetShapeFrame(Cells()[0].GetId(), -1)), original.mirrored(true, false));

    for (QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Cancel}) {
        answer = reply;
        edit.findChild<QAbstractButton*>("buttonDeletePhoto")->click();
        Settle();
        EXPECT_TRUE(cell->GetImageHelper().HasImage()) << reply;
    }
    answer = QMessageBox::Yes;
    edit.findChild<QAbstractButton*>("buttonDeletePhoto")->click();
    Settle();
    // One question for each of the three delete clicks: No, Cancel and Yes. Turning and mirroring
    // ask nothing.
    EXPECT_EQ(questions, 3);
    // The engine gives version -1 for the shape once its photo is deleted.
    EXPECT_EQ(core->GetShapeFrameVersion(Cells()[0].GetId(), -1), -1);
    EXPECT_FALSE(cell->GetImageHelper().HasImage());
}

TEST_F(CanvasToolTest, DraggingAPhotoOntoAnotherCellSwapsThemInOneStep)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    Cell(1)->OpenFile(SKIMAGE_DATA_DIR "/coffee.png");
    Settle();
    const std::vector<TranscalableImageInfo> before = Cells();
    const int entries = core->GetHistoryCount();
    // What the drop on cell 1 does with the record of cell 0.
    QMetaObject::invokeMethod(Cell(1), "SwitchWithImage", Q_ARG(PictureCore::TranscalableImageInfo, before[0]));
    Settle();
    // Two shapes change but only one entry is added, so a single undo takes back the whole swap.
    EXPECT_EQ(core->GetHistoryCount(), entries + 1);
    const std::vector<TranscalableImageInfo> after = Cells();
    // The shapes keep their places in the engine's list and exchange cell indexes, so each photo
    // moves along with its shape.
    EXPECT_EQ(after[0].cellIndex, 1);
    EXPECT_EQ(after[1].cellIndex, 0);
}

// The cell watches the drags over its add button; every other event the button gets passes on
// untouched, without being read as a drag.
TEST_F(CanvasToolTest, TheAddButtonLightsUpForDragsOnly)
{
    Send(Layout({{0}, {1}}));
    QGraphicsProxyWidget* button = nullptr;
    QList<QGraphicsItem*> items = Cell(0)->childItems();
    // Searches level by level: children are added at the end of the list while items are taken
    // from the front, until the first embedded widget turns up.
    while (!items.isEmpty() && !button) {
        QGraphicsItem* item = items.takeFirst();
        button = dynamic_cast<QGraphicsProxyWidget*>(item);
        items += item->childItems();
    }
    ASSERT_TRUE(button && button->widget());
    const auto style = [button] {
        // An unset property reads as an empty string, so the check also holds before the first
        // drag.
        return button->widget()->property("styleTag").toString();
    };

    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(button, &hover);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    scene.sendEvent(button, &press);
    EXPECT_EQ(style(), "");
    // The drag events only point to this data, so it is declared before them and outlives them. It
    // stays empty: the highlight does not depend on what is dragged.
    QMimeData data;
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&data);
    scene.sendEvent(button, &enter);
    EXPECT_EQ(style(), "hover");
    QGraphicsSceneDragDropEvent leave(QEvent::GraphicsSceneDragLeave);
    leave.setMimeData(&data);
    scene.sendEvent(button, &leave);
    EXPECT_EQ(style(), "");
}

TEST_F(CanvasToolTest, ACellDestroyedWhileItsPopUpIsOpenTakesThePopUpWithIt)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    CollageImageGroupItem* cell = Cell(0);
    ASSERT_TRUE(cell);
    // QPointer turns null when the widget is destroyed, which makes its deletion visible without
    // touching freed memory.
    QPointer<CollageImageEditWidget> edit = cell->GetEditWidget();
    edit->show();
    Settle();
    // The canvas tool goes, with its items (the mode's cache is dropped).
    core->UnregisterDrawerEventHandler(tool.get());
    tool.reset();
    Settle();
    EXPECT_TRUE(edit.isNull());
    // Besides being tested below, the new tool gives TearDown something to unregister.
    tool = new DrawingToolCollage(view, core);
    core->RegisterDrawerEventHandler(tool.get());
    // The new tool finds the collage in the document.
    EXPECT_NE(tool->GetCollageItem(), nullptr);
    // No layout was sent to this tool, so the three items come from the shapes the engine holds.
    EXPECT_EQ(tool->GetImageItems().size(), 3u);
}

TEST_F(CanvasToolTest, RemovingARenderedCollageKeepsTheRenderedImage)
{
    Send(Layout({{0}, {1}, {2, 3}}));
    emit panel.applyCollage();
    Settle();
    EXPECT_EQ(core->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE), 0);
    const QImage rendered = ImageOf(core->GetCurrentImage());
    // The position is compared, not the number of entries, because stepping back in the history
    // could leave the number as it was.
    const int position = core->GetHistoryPosition();
    CollageInfo gone = Layout({{0}, {1}, {2, 3}});
    gone.SetVisible(false);
    // No collage shape is left at this point, so the request must not step back past the rendering
    // to the original photo.
    Send(gone);
    EXPECT_EQ(core->GetHistoryPosition(), position);
    EXPECT_EQ(ImageOf(core->GetCurrentImage()), rendered);
    EXPECT_EQ(ImageSize(), QSize(200, 200));
}

// A failure inside the tool's slot is reported on THROW and leaves the canvas usable: without
// the edition's settings the recent folder cannot be found while the document is made.
TEST_F(CanvasToolTest, AFailingEngineCallIsReportedAndTheToolGoesOn)
{
    // Created before the failing call, so that it is listening when the failure is reported.
    Zantro::Testing::FailureLog catcher;
    ApplicationServices services = ApplicationServices::Get();
    // Only this copy of the services loses the customization manager, and the copy is then
    // installed. TearDown clears the services, so later tests are unaffected.
    services.customization.reset();
    ApplicationServices::Set(services);
    Send(Layout({{0}, {1}, {2, 3}}));
    Settle();
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_GT(catcher.Count(), 0u);
    const std::string failure = catcher.Diagnostics().front();
    EXPECT_NE(failure.find("customization manager"), std::string::npos) << failure;

    CollageInfo gone = Layout({{0}, {1}, {2, 3}});
    gone.SetVisible(false);
    Send(gone);
    // The tool still handles the next request, and the photo is unchanged after the failed
    // attempt.
    EXPECT_EQ(ImageOf(core->GetCurrentImage()), original);
}

} // namespace Zantro::Varnel::VarnelCollage::Test

#include "CanvasToolTest.moc"
