/*
 * Tests a workspace scene through a real controller that has opened a small PNG. The fixture
 * writes the picture to a temporary folder, creates the controller and takes the scene from it;
 * the tests then add small graphics items that play one role each, and look at copied text, listed
 * shapes, grabbed view pixels or rendered frames. Rendering is checked both by single pixels and
 * byte for byte against a plain QPainter copy of the same scene. Whenever a picture or selection
 * is loaded, UpdateCanvas has to follow before the scene is examined.
 */
#include "WorkspaceTestSupport.h"

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/ISelectable.h>
#include <VarnelUtil/DrawingTools/ITransBoundable.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceScene.h>

#include <ConfIface/PixFmt.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/ShapeInfo.h>
#include <PictureUtilInt/SerializerString.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMimeData>
#include <QPainter>

#include <set>

namespace Zantro::Varnel {
namespace {

// Serves both as the registered kind of TestShape and as the section name in clipboard text, so
// the paste tests must use the same string for items and for hand-written JSON.
const std::string KIND = "SceneTestShape";

// A shape kind of the engine with one field of its own.
class TestShape : public PictureCore::ShapeInfoBase
{
public:
    int GetType() const override { return PictureCore::SHAPE_TYPE_GENERIC; }
    // The copy constructor carries the label along with the base fields, so a new field needs no
    // change here, only in Serialize and Deserialize.
    std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<TestShape>(*this); }
    std::string GetClassId() const override { return KIND; }
    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        ShapeInfoBase::Serialize(node);
        node->Set("label", label);
    }
    // Mirrors Serialize: base fields first, then the label, with an empty string as the fallback.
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
    // Borrows a TestShape to write the fields, whatever class id the item claims. The id is 7 for
    // each item, so two copied items carry the same id and the paste test can tell whether ids are
    // renewed.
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
        // A QGraphicsRectItem adds half its pen width to its bounding rectangle. Without a pen the
        // item covers exactly the given bound, and with no brush either it paints nothing.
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
    // QGraphicsScene offers drags only to items that accept drops, so without this flag the
    // handlers below would not be called.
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
    // Accepting the move matters as much as accepting the enter: the scene hands the later drop to
    // the item that took the drag.
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override { event->accept(); }
    void dropEvent(QGraphicsSceneDragDropEvent* event) override
    {
        ++drops;
        event->accept();
    }
};

// An item that notes the picture it was painted into.
class DeviceSpy : public QGraphicsRectItem
{
public:
    DeviceSpy() : QGraphicsRectItem(0, 0, 1, 1) { setPen(Qt::NoPen); }
    // Draws nothing, so the spy leaves the picture unchanged. The cast gives null when the painter
    // works on something other than a QImage, and the last noted address then stays.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (const auto* image = dynamic_cast<const QImage*>(painter->device()))
            bits = image->constBits();
    }
    // An address for comparison only; it does not keep the picture's memory alive.
    const uchar* bits = nullptr;
};

// A picture of every colour, with alpha falling from 255 to the right when given.
QImage Gradient(QImage::Format format, int width, int height)
{
    QImage image(width, height, format);
    // At width 100 the last column, x = 99, gets red 99 * 255 / 100 = 252 and alpha 255 - 99 * 200
    // / 100 = 57, so alpha never reaches zero. A format without alpha, such as RGB32, drops that
    // value and stays opaque.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 255 / width, y * 255 / height, (x + y) % 256, 255 - x * 200 / width));
    return image;
}

// The frame as the scene made one by copying: a transparent picture with the scene painted
// over it, taken as a frame without alpha when every pixel is opaque.
boost::intrusive_ptr<Proc::IDataVideo> CopiedRender(QGraphicsScene& scene, const QRectF& source)
{
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so it must be cleared before the scene is painted
    // over it.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read and the format is changed.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The empty target rectangle means the whole image, which has the size of the source, so a
        // source of whole-number size is painted one to one.
        scene.render(&painter, QRectF(), source, Qt::KeepAspectRatio);
    }
    bool opaque = true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque = opaque && qAlpha(image.pixel(x, y)) == 255;
    // Only the format label changes, not the bytes. That is valid because both formats use 32 bits
    // per pixel and each alpha byte is already 255.
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return Util::ImageUtils::ImageToFrame(image);
}

