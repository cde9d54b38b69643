#include "WorkspaceTestSupport.h"

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/ISelectable.h>
#include <VarnelUtil/DrawingTools/ITransBoundable.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceScene.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/ShapeInfo.h>
#include <PictureUtilInt/SerializerString.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>

#include <set>

namespace Zantro::Varnel {
namespace {

const std::string KIND = "SceneTestShape";

// A shape kind of the engine with one field of its own.
class TestShape : public PictureCore::ShapeInfoBase
{
public:
    int GetType() const override { return PictureCore::SHAPE_TYPE_GENERIC; }
    std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<TestShape>(*this); }
    std::string GetClassId() const override { return KIND; }
    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        ShapeInfoBase::Serialize(node);
        node->Set("label", label);
    }
    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override
    {
        ShapeInfoBase::Deserialize(node);
        label = node->Get("label", std::string());
    }
    std::string label;
};

// A selectable scene item of some class that writes its label.
class SelectableItem : public QGraphicsRectItem, public ISelectable
{
public:
    SelectableItem(std::string classId, std::string label, bool selected, double z)
        : QGraphicsRectItem(0, 0, 10, 10), classId(std::move(classId)), label(std::move(label)), selected(selected)
    {
        setZValue(z);
    }
    bool IsSelected() const override { return selected; }
    std::string GetClassId() const override { return classId; }
    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        TestShape shape;
        shape.label = label;
        shape.SetId(7);
        shape.Serialize(node);
    }
    void Deserialize(const PictureUtil::ConstSerializerPtr&) override {}

    std::string classId;
    std::string label;
    bool selected;
};

// An item reaching beyond the image, padded in its colour.
class BeyondItem : public QGraphicsRectItem, public ITransBoundable
{
public:
    BeyondItem(const QRectF& bound, QColor pad) : QGraphicsRectItem(bound), bound(bound), pad(std::move(pad))
    {
        setPen(Qt::NoPen);
    }
    QColor GetPadColor() const override { return pad; }
    bool IsInside() const override { return false; }
    bool HasRegion() const override { return true; }
    QRegion GetRegion() const override { return QRegion(bound.toRect()); }
    QRectF GetTransBoundRect() const override { return bound; }
    QRectF bound;
    QColor pad;
};

// A scene item that takes drops itself (as a collage cell does).
class DropItem : public QGraphicsRectItem, public ISceneItem, public IGraphicsItem
{
public:
    explicit DropItem(const QRectF& rect) : QGraphicsRectItem(rect) { setAcceptDrops(true); }
    ISceneItem* GetGroupItem() override { return nullptr; }
    const ISceneItem* GetGroupItem() const override { return nullptr; }
    IGraphicsItem* ToGraphicsItem() override { return this; }
    const IGraphicsItem* ToGraphicsItem() const override { return this; }
    IShapeItem* ToShapeItem() override { return nullptr; }
    const IShapeItem* ToShapeItem() const override { return nullptr; }
    IShapeGroup* ToShapeGroup() override { return nullptr; }
    const IShapeGroup* ToShapeGroup() const override { return nullptr; }
    IPositionable* ToPositionable() override { return nullptr; }
    const IPositionable* ToPositionable() const override { return nullptr; }
    IAdjustableGeometry* ToAdjustableGeometry() override { return nullptr; }
    const IAdjustableGeometry* ToAdjustableGeometry() const override { return nullptr; }
    QGraphicsItem* GetGraphics() override { return this; }
    const QGraphicsItem* GetGraphics() const override { return this; }

    int drops = 0;

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override { event->accept(); }
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override { event->accept(); }
    void dropEvent(QGraphicsSceneDragDropEvent* event) override
    {
        ++drops;
        event->accept();
    }
};

class WorkspaceSceneTest : public Testing::WorkspaceTest
{
protected:
    WorkspaceSceneTest()
    {
        static const bool registered = [] {
            PictureCore::ShapeInfo::RegisterKind(KIND, [] { return std::make_unique<TestShape>(); });
            return true;
        }();
        (void)registered;
        // A plain grey picture of 100 x 80.
        QImage image(100, 80, QImage::Format_RGB32);
        image.fill(qRgb(128, 128, 128));
        const QString path = Folder() + "/grey.png";
        EXPECT_TRUE(image.save(path));
        controller = WorkspaceController::Create(*provider, ioPath(path.toStdString()), "");
        scene = dynamic_cast<WorkspaceScene*>(controller->GetScene());
        EXPECT_NE(scene, nullptr);
        scene->UpdateCanvas();
    }

