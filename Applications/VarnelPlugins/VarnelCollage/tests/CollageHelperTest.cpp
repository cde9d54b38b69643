/*
 * Checks the geometry of a collage and how it is painted. A helper turns a grid, a spacing and a
 * rounding into a frame, cell rectangles and cell outlines, and a painter draws the frame from
 * that helper. The geometry is compared with hand-worked values, with ImageMagick's drawing and
 * with rules that must hold for random grids. The painter is checked through a paint engine that
 * records what it is given, and through the pixels of a small image.
 */
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/Helpers/CollagePainter.h>

#include <PictureCore/CollageInfo.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

using PictureCore::CollageInfo;
using Grid = PictureCore::CollageInfoDetails::CollageGridInfo;

// With the default spacing and rounding of 0 the cells fill the frame and have square corners, so
// a test names only what it is about.
CollageInfo Collage(const Grid& grid, double spacing = 0, double rounding = 0)
{
    CollageInfo info(25);
    info.grid = grid;
    info.spacing = spacing;
    info.rounding = rounding;
    return info;
}

// Every grid position of the rectangle a cell's first and last index span.
std::vector<int> Span(int cols, int first, int last)
{
    // With 6 columns, first 2 and last 15, the rows run from 0 to 2 and the columns from 2 to 3,
    // giving 2, 3, 8, 9, 14, 15. The last index must not lie in a column left of the first, or the
    // inner loop adds nothing.
    std::vector<int> cell;
    for (int r = first / cols; r <= last / cols; ++r)
        for (int c = first % cols; c <= last % cols; ++c)
            cell.push_back(r * cols + c);
    return cell;
}

} // namespace