// Joins the first plane's rows, taking GetWidth() bytes from the start of each. Going row by row
// keeps padding between rows out of the comparison, since two equal pictures may differ there.
QByteArray Rows(const Proc::IDataVideo& frame)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    QByteArray rows;
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
        rows.append(reinterpret_cast<const char*>(plane.GetOffsetPtr(0, y)), int(plane.GetWidth()));
    return rows;
}

class WorkspaceSceneTest : public Testing::WorkspaceTest
{
protected:
    WorkspaceSceneTest()
    {
        // The fixture is built anew for each test, but a static local is initialised once per
        // process, so the kind is registered a single time.
        static const bool registered = [] {
            PictureCore::ShapeInfo::RegisterKind(KIND, [] { return std::make_unique<TestShape>(); });
            return true;
        }();
        (void)registered;
        // A plain grey picture of 100 x 80.
        QImage image(100, 80, QImage::Format_RGB32);
        image.fill(qRgb(128, 128, 128));
        const QString path = Folder() + "/grey.png";
        // EXPECT is used here because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(image.save(path));
        controller = WorkspaceController::Create(*provider, ioPath(path.toStdString()), "");
        scene = dynamic_cast<WorkspaceScene*>(controller->GetScene());
        EXPECT_NE(scene, nullptr);
        scene->UpdateCanvas();
    }

    // Opens the picture in place of the grey one.
    void Open(const QImage& image)
    {
        // PNG is lossless and keeps alpha, so the opened picture has the pixels of the given
        // image.
        const QString path = Folder() + "/photo.png";
        ASSERT_TRUE(image.save(path));
        controller = WorkspaceController::Create(*provider, ioPath(path.toStdString()), "");
        // The scene pointer came from the previous controller, so it has to be fetched again
        // whenever the controller is replaced. Items for a test are therefore added after Open,
        // not before.
        scene = dynamic_cast<WorkspaceScene*>(controller->GetScene());
        ASSERT_NE(scene, nullptr);
        scene->UpdateCanvas();
    }

    // Returns the text carried by the copy signal, or an empty string when the signal is not
    // emitted. The lambda has no receiver object, so it runs directly within the emit and the text
    // is there when the slot returns.
    std::string Copy()
    {
        std::string copied;
        const QMetaObject::Connection connection = QObject::connect(
            scene, &WorkspaceScene::copySceneItemsStarted, [&copied](const std::string& text) { copied = text; });
        scene->onCopySelectedSceneItemsToClipboard();
        // The lambda refers to a local variable, so the connection must not outlive this call.
        QObject::disconnect(connection);
        return copied;
    }
    std::vector<PictureCore::ShapeInfo> Shapes() const { return controller->GetVarnelDrawer()->ListShapes(100); }

    // Declaration order matters: the provider is given a pointer to the statistics, and the
    // controller is created from the provider. Members are destroyed in reverse, so the controller
    // reference goes first and the statistics last.
    Testing::RecordingStatistics statistics;
    std::unique_ptr<WorkspaceControllerProvider> provider =
        std::make_unique<WorkspaceControllerProvider>(false, &statistics, false);
    std::shared_ptr<IWorkspaceController> controller;
    // A plain pointer without ownership, valid for the controller it was taken from.
    WorkspaceScene* scene = nullptr;
};

