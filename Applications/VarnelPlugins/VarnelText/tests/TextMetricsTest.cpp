/*
 * Checks how text layouts are measured and how a font size is found for a given box. The fixture
 * holds one two-line record, and BoxOf builds boxes from real layouts of it, so the expected sizes
 * follow from the same TextItem::Layout the program uses. The tests then ask a TextMetrics built
 * on that record for diagonals and sizes, before and after calibration and after edits to the
 * record.
 */
#include "TextTestFonts.h"

#include <VarnelText/TextItem.h>
#include <VarnelText/TextMetrics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zantro::PictureCore;
using namespace Zantro::Varnel::VarnelText;
using namespace Zantro::Varnel::VarnelText::Test;

namespace {

class TextMetricsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestFonts();
        record.rendering.text = "Fit me\nin a box";
        record.rendering.fontFamily = FAMILY.toStdString();
        record.rendering.fontSize = 30;
    }
    // The box whose diagonal is that of the layout at `size`, shrunk by `less`.
    QSizeF BoxOf(int size, double less = 0.0)
    {
        // Scaling both sides keeps the proportions. A 30 x 40 layout has diagonal 50, so less = 1
        // gives scale 0.98 and a box of 29.4 x 39.2 with diagonal 49.
        TextRendering r = record.rendering;
        r.fontSize = size;
        const QSizeF s = TextItem::Layout(r).rect.size();
        const double scale = (std::hypot(s.width(), s.height()) - less) / std::hypot(s.width(), s.height());
        return s * scale;
    }

    TextInfo record{9};
};

TEST_F(TextMetricsTest, FontSizeForSizeFindsTheLargestSizeThatFits)
{
    TextMetrics metrics(record);
    // Until calibration the range is wide open, from 0 to the largest double.
    EXPECT_EQ(metrics.minDiagonal(), 0.0);
    EXPECT_EQ(metrics.maxDiagonal(), std::numeric_limits<double>::max());
    metrics.Recalibrate();
    EXPECT_NEAR(metrics.minDiagonal(), metrics.DiagonalForSize(10), 0);
    EXPECT_GT(metrics.maxDiagonal(), 100 * metrics.minDiagonal());

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        QSizeF box;
        int expected;
    };
    // Boxes outside the calibrated range give its end sizes, 10 and 9999. Boxes without a finite
    // diagonal give 30, the font size the record already has.
    const std::vector<Case> cases = {
        {"exactly size 24", BoxOf(24), 24},
        {"just below size 24", BoxOf(24, 1e-6), 23},
        {"exactly size 13 (built at 14)", BoxOf(13), 13},
        {"exactly size 500", BoxOf(500), 500},
        {"just below size 500", BoxOf(500, 1e-6), 499},
        {"smaller than size 10", QSizeF(1, 1), 10},
        {"larger than size 9999", QSizeF(1e7, 1e7), 9999},
        {"infinite", QSizeF(inf, 10), 30},
        {"not a number", QSizeF(nan, nan), 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(metrics.FontSizeForSize(c.box), c.expected) << c.name;
}

TEST_F(TextMetricsTest, TheDiagonalCacheFollowsSizeRelevantChangesOnly)
{
    // The record is edited after construction and the results must follow, so metrics has to read
    // the fixture's record and not a private copy.
    TextMetrics metrics(record);
    const double before = metrics.DiagonalForSize(40);
    // A colour or the font size alone keeps the cached layouts.
    record.rendering.textColor = 0x12345678;
    record.rendering.fontSize = 77;
    EXPECT_EQ(metrics.DiagonalForSize(40), before);
    // A longer text changes them.
    record.rendering.text += " and more";
    EXPECT_GT(metrics.DiagonalForSize(40), before);
    record.rendering.text = "Fit me\nin a box";
    EXPECT_EQ(metrics.DiagonalForSize(40), before);
}

TEST_F(TextMetricsTest, FittingWithoutCalibrationCalibratesFirst)
{
    TextMetrics metrics(record);
    // Recalibrate is not called here. The lower bound starts at 0, so a positive one afterwards
    // shows that the fit set it.
    EXPECT_EQ(metrics.FontSizeForSize(BoxOf(24)), 24);
    EXPECT_GT(metrics.minDiagonal(), 0.0);
}

TEST(TextMeasureTest, MeasuringWritesTheLayoutSize)
{
    RegisterTestFonts();
    TextRendering r;
    r.text = "abc";
    r.fontFamily = FAMILY.toStdString();
    TextItem::MeasureNaturalSize(r);
    const QRectF rect = TextItem::Layout(r).rect;
    EXPECT_EQ(r.naturalWidth, rect.width());
    EXPECT_EQ(r.naturalHeight, rect.height());
    // Three letters on one line are wider than tall, so swapped width and height would show.
    EXPECT_GT(r.naturalWidth, r.naturalHeight);
}

} // namespace