    std::string Copy()
    {
        std::string copied;
        const QMetaObject::Connection connection = QObject::connect(
            scene, &WorkspaceScene::copySceneItemsStarted, [&copied](const std::string& text) { copied = text; });
        scene->onCopySelectedSceneItemsToClipboard();
        QObject::disconnect(connection);
        return copied;
    }
    std::vector<PictureCore::ShapeInfo> Shapes() const { return controller->GetVarnelDrawer()->ListShapes(100); }

    Testing::RecordingStatistics statistics;
    std::unique_ptr<WorkspaceControllerProvider> provider =
        std::make_unique<WorkspaceControllerProvider>(false, &statistics, false);
    std::shared_ptr<IWorkspaceController> controller;
    WorkspaceScene* scene = nullptr;
};

TEST_F(WorkspaceSceneTest, CopyGivesOneSectionPerClassTopmostFirst)
{
    EXPECT_TRUE(Copy().empty());

    scene->addItem(new SelectableItem("B", "b-low", true, 1));
    scene->addItem(new SelectableItem("A", "a-low", true, 2));
    scene->addItem(new SelectableItem("A", "a-unselected", false, 3));
    scene->addItem(new SelectableItem("A", "a-high", true, 4));
    const std::string text = Copy();
    ASSERT_FALSE(text.empty());
    EXPECT_LT(text.find("\"A\""), text.find("\"B\""));

    const PictureUtil::ConstSerializerPtr root = PictureUtil::SerializerString::Create(text);
    const auto labels = [&root](const std::string& section) {
        std::vector<std::string> found;
        const auto entries = root->GetCollection(section);
        for (std::size_t i = 0; entries && i < entries->GetCount(); ++i)
            found.push_back(entries->GetItem(i)->GetChild("shape")->Get("label", std::string()));
        return found;
    };
    EXPECT_EQ(labels("A"), (std::vector<std::string>{"a-high", "a-low"}));
    EXPECT_EQ(labels("B"), std::vector<std::string>{"b-low"});
}

TEST_F(WorkspaceSceneTest, PastedShapesAreNewAndPlacedEachTime)
{
    scene->addItem(new SelectableItem(KIND, "one", true, 1));
    scene->addItem(new SelectableItem(KIND, "two", true, 2));
    const std::string text = Copy();

    scene->onPasteSelectedSceneItemsFromClipboard(text, QPointF(0.25, 0.75));
    scene->onPasteSelectedSceneItemsFromClipboard(text, QPointF(0.25, 0.75));
    const std::vector<PictureCore::ShapeInfo> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    std::set<int> ids;
    for (const PictureCore::ShapeInfo& shape : shapes) {
        ids.insert(shape->GetId());
        EXPECT_DOUBLE_EQ(shape->GetPosition().x, 0.25);
        EXPECT_DOUBLE_EQ(shape->GetPosition().y, 0.75);
        EXPECT_NE(shape->GetId(), 7);
    }
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(WorkspaceSceneTest, MalformedPastedTextAddsNothing)
{
    const std::string cases[] = {
        "",
        "not json at all",
        "[1, 2, 3]",
        "{\"" + KIND + "\": 5}",
        "{\"" + KIND + "\": [1, \"x\"]}",
        "{\"" + KIND + "\": [{\"shape\": 3}]}",
        "{\"" + KIND + "\": [{\"shape\": {\"classId\": \"nope\"}}]}",
        "{\"" + KIND + "\": [{\"shape\": {\"id\": \"many\"}}",
        "{\"OtherKind\": [{\"shape\": {}}]}",
    };
    for (const std::string& text : cases) {
        scene->onPasteSelectedSceneItemsFromClipboard(text, QPointF(0.5, 0.5));
        EXPECT_TRUE(Shapes().empty()) << text;
    }
}

TEST_F(WorkspaceSceneTest, BackgroundAroundTheImageAndThePadBand)
{
    scene->SetBackgroundColor(QColor(255, 0, 0));
    QGraphicsView view(scene);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(300, 300);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.show();
    view.setSceneRect(-100, -110, 300, 300);
    const auto pixel = [&view](int x, int y) {
        return view.viewport()->grab().toImage().pixel(x, y);
    };
    // Scene (0, 0) sits at viewport (100, 110).
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(150, 150), qRgb(128, 128, 128));

    auto* beyond = new BeyondItem(QRectF(-20, -20, 140, 120), QColor(0, 255, 0));
    beyond->setBrush(Qt::NoBrush);
    scene->addItem(beyond);
    EXPECT_EQ(scene->GetImageSceneRect(), QRectF(-20, -20, 140, 120));
    EXPECT_EQ(pixel(90, 150), qRgb(0, 255, 0));
    EXPECT_EQ(pixel(70, 150), qRgb(255, 0, 0));

    scene->onSceneBgModeChanged(FullViewBackground);
    scene->update();
    EXPECT_EQ(pixel(90, 150), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));
}