TEST_F(WorkspaceSceneTest, CopyGivesOneSectionPerClassTopmostFirst)
{
    EXPECT_TRUE(Copy().empty());

    // Heights mix the classes: A holds z 2 and 4, B holds z 1, and the unselected A item at z 3
    // lies between two selected ones. The expected A section is therefore a-high, a-low, with
    // nothing in between.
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
        // A null collection ends the loop at once, so a missing section shows up as an empty list
        // in the comparison.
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

    // Two items pasted twice give four shapes. The second paste of the same text shows that ids
    // are not reused between pastes either.
    scene->onPasteSelectedSceneItemsFromClipboard(text, QPointF(0.25, 0.75));
    scene->onPasteSelectedSceneItemsFromClipboard(text, QPointF(0.25, 0.75));
    const std::vector<PictureCore::ShapeInfo> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    // A set drops duplicates, so a size of 4 at the end proves that the four ids differ. Id 7,
    // written by SelectableItem, must not come back.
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
    // The cases go from the outside in: no JSON, a root that is not an object, a section that is
    // not a list, entries and shapes of the wrong type, an unknown class id, text cut off before
    // its closing brackets, and a kind that is not registered here.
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
    // One scene serves the whole list, so a shape added by one case would also fail the cases
    // after it; the first text printed is the one to look at.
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
    // The scene rectangle is as large as the viewport, 300 x 300 without frame or scroll bars, so
    // one scene unit is one pixel and nothing scrolls.
    view.setSceneRect(-100, -110, 300, 300);
    const auto pixel = [&view](int x, int y) {
        return view.viewport()->grab().toImage().pixel(x, y);
    };
    // Scene (0, 0) sits at viewport (100, 110).
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));
    // Viewport (150, 150) is scene (50, 40), the middle of the picture, while (5, 5) is scene
    // (-95, -105), well outside it.
    EXPECT_EQ(pixel(150, 150), qRgb(128, 128, 128));

    auto* beyond = new BeyondItem(QRectF(-20, -20, 140, 120), QColor(0, 255, 0));
    // With neither pen nor brush the item paints nothing itself, so green can only come from its
    // pad colour.
    beyond->setBrush(Qt::NoBrush);
    scene->addItem(beyond);
    EXPECT_EQ(scene->GetImageSceneRect(), QRectF(-20, -20, 140, 120));
    // Viewport (90, 150) is scene (-10, 40), inside the band that runs from x = -20 to 0. Viewport
    // (70, 150) is scene (-30, 40), beyond the band, and keeps the background colour.
    EXPECT_EQ(pixel(90, 150), qRgb(0, 255, 0));
    EXPECT_EQ(pixel(70, 150), qRgb(255, 0, 0));

    scene->onSceneBgModeChanged(FullViewBackground);
    scene->update();
    // In this mode the background replaces the pad colour, so the same band pixel turns from green
    // to red.
    EXPECT_EQ(pixel(90, 150), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(5, 5), qRgb(255, 0, 0));
}

TEST_F(WorkspaceSceneTest, TopItemModeFramesTheTopItemAsIfAtTheOrigin)
{
    auto* top = new QGraphicsRectItem(0, 0, 30, 20);
    top->setPos(50, 50);
    top->setZValue(10);
    scene->addItem(top);
    // The item spans (50, 50) to about (80, 70), inside the picture, so it does not enlarge the
    // rectangle.
    EXPECT_EQ(scene->GetImageSceneRect(), QRectF(0, 0, 100, 80));
    scene->onSceneBgModeChanged(TopItemBackground);
    // boundingRect is in the item's own coordinates, so the position (50, 50) plays no part. It
    // also includes half the default pen on each side.
    EXPECT_EQ(scene->GetImageSceneRect(), top->boundingRect());
}