TEST(CollageHelperTest, LaysOutTheCells)
{
    // Cell size for the 2 x 3 case. Spacing 0.1 of the short side 200, divided by 10, is 2. The
    // width loses 4 to the border and 4 to two gaps, the height 4 to the border and 2 to one gap,
    // leaving 97.33 and 97.
    const double cw = (300 - 4 - 4) / 3.0, ch = (200 - 4 - 2) / 2.0;
    const struct
    {
        const char* name;
        CollageInfo info;
        QRectF frame;
        double spacing;
        // A joined cell also takes in the gaps it covers: the 2 x 2 block of the second case is 2
        // * cw + 2 wide and starts at cw + 4, which is border, first column and gap.
        std::vector<QRectF> cells;
    } cases[] = {
        {"1 x 1 at spacing 0", Collage({1, 1, 100, {{0}}}), {0, 0, 100, 100}, 0, {{0, 0, 100, 100}}},
        {"2 x 3 at spacing 0.1",
         Collage({2, 3, 100, {{0}, {1, 2, 4, 5}, {3}}}, 0.1),
         {0, 0, 300, 200},
         2,
         {{2, 2, cw, ch}, {cw + 4, 2, 2 * cw + 2, 2 * ch + 2}, {2, ch + 4, cw, ch}}},
        // 0.3 x 100 / 10 is a hair above 3 in floating point; it must not become 4.
        {"a product just above a whole number",
         Collage({1, 1, 100, {{0}}}, 0.3),
         {0, 0, 100, 100},
         3,
         {{3, 3, 94, 94}}},
        {"spacing clamped to 1", Collage({1, 1, 100, {{0}}}, 7.0), {0, 0, 100, 100}, 10, {{10, 10, 80, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollageHelper helper(c.info);
        EXPECT_EQ(helper.GetRect(), c.frame);
        EXPECT_DOUBLE_EQ(helper.GetSpacing(), c.spacing);
        // Fatal, since the loop below indexes both lists together.
        ASSERT_EQ(helper.GetCellRects().size(), c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const QRectF& got = helper.GetCellRects()[i];
            // The tolerance is for thirds such as 292 / 3, which floating point cannot hold
            // exactly.
            EXPECT_NEAR(got.left(), c.cells[i].left(), 1e-9) << i;
            EXPECT_NEAR(got.top(), c.cells[i].top(), 1e-9) << i;
            EXPECT_NEAR(got.width(), c.cells[i].width(), 1e-9) << i;
            EXPECT_NEAR(got.height(), c.cells[i].height(), 1e-9) << i;
        }
        EXPECT_EQ(helper.GetCellPaths().size(), c.cells.size());
    }
}

TEST(CollageHelperTest, RebuildsOnlyWhatChanged)
{
    CollageHelper helper(Collage({2, 2, 100, {{0}, {1}, {2, 3}}}, 0.2));
    // Both are copies. References would follow the helper's later changes and the comparisons
    // below would prove nothing.
    const std::vector<QRectF> cells = helper.GetCellRects();
    const QPainterPath square = helper.GetCellPaths()[0];

    // The frame is 200 x 200, so spacing 0.2 gives exactly 4 units. Spacing 0.200009 would give
    // 4.00018 and round up to 5, so equal cells in that case show that the small change did not
    // lead to a new layout. Rounding alters the outlines but leaves the rectangles alone.
    const struct
    {
        const char* name;
        double spacing, rounding;
        std::uint32_t color;
        bool sameCells, sameOutline;
    } cases[] = {
        {"colour only", 0.2, 0, 0xFF0000FF, true, true},
        {"spacing within 1e-5", 0.200009, 0, 0xFFFFFFFF, true, true},
        {"rounding only", 0.2, 1.0, 0xFFFFFFFF, true, false},
        {"spacing", 0.5, 0, 0xFFFFFFFF, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollageInfo info = Collage({2, 2, 100, {{0}, {1}, {2, 3}}}, c.spacing, c.rounding);
        info.backgroundColor = c.color;
        helper.SetCollageInfo(info);
        EXPECT_EQ(helper.GetCellRects() == cells, c.sameCells);
        EXPECT_EQ(helper.GetCellPaths()[0] == square, c.sameOutline);
        // The colour has to arrive even when the geometry is kept.
        EXPECT_EQ(helper.GetInfo()->backgroundColor, c.color);
        // Back to the starting state, so that each case is measured against the same cells and
        // outline and not against the previous case.
        helper.SetCollageInfo(Collage({2, 2, 100, {{0}, {1}, {2, 3}}}, 0.2));
    }
}

TEST(CollageHelperTest, RoundingOneGivesSemicircularEnds)
{
    // One cell joined from two positions, with no spacing, fills the whole frame. The radius is
    // half the shorter side times the rounding: 100 * 0.5 * 1.0 = 50.
    CollageHelper helper(Collage({1, 2, 100, {{0, 1}}}, 0, 1.0));
    const QPainterPath& outline = helper.GetCellPaths().at(0);
    // 200 x 100: the ends are half circles of radius 50.
    EXPECT_TRUE(outline.contains(QPointF(50, 50)));
    // At half height the end reaches almost to the left edge, while the same distance from the
    // corner is already cut away.
    EXPECT_TRUE(outline.contains(QPointF(3, 50)));
    EXPECT_FALSE(outline.contains(QPointF(3, 3)));
    // At 45 degrees the arc passes through about (14.64, 14.64). Two units further out on both
    // axes must be outside and two units further in must be inside, which pins the radius from
    // both sides.
    EXPECT_FALSE(outline.contains(QPointF(50 - 50 * std::cos(M_PI / 4) - 2, 50 - 50 * std::sin(M_PI / 4) - 2)));
    EXPECT_TRUE(outline.contains(QPointF(50 - 50 * std::cos(M_PI / 4) + 2, 50 - 50 * std::sin(M_PI / 4) + 2)));
}

// The rounded outlines beside ImageMagick's rounded rectangles of the same cells, as masks.
TEST(CollageHelperTest, RoundedOutlinesMatchImageMagick)
{
    // Removed with its contents when the test ends. Each rounding overwrites the same picture in
    // it.
    QTemporaryDir dir;
    for (const double rounding : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(rounding);
        CollageHelper helper(Collage({2, 3, 100, {{0}, {1, 2}, {3}, {4}, {5}}}, 0.2, rounding));
        // One pixel for each unit of the 300 x 200 frame, so the two masks can be compared pixel
        // by pixel without scaling.
        QImage ours(300, 200, QImage::Format_Grayscale8);
        ours.fill(Qt::black);
        QPainter painter(&ours);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPainterPath& outline : helper.GetCellPaths())
            painter.fillPath(outline, Qt::white);
        // Drawing has to be finished before the image is read below.
        painter.end();

        QStringList arguments{"-size", "300x200", "xc:black", "-fill", "white"};
        for (const QRectF& cell : helper.GetCellRects()) {
            // The same rule the helper's outlines are expected to follow. Spacing 0.2 is 4 units
            // here, so the cells are 94 high and that is their shorter side: rounding 0.3 gives a
            // radius of 14.1 and rounding 1 gives 47.
            const double radius = std::min(cell.width(), cell.height()) * rounding * 0.5;
            // ImageMagick's corners run from pixel centre to pixel centre; it draws no rounded
            // rectangle of radius 0.
            const QString corners =
                QString("%1,%2 %3,%4").arg(cell.left()).arg(cell.top()).arg(cell.right() - 1).arg(cell.bottom() - 1);
            arguments << "-draw"
                      << (radius > 0 ? QString("roundrectangle %1 %2,%2").arg(corners).arg(radius)
                                     : QString("rectangle %1").arg(corners));
        }
        const QString oracle = dir.filePath("oracle.png");
        arguments << "-colorspace"
                  << "Gray" << oracle;
        // Runs the external "convert" program. If it cannot be started the result is not 0 and the
        // test fails rather than being skipped.
        ASSERT_EQ(QProcess::execute("convert", arguments), 0);
        const QImage theirs = QImage(oracle).convertToFormat(QImage::Format_Grayscale8);
        // The loops below read both images at the same coordinates.
        ASSERT_EQ(theirs.size(), ours.size());
        // At rounding 0 the cells cover roughly 53,700 pixels, so the limit below allows a little
        // over 1,000 to differ.
        int differing = 0, white = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                // Antialiased edge pixels are grey. Cutting at half brightness counts each of them
                // as either inside or outside.
                const bool a = qGray(ours.pixel(x, y)) > 127, b = qGray(theirs.pixel(x, y)) > 127;
                differing += a != b ? 1 : 0;
                white += a ? 1 : 0;
            }
        }
        // Only edge pixels may differ: under 2 % of the cells' area.
        EXPECT_LT(differing, white / 50) << differing << " of " << white;
    }
}

TEST(CollageHelperTest, MalformedGridsAreRefused)
{
    CollageHelper helper(Collage({1, 1, 100, {{0}}}));
    // In order: no rows, a cell without positions, indices that descend, and index 4 in a 2 x 2
    // grid whose last position is 3.
    const Grid grids[] = {{0, 2, 100, {{0}}}, {2, 2, 100, {{0}, {}}}, {2, 2, 100, {{3, 1}}}, {2, 2, 100, {{4}}}};
    for (const Grid& grid : grids)
        EXPECT_THROW(helper.SetCollageInfo(Collage(grid)), std::invalid_argument);
    // The frame of the first, valid collage is still there after four refusals.
    EXPECT_EQ(helper.GetRect(), QRectF(0, 0, 100, 100));
}

TEST(CollageHelperTest, RandomGridsKeepCellsInsideWithExactGaps)
{
    // A fixed seed, so that a failing round comes up again on the next run.
    std::mt19937 random(25);
    for (int round = 0; round < 200; ++round) {
        const int rows = std::uniform_int_distribution<int>(1, 6)(random);
        const int cols = std::uniform_int_distribution<int>(1, 6)(random);
        const int unit = std::uniform_int_distribution<int>(20, 600)(random);
        const double spacing = std::uniform_real_distribution<double>(0, 1)(random);
        const double rounding = std::uniform_real_distribution<double>(0, 1)(random);
        // The whole grid cut into cells of one grid position, then two neighbours joined.
        Grid grid{rows, cols, unit, {}};
        // Cell i holds grid position i, so until something is erased an index into the list is
        // also a grid position.
        for (int i = 0; i < rows * cols; ++i)
            grid.Cells.push_back({i});
        // Joining needs a neighbour to the right, which a single column does not have.
        if (cols > 1) {
            const int r = std::uniform_int_distribution<int>(0, rows - 1)(random);
            // Takes out the first two cells of row r, and the joined cell goes to the end of the
            // list. With 4 columns and r = 1, positions 4 and 5 are erased and {4, 5} is added.
            grid.Cells.erase(grid.Cells.begin() + r * cols, grid.Cells.begin() + r * cols + 2);
            grid.Cells.push_back(Span(cols, r * cols, r * cols + 1));
        }
        SCOPED_TRACE(testing::Message() << rows << " x " << cols << " unit " << unit << " spacing " << spacing);
        CollageHelper helper(Collage(grid, spacing, rounding));
        const QRectF frame = helper.GetRect();
        const double sp = helper.GetSpacing();
        // Spacing is a tenth of the short side times the setting, rounded up to a whole unit: 0.26
        // of 200 is 5.2 and becomes 6. The small deduction keeps a product a hair above a whole
        // number from going up one more.
        EXPECT_EQ(sp, std::ceil(spacing * std::min(frame.width(), frame.height()) / 10.0 - 1e-9));
        const auto& cells = helper.GetCellRects();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QRectF& cell = cells[i];
            // The border around the cells is at least as wide as the gaps between them.
            EXPECT_GE(cell.left(), sp - 1e-6);
            EXPECT_GE(cell.top(), sp - 1e-6);
            EXPECT_LE(cell.right(), frame.width() - sp + 1e-6);
            EXPECT_LE(cell.bottom(), frame.height() - sp + 1e-6);
            // The rectangle is widened slightly because curve arithmetic may put an outline a
            // rounding error outside its cell.
            EXPECT_TRUE(cell.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(helper.GetCellPaths()[i].boundingRect()));
            for (std::size_t j = 0; j < cells.size(); ++j) {
                if (i == j)
                    continue;
                const QRectF& other = cells[j];
                // True when the two cells share some height. Cells that merely touch within the
                // tolerance do not count.
                const bool rowsOverlap = cell.top() < other.bottom() - 1e-6 && other.top() < cell.bottom() - 1e-6;
                const bool colsOverlap = cell.left() < other.right() - 1e-6 && other.left() < cell.right() - 1e-6;
                EXPECT_FALSE(rowsOverlap && colsOverlap) << i << " overlaps " << j;
                // A neighbour beside or below is exactly one spacing away.
                if (rowsOverlap && other.left() >= cell.right() - 1e-6 && other.left() - cell.right() < sp + 1) {
                    // The limit of sp + 1 picks out direct neighbours. In a 6 x 6 grid of unit 20
                    // at spacing 1 the gap is 12 and a cell is 6 wide, so the column after the
                    // next starts 30 away, well past 13.
                    EXPECT_NEAR(other.left() - cell.right(), sp, 1e-6) << i << " to " << j;
                }
                if (colsOverlap && other.top() >= cell.bottom() - 1e-6 && other.top() - cell.bottom() < sp + 1) {
                    EXPECT_NEAR(other.top() - cell.bottom(), sp, 1e-6) << i << " to " << j;
                }
            }
        }
    }
}