TEST_F(WorkspaceSceneTest, TopItemModeFramesTheTopItemAsIfAtTheOrigin)
{
    auto* top = new QGraphicsRectItem(0, 0, 30, 20);
    top->setPos(50, 50);
    top->setZValue(10);
    scene->addItem(top);
    EXPECT_EQ(scene->GetImageSceneRect(), QRectF(0, 0, 100, 80));
    scene->onSceneBgModeChanged(TopItemBackground);
    EXPECT_EQ(scene->GetImageSceneRect(), top->boundingRect());
}

TEST_F(WorkspaceSceneTest, RenderHasNoBorderAndIsTransparentWhereNothingPaints)
{
    scene->addItem(new BeyondItem(QRectF(-10, 0, 120, 80), QColor(0, 255, 0)));
    const boost::intrusive_ptr<Proc::IDataVideo> frame = scene->Render({});
    ASSERT_TRUE(frame);
    const QImage image = controller->GetImageUtils().FrameToImage(frame);
    ASSERT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(qAlpha(image.pixel(3, 40)), 0);
    EXPECT_EQ(image.pixel(60, 40), qRgb(128, 128, 128));
    // Where the dashed border would run along the scene rectangle.
    EXPECT_EQ(image.pixel(10, 40), qRgb(128, 128, 128));

    const boost::intrusive_ptr<Proc::IDataVideo> cut = scene->Render({5, 5, 10, 10});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetFrameInfo().width, 110u);
    EXPECT_EQ(cut->GetFrameInfo().height, 60u);
    EXPECT_FALSE(scene->Render({60, 60, 0, 0}));
}

TEST_F(WorkspaceSceneTest, AnOpaqueRenderHasNoAlphaChannel)
{
    const boost::intrusive_ptr<Proc::IDataVideo> opaque = scene->Render({});
    ASSERT_TRUE(opaque);
    EXPECT_FALSE(controller->GetImageUtils().FrameToImage(opaque).hasAlphaChannel());
    scene->addItem(new BeyondItem(QRectF(-10, 0, 120, 80), QColor(0, 255, 0)));
    const boost::intrusive_ptr<Proc::IDataVideo> beyond = scene->Render({});
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(controller->GetImageUtils().FrameToImage(beyond).hasAlphaChannel());
}

TEST_F(WorkspaceSceneTest, ARenderWithASelectionHasNoShading)
{
    // Selected: the left half of the picture; the canvas shades the rest.
    QImage mask(100, 80, QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.scanLine(y)[x] = x < 50 ? 255 : 0;
    const QString path = Folder() + "/mask.png";
    ASSERT_TRUE(mask.save(path));
    controller->GetIOEngine().LoadSelection(ioPath(path.toStdString()));
    scene->UpdateCanvas();

    const boost::intrusive_ptr<Proc::IDataVideo> frame = scene->Render({});
    ASSERT_TRUE(frame);
    const QImage image = controller->GetImageUtils().FrameToImage(frame);
    ASSERT_EQ(image.size(), QSize(100, 80));
    for (const QPoint at : {QPoint(20, 40), QPoint(80, 40)})
        EXPECT_EQ(image.pixel(at), qRgb(128, 128, 128)) << at.x();
}

TEST_F(WorkspaceSceneTest, DropOverAnAcceptingItemGoesToTheItem)
{
    auto* cell = new DropItem(QRectF(10, 10, 30, 30));
    scene->addItem(cell);
    QMimeData data;
    data.setText("anything");
    for (const QEvent::Type type :
         {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent event(type);
        event.setScenePos(QPointF(20, 20));
        event.setMimeData(&data);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(scene, &event);
    }
    EXPECT_EQ(cell->drops, 1);
}

} // namespace
} // namespace Zantro::Varnel
