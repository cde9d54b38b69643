// The border canvas tool on the real engine over python3-skimage's rocket photo: the preview, the
// shape it hands over, the burn-in as one history entry against ImageMagick, and a failing render.
#include "BorderToolTestSupport.h"

#include <VarnelBorder/BorderItem.h>
#include <VarnelBorder/DrawingTool/DrawingToolBorder.h>

#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/SettingsSave.h>
#include <TestSupport/WaitUntil.h>

#include <QColor>
#include <QProcess>

namespace Zantro::Varnel::VarnelBorder::Test {
namespace {

using Testing::WaitUntil;

class BorderToolTest : public BorderEngineTest
{
protected:
    void SetUp() override { Start(SKIMAGE_DATA_DIR "/rocket.jpg"); }
    void TearDown() override { Stop(); }

    void Start(const QString& path)
    {
        Open(path);
        tool = DrawingToolBorder::Create(view, core);
        border = static_cast<DrawingToolBorder*>(tool.get());
        core->RegisterDrawerEventHandler(border);
    }
    void Stop()
    {
        if (core && border)
            core->UnregisterDrawerEventHandler(border);
        border = nullptr;
        tool.reset();
    }
    int EngineBorders() const { return core->CountShapes(PictureCore::SHAPE_TYPE_BORDER); }
    // Commits a border and waits for the engine's event to show it.
    void Commit(const PictureCore::BorderInfo& info)
    {
        emit panel.setBorder(info, true);
        ASSERT_TRUE(WaitUntil([&] {
            const auto* shown = border->GetItem()
                                    ? static_cast<const PictureCore::BorderInfo*>(border->GetItem()->GetShapeInfo())
                                    : nullptr;
            return shown && shown->width == info.width && shown->name == info.name;
        }));
    }
    // Burns the committed border in and waits for the preview to go.
    void Apply()
    {
        emit panel.applyBorder();
        ASSERT_TRUE(WaitUntil([&] { return border->GetItem() == nullptr; }));
    }
    QString Save(const QString& name)
    {
        PictureCore::SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(dir.filePath(name).toStdString());
        settings.SetFileExt("png");
        EXPECT_EQ(core->GetIO().Save(settings), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
        return dir.filePath(name);
    }

    Panel panel;
    boost::intrusive_ptr<IDrawingTool> tool;
    DrawingToolBorder* border = nullptr;
};

TEST_F(BorderToolTest, APreviewLeavesTheEngineAloneAndACommitBecomesItsBorderShape)
{
    // Nothing shown, nothing in the engine: a border switched off changes nothing.
    PictureCore::BorderInfo off = Border("BorderSimple", 2, 0.3);
    off.SetEnabled(false);
    emit panel.setBorder(off, true);
    emit panel.setBorder(off, false);
    EXPECT_EQ(EngineBorders(), 0);
    EXPECT_EQ(border->GetItem(), nullptr);

    emit panel.setBorder(Border("BorderSimple", 2, 0.3), false);
    ASSERT_NE(border->GetItem(), nullptr);
    EXPECT_EQ(EngineBorders(), 0) << "a preview is not handed to the engine";
    // The item follows the image: 0.3 of the shorter side's tenth, rounded up, all round.
    EXPECT_EQ(border->GetItem()->boundingRect(), QRectF(-13, -13, size.width() + 26, size.height() + 26));

    const int entries = core->GetHistoryCount();
    Commit(Border("BorderSimple", 2, 0.5));
    EXPECT_EQ(EngineBorders(), 1);
    const PictureCore::ShapeInfo stored = core->FindShape(PictureCore::SHAPE_TYPE_BORDER);
    EXPECT_EQ(stored->GetToolId(), 24);
    // A second commit replaces the shape instead of adding one.
    Commit(Border("Polaroid", 4, 0.2, 0.2));
    EXPECT_EQ(EngineBorders(), 1);
    EXPECT_EQ(core->FindShape(PictureCore::SHAPE_TYPE_BORDER)->GetId(), stored->GetId());
    EXPECT_EQ(core->GetHistoryCount(), entries + 2);
    EXPECT_EQ(Photo().size(), size) << "nothing is burnt in before Apply";

    // Switched off while the engine holds a border: the engine's event removes the preview.
    off.name = "Polaroid";
    emit panel.setBorder(off, true);
    EXPECT_TRUE(WaitUntil([&] { return border->GetItem() == nullptr; }));
}

TEST_F(BorderToolTest, ShapesOfOtherToolsAndEventsWithoutABorderAreIgnored)
{
    // Apply, a save and the rendering flag do nothing while no border is shown.
    const int entries = core->GetHistoryCount();
    emit panel.applyBorder();
    emit panel.saveFileBefore();
    emit panel.renderingStarted(true);
    emit panel.renderingStarted(false);
    EXPECT_EQ(core->GetHistoryCount(), entries);

    Commit(Border("BorderSimple", 2, 0.5));
    const QRectF shown = border->GetItem()->boundingRect();
    PictureCore::BorderInfo foreign = Border("Rect", 6, 1.0);
    foreign.SetToolId(5);
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(PictureCore::ShapeInfo(foreign), handle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WaitUntil([&] { return core->CountShapes(PictureCore::SHAPE_TYPE_BORDER) == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(border->GetItem()->boundingRect(), shown);
}

TEST_F(BorderToolTest, ANewToolShowsTheBorderTheEngineAlreadyHolds)
{
    PictureCore::BorderInfo held = Border("Border2D", 0, 0.5);
    held.SetEnabled(false);
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(PictureCore::ShapeInfo(held), handle);
    Stop();
    tool = DrawingToolBorder::Create(view, core);
    border = static_cast<DrawingToolBorder*>(tool.get());
    core->RegisterDrawerEventHandler(border);
    EXPECT_NE(border->GetItem(), nullptr) << "created from the first border shape, switched off or not";
}

TEST_F(BorderToolTest, ApplyBurnsTheBorderInOnceAndUndoRestoresSizeAndPixels)
{
    const QImage photo = Photo();
    const int entries = core->GetHistoryCount();
    Commit(Border("BorderSimple", 2, 1.0, 0.0, 0xFF0000FF));
    Apply();
    EXPECT_EQ(core->GetHistoryCount(), entries + 2) << "the commit and the burn-in";
    EXPECT_EQ(EngineBorders(), 0) << "the rendered border ends its shape";
    const QImage framed = Photo();
    const int m = 43; // ceil(427 / 10)
    ASSERT_EQ(framed.size(), size + QSize(2 * m, 2 * m));
    EXPECT_EQ(framed.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(framed.pixel(m - 1, framed.height() / 2), qRgb(255, 0, 0));
    // Inside the hairline round the hole the photo is untouched.
    EXPECT_EQ(framed.copy(m + 1, m + 1, size.width() - 2, size.height() - 2),
              photo.copy(1, 1, size.width() - 2, size.height() - 2));

    // Nothing is shown any more: a save burns nothing in a second time.
    emit panel.saveFileBefore();
    emit panel.applyBorder();
    EXPECT_EQ(core->GetHistoryCount(), entries + 2);
    EXPECT_EQ(QImage(Save("once.png")).convertToFormat(QImage::Format_RGB32), framed);

    core->Undo();
    EXPECT_EQ(Photo().size(), size);
    EXPECT_EQ(Photo(), photo);
    EXPECT_TRUE(WaitUntil([&] { return border->GetItem() != nullptr; })) << "the border shape is back";
    core->Redo();
    EXPECT_EQ(Photo(), framed);
}

TEST_F(BorderToolTest, TheEventBeforeASaveBurnsTheShownBorderIn)
{
    Commit(Border("Polaroid", 4, 0.2, 0.2));
    emit panel.saveFileBefore();
    ASSERT_TRUE(WaitUntil([&] { return border->GetItem() == nullptr; }));
    const QImage first = QImage(Save("first.png")).convertToFormat(QImage::Format_RGB32);
    emit panel.saveFileBefore();
    const QImage second = QImage(Save("second.png")).convertToFormat(QImage::Format_RGB32);
    // 9 a side, and the bottom 427 x 0.2 deeper.
    EXPECT_EQ(first.size(), size + QSize(18, 18 + 85));
    EXPECT_EQ(second, first);
}

// The plain frame against ImageMagick's -border, the instant photo with its -splice: the same
// pixels everywhere but on the photo's outermost ring, where the hairline pen blends in.
TEST_F(BorderToolTest, ABurntFrameEqualsImageMagicksBorderAndSplice)
{
    const QString in = dir.filePath("in.png");
    const QImage photo = Photo();
    ASSERT_TRUE(photo.save(in));
    const struct
    {
        PictureCore::BorderInfo info;
        QStringList options;
    } cases[] = {
        {Border("BorderSimple", 2, 1.0, 0.0, 0xFF336699), {"-bordercolor", "#996633", "-border", "43x43"}},
        {Border("Polaroid", 4, 0.4, 0.2, 0xFFF0F0F0),
         {"-bordercolor", "#F0F0F0", "-border", "18x18", "-gravity", "south", "-background", "#F0F0F0", "-splice",
          "0x85"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info.name);
        const int position = core->GetHistoryPosition();
        Commit(c.info);
        Apply();
        const QImage got = Photo();
        const QString out = dir.filePath("magick.png");
        ASSERT_EQ(QProcess::execute("convert", QStringList{in} + c.options + QStringList{out}), 0);
        const QImage expected = QImage(out).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(got.size(), expected.size());
        const int m = c.info.renderingType == 2 ? 43 : 18;
        int outside = 0;
        int ringWorst = 0;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const bool ring = (x == m || x == m + size.width() - 1 || y == m || y == m + size.height() - 1) &&
                                  x >= m && y >= m && x < m + size.width() && y < m + size.height();
                const int worst = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                if (ring)
                    ringWorst = std::max(ringWorst, worst);
                else if (worst != 0)
                    ++outside;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_LE(ringWorst, 32);
        while (core->GetHistoryPosition() > position)
            core->Undo();
        EXPECT_EQ(Photo(), photo);
    }
}

// A picture so wide that its border would pass the largest side: the render throws, the engine
// keeps the image, the shape and the preview, and nothing leaves the slot.
class BorderToolLimitTest : public BorderToolTest
{
protected:
    void SetUp() override {}
};

TEST_F(BorderToolLimitTest, ARenderPastTheLargestSideLeavesImageAndPreviewAsTheyWere)
{
    const struct
    {
        int width;
        bool fits;
    } cases[] = {{32759, true}, {32760, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QImage wide(c.width, 40, QImage::Format_RGB32);
        wide.fill(QColor(20, 120, 200));
        const QString path = dir.filePath(QStringLiteral("wide%1.png").arg(c.width));
        ASSERT_TRUE(wide.save(path));
        Start(path);
        // 40 / 10 = 4 pixels a side.
        Commit(Border("BorderSimple", 2, 1.0));
        const int entries = core->GetHistoryCount();
        EXPECT_NO_THROW(emit panel.applyBorder());
        if (c.fits) {
            EXPECT_TRUE(WaitUntil([&] { return border->GetItem() == nullptr; }));
            EXPECT_EQ(Photo().size(), QSize(32767, 48));
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(core->GetHistoryCount(), entries);
            EXPECT_EQ(Photo().size(), QSize(c.width, 40));
            EXPECT_EQ(EngineBorders(), 1);
            EXPECT_NE(border->GetItem(), nullptr);
        }
        Stop();
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBorder::Test