// The painter on the canvas at 37 % zoom: the frame starts and ends on whole viewport pixels
// and is drawn with the identity transform.
class RecordingEngine : public QPaintEngine
{
public:
    // Declaring all features keeps QPainter from emulating any of them, so a path arrives as it
    // was drawn, with its transform passed separately as state.
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Taken over only when flagged as changed. The last one stays in force for the draws that
        // follow.
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }
    // Keeps the latest path together with the transform valid at that moment, since the current
    // transform may change again before the test looks.
    void drawPath(const QPainterPath& path) override
    {
        drawn = path;
        drawTransform = transform;
    }
    // Pixmaps and polygons are dropped, so only a frame drawn as a path is seen by the test.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

    QTransform transform;
    QTransform drawTransform;
    QPainterPath drawn;
};

// A paint device without pixels: it gives QPainter the recording engine and answers the questions
// about size and resolution that painting depends on.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this metric multiplied by its own fixed factor, so this again says a
            // ratio of 1.
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 32;
        }
    }
    // Mutable because paintEngine is const but has to return a pointer through which the engine
    // can be changed.
    mutable RecordingEngine engine;
};

TEST(CollagePainterTest, OnTheCanvasTheFrameSnapsToWholePixels)
{
    // The frame is 999 x 666 units. At 37 % that is 369.63 x 246.42 pixels, so without snapping
    // its edges could not all fall on whole pixels.
    CollageHelper helper(Collage({2, 3, 333, {{0}, {1}, {2}, {3, 4}, {5}}}, 0.3, 0.5));
    QGraphicsScene scene(helper.GetRect());
    QGraphicsView view(&scene);
    view.resize(500, 400);
    view.setTransform(QTransform::fromScale(0.37, 0.37).translate(13.3, 7.7));
    const struct
    {
        const char* name;
        bool rendering;
    } cases[] = {{"on the canvas", false}, {"rendering for output", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollagePainter painter(&view, &helper);
        painter.SetRenderingStarted(c.rendering);
        RecordingDevice device;
        QPainter onDevice(&device);
        // A transform that is not the identity, so the two modes can be told apart: output must
        // keep it, while the canvas must set it aside.
        const QTransform caller = QTransform::fromScale(2, 2);
        onDevice.setTransform(caller);
        painter.Paint(&onDevice);
        onDevice.end();
        const QRectF drawn = device.engine.drawn.boundingRect();
        if (c.rendering) {
            // For output the path stays in scene units, unsnapped, and the caller's transform does
            // the scaling.
            EXPECT_EQ(drawn, helper.GetRect());
            EXPECT_EQ(device.engine.drawTransform, caller);
            continue;
        }
        // Under the identity transform the path's coordinates are device pixels, which is what
        // makes the whole-number check below meaningful.
        EXPECT_TRUE(device.engine.drawTransform.isIdentity());
        for (const double edge : {drawn.left(), drawn.top(), drawn.right(), drawn.bottom()})
            EXPECT_NEAR(edge, std::round(edge), 1e-6) << edge;
        // The snapped corners must be the same pixels the view itself maps the frame's corners to.
        EXPECT_EQ(drawn.topLeft().toPoint(), view.mapFromScene(helper.GetRect().topLeft()));
        EXPECT_EQ(drawn.bottomRight().toPoint(), view.mapFromScene(helper.GetRect().bottomRight()));
    }
}

TEST(CollagePainterTest, APreviewCutsTheCellsOutOfTheFrame)
{
    const struct
    {
        const char* name;
        double spacing;
        // 0 means that no red may appear. -1 only marks the case whose count is worked out below.
        int framePixels;
    } cases[] = {{"no spacing: nothing of the frame shows", 0, 0}, {"spacing: border and gaps show", 0.5, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CollageInfo info = Collage({2, 2, 50, {{0}, {1}, {2}, {3}}}, c.spacing);
        // Red is in the lowest byte here. Read as a QRgb the same number would be blue, which is
        // also the backdrop, and no red would be counted.
        info.backgroundColor = 0xFF0000FF; // red
        CollageHelper helper(info);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter onImage(&image);
        // No view is passed, so there is no canvas to snap to and the frame goes straight onto the
        // image.
        CollagePainter(nullptr, &helper).Paint(&onImage);
        onImage.end();
        int red = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                red += qRed(image.pixel(x, y)) > 128 ? 1 : 0;
        // With spacing, the first cell runs from 5 to 47.5 and covers 42 whole pixels each way.
        // The expected count is 10000 - 4 * 1764 = 2944, and the margin of 50 is for the blended
        // edges.
        if (c.framePixels == 0) {
            EXPECT_EQ(red, 0);
        } else {
            // Spacing 0.5 of 100 / 10 is 5 pixels: the border and the cross of gaps around
            // four cells of 42.5 pixels, whose half-covered edge pixels blend towards red.
            EXPECT_NEAR(red, 100 * 100 - 4 * 42 * 42, 50);
            // (25, 25) is inside the first cell, where the blue backdrop must show through
            // untouched.
            EXPECT_EQ(qBlue(image.pixel(25, 25)), 255);
        }
    }
}

} // namespace Zantro::Varnel::VarnelCollage::Test
