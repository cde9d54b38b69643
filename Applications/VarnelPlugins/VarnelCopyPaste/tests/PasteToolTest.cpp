/*
 * Runs the paste tool against the engine. A test adds a picture to the engine as a pixmap shape,
 * the tool answers with a scene item, and the test then applies, cancels, cuts or restyles that
 * item and compares the photo, the menu or the item with what it expects. Engine events reach the
 * tool with a delay, so the tests poll with WaitUntil, and loops wait for the old item to go
 * before they paste again. The last test stands apart and checks what the plug-in enters in the
 * paint tool tables.
 */
#include "CopyPasteTestSupport.h"

#include <VarnelCopyPaste/DrawingTools/DrawingToolPaste.h>
#include <VarnelCopyPaste/PhotoPlugin.h>
#include <VarnelCopyPaste/SceneItems/PixmapGroupItem.h>

#include <VarnelUtil/DrawingTools/ISceneItem.h>

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/PixmapInfo.h>
#include <TestSupport/WaitUntil.h>

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelCopyPaste::Test {

using Testing::WaitUntil;

namespace {

// The workspace while it renders the canvas into an image.
class Renderer : public QObject
{
    Q_OBJECT

public:
    // Registers the signal under the connector's id, so the shadow test can announce a rendering
    // without holding any link to the items that react to it.
    Renderer()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::RENDERING_STARTED, this,
                                                &Renderer::renderingStarted);
    }

signals:
    void renderingStarted(bool started);
};

// The paste tool over the engine, with a picture added as a pixmap shape of the tool.
class PasteToolTest : public CopyToolTest
{
public:
    // The base set-up runs first because the tool is built on its view and core. The member paste
    // only borrows the object that tool owns, and the static_cast relies on Create making exactly
    // that class.
    void SetUp() override
    {
        CopyToolTest::SetUp();
        tool = DrawingToolPaste::Create(view, core);
        paste = static_cast<DrawingToolPaste*>(tool.get());
        core->RegisterDrawerEventHandler(paste);
        tool->setActive(true);
    }
    void TearDown() override
    {
        // The engine was given a bare pointer to the tool, so it has to drop it before the base
        // class takes the set-up apart.
        core->UnregisterDrawerEventHandler(paste);
        CopyToolTest::TearDown();
    }

    // A picture of distinct stripes, so any shift or resampling shows.
    static QImage Picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        // Each channel wraps at 256: pixel (40, 10) gets red 280 & 0xFF = 24, green 110 and blue
        // 50. Alpha stays at 255, so nothing of the photo shows through and the pasted area can be
        // compared exactly.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgba(x * 7 & 0xFF, y * 11 & 0xFF, (x + y) & 0xFF, 255));
        return image;
    }

    // Adds the picture to the engine and waits until the tool has a current item. An item left
    // from an earlier paste would end the wait at once and be returned instead, so it must be gone
    // before the call. The result is null when no item came or it has another type.
    PixmapGroupItem* Paste(const QImage& image)
    {
        PictureCore::PixmapInfo info(PictureCore::IToolsId::COPY_PASTE);
        // The position is a fraction of the photo and places the picture's centre: half of 600
        // less half of 60 gives the left edge 270 that the key test looks at.
        info.MoveTo(0.5, 0.5);
        core->ApplyShape(PictureCore::ShapeInfo(info), Util::ImageUtils::ImageToFrame(image));
        EXPECT_TRUE(WaitUntil([this] { return paste->GetCurrentItem() != nullptr; }));
        return dynamic_cast<PixmapGroupItem*>(paste->GetCurrentItem());
    }
    // Asks the engine, not the tool: the shape can be gone while the tool still has its current
    // item, so loops wait for that item separately.
    bool ShapeLeft() const { return !core->FindShape(PictureCore::SHAPE_TYPE_PIXMAP).GetImpl(); }

    DrawingToolPaste* paste = nullptr;
    Renderer renderer;
};

} // namespace