TEST_F(WorkspaceSceneTest, RenderHasNoBorderAndIsTransparentWhereNothingPaints)
{
    scene->addItem(new BeyondItem(QRectF(-10, 0, 120, 80), QColor(0, 255, 0)));
    const boost::intrusive_ptr<Proc::IDataVideo> frame = scene->Render({});
    ASSERT_TRUE(frame);
    const QImage image = controller->GetImageUtils().FrameToImage(frame);
    ASSERT_EQ(image.size(), QSize(120, 80));
    // The frame starts at scene x = -10, so pixel 3 is scene x = -7, where nothing paints. It must
    // be transparent, not green: the pad colour belongs to the view and not to the render.
    EXPECT_EQ(qAlpha(image.pixel(3, 40)), 0);
    EXPECT_EQ(image.pixel(60, 40), qRgb(128, 128, 128));
    // Where the dashed border would run along the scene rectangle.
    EXPECT_EQ(image.pixel(10, 40), qRgb(128, 128, 128));

    // The sizes show the order of the margins: left, right, top, bottom. Width is 120 - 5 - 5 =
    // 110 and height is 80 - 10 - 10 = 60.
    const boost::intrusive_ptr<Proc::IDataVideo> cut = scene->Render({5, 5, 10, 10});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetFrameInfo().width, 110u);
    EXPECT_EQ(cut->GetFrameInfo().height, 60u);
    // Left and right margins of 60 use up the full width of 120, and an empty area gives a null
    // frame.
    EXPECT_FALSE(scene->Render({60, 60, 0, 0}));
}

TEST_F(WorkspaceSceneTest, AnOpaqueRenderHasNoAlphaChannel)
{
    const boost::intrusive_ptr<Proc::IDataVideo> opaque = scene->Render({});
    ASSERT_TRUE(opaque);
    EXPECT_FALSE(controller->GetImageUtils().FrameToImage(opaque).hasAlphaChannel());
    // The item widens the frame by 10 on each side of the picture without painting there, so the
    // same scene now needs alpha.
    scene->addItem(new BeyondItem(QRectF(-10, 0, 120, 80), QColor(0, 255, 0)));
    const boost::intrusive_ptr<Proc::IDataVideo> beyond = scene->Render({});
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(controller->GetImageUtils().FrameToImage(beyond).hasAlphaChannel());
}