TEST_F(PasteToolTest, KeysEndAPendingPasteAndAreLeftAloneWithoutOne)
{
    const QImage photo = Photo();
    const struct
    {
        int key;
        bool applies;
    } cases[] = {{Qt::Key_Escape, false},
                 {Qt::Key_Backspace, false},
                 {Qt::Key_Delete, false},
                 {Qt::Key_Return, true},
                 {Qt::Key_Enter, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // With nothing to apply or cancel the tool must report the key as not handled, so that it
        // stays free for other uses.
        EXPECT_FALSE(Key(c.key)) << "no paste pending";
        PixmapGroupItem* item = Paste(Picture(60, 40));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(Key(c.key));
        ASSERT_TRUE(WaitUntil([this] { return ShapeLeft(); })) << "the shape ends either way";
        const QImage after = Photo();
        if (c.applies) {
            // Centred on the 600 x 400 photo, at scale 1.
            EXPECT_EQ(after.copy(270, 180, 60, 40), Picture(60, 40));
            EXPECT_EQ(after.copy(0, 0, 600, 180), photo.copy(0, 0, 600, 180));
            core->Undo();
            EXPECT_EQ(Photo(), photo) << "undo restores the photo byte for byte";
            // and brings the pending paste back.
            ASSERT_TRUE(WaitUntil([this] { return !ShapeLeft() && paste->GetCurrentItem(); }));
            // The undo has revived the paste, so it is cancelled here; otherwise the next key
            // would start with a paste already pending.
            paste->OnCancelPaste();
            ASSERT_TRUE(WaitUntil([this] { return ShapeLeft(); }));
        } else {
            EXPECT_EQ(after, photo);
            EXPECT_FALSE(item->isVisible());
        }
        // Paste() takes any current item for the new one, so the next round may start only after
        // this one has gone.
        WaitUntil([this] { return paste->GetCurrentItem() == nullptr; });
    }
}

TEST_F(PasteToolTest, ABigPictureShrinksToFitButNotBelowTheFloor)
{
    const struct
    {
        // The photo is 600 x 400, so 1200 x 800 fits at 0.5 or less. The strip would need 600 /
        // 100000 = 0.006, which lies under the floor, so exactly 0.05 is expected.
        QSize size;
        double minScale, maxScale;
    } cases[] = {{{60, 40}, 1.0, 1.0}, {{1200, 800}, 0.05, 0.5}, {{100000, 20}, 0.05, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        PixmapGroupItem* item = Paste(Picture(c.size.width(), c.size.height()));
        ASSERT_NE(item, nullptr);
        const auto* info = static_cast<const PictureCore::PixmapInfo*>(item->GetShapeInfo());
        // The item's commits come back as shape events: the item and the engine then agree.
        ASSERT_TRUE(WaitUntil([&] {
            const PictureCore::ShapeInfo stored = core->GetShape(info->GetId(), -1);
            // Equal scales alone are not enough: before the shrinking both sides could still agree
            // on 1.0. The last condition holds the wait until the scale is on the expected side of
            // 1.
            return stored.GetImpl() && stored->As<PictureCore::PixmapInfo>()->scale == info->scale &&
                   (info->scale.x < 1.0) == (c.maxScale < 1.0);
        }));
        EXPECT_GE(info->scale.x, c.minScale - 1e-9);
        EXPECT_LE(info->scale.x, c.maxScale + 1e-9);
        EXPECT_DOUBLE_EQ(info->scale.x, info->scale.y);
        paste->OnCancelPaste();
        WaitUntil([this] { return paste->GetCurrentItem() == nullptr; });
    }
}

TEST_F(PasteToolTest, CutCopiesThePlainPictureBeforeClosingAndCloseRunsOnce)
{
    PixmapGroupItem* item = Paste(Picture(30, 20));
    ASSERT_NE(item, nullptr);
    int closed = 0;
    // Connected before the cut, so that the closing caused by the cut itself is the one that gets
    // counted.
    QObject::connect(item, &PixmapGroupItem::itemClosed, [&closed] { ++closed; });
    emit menu.action(MenuActionCut);
    ASSERT_EQ(menu.frames.size(), 1u);
    EXPECT_EQ(Argb(menu.frames.front()), Picture(30, 20));
    EXPECT_FALSE(item->isVisible());
    // The close button after a close: nothing more reaches the engine or the tool.
    item->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(WaitUntil([this] { return ShapeLeft(); }));
}

TEST_F(PasteToolTest, TheShadowOffsetHasAFloorAndIgnoresTheZoomWhileTheCanvasRenders)
{
    PixmapGroupItem* item = Paste(Picture(400, 200));
    ASSERT_NE(item, nullptr);
    // The fallback (-1, -1) equals none of the expected offsets, so a missing shadow fails the
    // comparison instead of passing unnoticed.
    const auto offset = [item]() -> QPointF {
        // The shadow sits on the picture's own group, inside the outlined item.
        for (QGraphicsItem* child : item->childItems())
            for (QGraphicsItem* inner : child->childItems())
                if (auto* shadow = dynamic_cast<QGraphicsDropShadowEffect*>(inner->graphicsEffect()))
                    return shadow->offset();
        return {-1, -1};
    };
    PictureCore::PixmapInfo info = *item->GetShapeInfo()->As<PictureCore::PixmapInfo>();
    info.rendering.shadowEnabled = true;
    info.rendering.shadowDirectionX = PictureCore::PixmapInfoDetails::RenderingType::SHADOW_FORWARD;
    info.rendering.shadowDirectionY = PictureCore::PixmapInfoDetails::RenderingType::SHADOW_BACKWARD;
    // The shorter side is 200, so 5 % gives 10 at zoom 1 and 30 at zoom 3. At zoom 0.1 it would be
    // 1, and the floor lifts it to 5. Forward gives a positive offset, backward a negative one.
    const struct
    {
        double zoom;
        QPointF shown;
    } cases[] = {{1.0, {10, -10}}, {0.1, {5, -5}}, {3.0, {30, -30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        // The view is zoomed before the info is set, so the shadow is set up with the new zoom
        // already in place.
        view.setTransform(QTransform::fromScale(c.zoom, c.zoom));
        item->SetShapeInfo(info);
        // 5 % of the shorter side on the screen, never under 5 pixels.
        EXPECT_EQ(offset(), c.shown);
        emit renderer.renderingStarted(true);
        EXPECT_EQ(offset(), QPointF(10, -10)) << "the rendered image does not depend on the zoom";
        // Ends the rendering state, or the next zoom would be checked against the fixed offset for
        // rendered images.
        emit renderer.renderingStarted(false);
    }
    paste->OnCancelPaste();
}

} // namespace Zantro::Varnel::VarnelCopyPaste::Test

namespace Zantro::Varnel::VarnelCopyPaste::Test {

// The registry's tables, as the paint tool reads them.
struct Registry : IPaintToolsRegistrator
{
    using IPaintToolsRegistrator::s_cachedPaintModes;
    using IPaintToolsRegistrator::s_paintModes;
};

TEST(CopyPasteRegistration, TheFourModesCarryTheToolIdAndOnlyThePasteModeIsCached)
{
    CreatePhotoPlugin({}, {});
    const auto plugin = CreatePhotoPlugin({}, {});
    // This is the third creation, and the tables are read only after it, so the expectations also
    // have to hold when plug-ins are made repeatedly.
    EXPECT_NE(plugin, CreatePhotoPlugin({}, {})) << "each call gives a new plug-in";
    const struct
    {
        const std::string* id;
        bool cached;
    } modes[] = {{&PaintTools::AREA_SELECTION_RECTANGLE, false},
                 {&PaintTools::AREA_SELECTION_LASSO, false},
                 {&PaintTools::AREA_SELECTION_POLYGON, false},
                 {&PaintTools::PASTE_IMAGE, true}};
    for (const auto& m : modes) {
        SCOPED_TRACE(*m.id);
        const auto it = Registry::s_paintModes.find(*m.id);
        // Has to be an ASSERT: the lines below dereference the iterator, which must not happen at
        // the end of the table.
        ASSERT_NE(it, Registry::s_paintModes.end());
        EXPECT_EQ(it->second.toolId, PictureCore::IToolsId::COPY_PASTE);
        EXPECT_TRUE(it->second.drawingToolFactory);
        // Checked in both directions: the paste mode must be in the cached table, and the three
        // selection modes must be absent from it.
        EXPECT_EQ(Registry::s_cachedPaintModes.count(*m.id), m.cached ? 1u : 0u);
    }
}

} // namespace Zantro::Varnel::VarnelCopyPaste::Test

#include "PasteToolTest.moc"