TEST_F(WorkspaceSceneTest, RenderGivesTheBytesOfAPaintedCopy)
{
    struct Case
    {
        const char* name;
        QImage::Format photo;
        bool items;
        QRectF beyond;
        QBrush band;
        PictureCore::IDrawable::Margins margins;
        PixFmt format;
    };
    // The format column follows from opacity: BGRA where some pixel stays see-through, RGB24
    // otherwise. The two band cases differ only in the brush, since a white fill makes the band
    // opaque. A translucent layer over an opaque photo still gives an opaque result.
    const Case cases[] = {
        {"plain photo", QImage::Format_RGB32, false, {}, Qt::NoBrush, {}, PIX_FMT_RGB24},
        {"photo, text and a translucent layer", QImage::Format_RGB32, true, {}, Qt::NoBrush, {}, PIX_FMT_RGB24},
        {"cut by margins", QImage::Format_RGB32, true, {}, Qt::NoBrush, {3, 5, 7, 2}, PIX_FMT_RGB24},
        {"transparent band beyond", QImage::Format_RGB32, true, QRectF(-6, -4, 110, 90), Qt::NoBrush, {}, PIX_FMT_BGRA},
        {"opaque band beyond", QImage::Format_RGB32, true, QRectF(-6, -4, 110, 90), Qt::white, {}, PIX_FMT_RGB24},
        {"photo with alpha", QImage::Format_ARGB32, true, {}, Qt::NoBrush, {}, PIX_FMT_BGRA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the picture again for each case gives it a scene without the items of the case
        // before.
        Open(Gradient(c.photo, 100, 80));
        QRectF whole(0, 0, 100, 80);
        if (c.items) {
            // The fractional position and the rotation force antialiased edges, where a difference
            // in render hints or blending would show in the bytes.
            auto* text = scene->addSimpleText(QStringLiteral("Solvari 1:1"), QFont(QStringLiteral("Sans"), 14));
            text->setBrush(QColor(250, 240, 10));
            text->setPos(8.5, 20.25);
            text->setRotation(9);
            scene->addRect(QRectF(30, 10, 50, 50), Qt::NoPen, QColor(0, 0, 255, 100));
            scene->addPixmap(QPixmap::fromImage(Gradient(QImage::Format_ARGB32, 40, 30)))->setPos(55, 45);
        }
        if (!c.beyond.isNull()) {
            auto* beyond = new BeyondItem(c.beyond, QColor(0, 255, 0));
            beyond->setBrush(c.band);
            // Puts the band under the text, rectangle and pixmap, which keep z 0, so a filled
            // brush cannot cover them.
            beyond->setZValue(-1);
            scene->addItem(beyond);
            whole = whole.united(c.beyond);
        }
        const boost::intrusive_ptr<Proc::IDataVideo> frame = scene->Render(c.margins);
        ASSERT_TRUE(frame);
        // The format is checked against the table as well as against the copy, so both sides
        // agreeing on a wrong format still fails.
        EXPECT_EQ(frame->GetPixFmt(), c.format);
        // For margins {3, 5, 7, 2} the source is x 3, y 7, width 100 - 3 - 5 = 92 and height 80 -
        // 7 - 2 = 71. Converting to double before negating avoids wrap-around should the margin
        // type be unsigned.
        const QRectF source =
            whole.adjusted(c.margins.left, c.margins.top, -double(c.margins.right), -double(c.margins.bottom));
        const boost::intrusive_ptr<Proc::IDataVideo> copied = CopiedRender(*scene, source);
        ASSERT_TRUE(copied);
        EXPECT_EQ(frame->GetPixFmt(), copied->GetPixFmt());
        EXPECT_EQ(frame->GetFrameInfo(), copied->GetFrameInfo());
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
        EXPECT_TRUE(Rows(*frame) == Rows(*copied));
    }
}

TEST_F(WorkspaceSceneTest, ATransparentRenderIsPaintedIntoTheFrameItReturns)
{
    Open(Gradient(QImage::Format_ARGB32, 100, 80));
    // The spy sits at the origin, inside the rendered area, so it is painted along with the
    // picture.
    auto* spy = new DeviceSpy;
    scene->addItem(spy);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = scene->Render({});
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    // Equal addresses mean the painter wrote straight into the frame's memory, with no copy in
    // between. The frame is still held here, so its memory cannot have been reused.
    EXPECT_EQ(spy->bits, frame->GetConstPlane(0).GetData());
}

TEST_F(WorkspaceSceneTest, ARenderWithASelectionHasNoShading)
{
    // Selected: the left half of the picture; the canvas shades the rest.
    QImage mask(100, 80, QImage::Format_Grayscale8);
    // Grayscale8 has one byte per pixel, so x indexes the scan line directly.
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
    // One point lies in the selected half and one in the other. Both must keep the plain grey of
    // 128, as shading would alter the second.
    for (const QPoint at : {QPoint(20, 40), QPoint(80, 40)})
        EXPECT_EQ(image.pixel(at), qRgb(128, 128, 128)) << at.x();
}

TEST_F(WorkspaceSceneTest, DropOverAnAcceptingItemGoesToTheItem)
{
    auto* cell = new DropItem(QRectF(10, 10, 30, 30));
    scene->addItem(cell);
    QMimeData data;
    data.setText("anything");
    // The events follow the order of a real drag, because the scene picks the receiving item
    // during the move and only then delivers the drop. The point (20, 20) lies inside the cell,
    // which spans 10 to 40 both ways.
    for (const QEvent::Type type :
         {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent event(type);
        event.setScenePos(QPointF(20, 20));
        // The event keeps only a pointer, so the data is declared outside the loop and outlives
        // the three events.
        event.setMimeData(&data);
        event.setPossibleActions(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(scene, &event);
    }
    EXPECT_EQ(cell->drops, 1);
}

} // namespace
} // namespace Zantro::Varnel
