/*
 * Checks the conversion of a line style to a dash pattern and a Qt pen style, and the outline size
 * computed from a line's width and factor. Both tests run a table of inputs.
 */
#include <VarnelUtil/Utils/LineStyleUtils.h>

#include <gtest/gtest.h>

using namespace Zantro::Varnel;
using Line = Zantro::PictureCore::RenderingTypeLineBase;

namespace {

TEST(LineStyleUtilsTest, EachStyleHasItsPatternAndQtStyle)
{
    struct Case
    {
        int style;
        QVector<qreal> pattern;
        Qt::PenStyle qt;
    };
    // Dash and gap lengths alternate, so dash-dot is 2.2 on, 2.0 off, 0.1 on, 2.0 off. Solid has
    // an empty pattern.
    const Case cases[] = {
        {Line::STYLE_SOLID, {}, Qt::SolidLine},
        {Line::STYLE_DASH, {2.2, 2.0}, Qt::DashLine},
        {Line::STYLE_DOT, {0.1, 2.0}, Qt::DotLine},
        {Line::STYLE_DASH_DOT, {2.2, 2.0, 0.1, 2.0}, Qt::DashDotLine},
        {Line::STYLE_DASH_DOT_DOT, {2.2, 2.0, 0.1, 2.0, 0.1, 2.0}, Qt::DashDotDotLine},
        // A style the engine does not define draws solid.
        {7, {}, Qt::SolidLine},
        {-1, {}, Qt::SolidLine},
    };
    for (const Case& c : cases) {
        // The cast lets 7 and -1 reach the converters as styles.
        EXPECT_EQ(ConvertPenStyleToPattern(Zantro::PictureCore::StyleType(c.style)), c.pattern) << "style " << c.style;
        EXPECT_EQ(ConvertPenStyleToQt(Zantro::PictureCore::StyleType(c.style)), c.qt) << "style " << c.style;
    }
}

TEST(LineStyleUtilsTest, OutlineSizeIsWidthTimesAVisibleFactor)
{
    struct Case
    {
        std::uint32_t width;
        double factor;
        double size;
    };
    // The cutoff lies just below 0.00001: that factor still gives 3 x 0.00001, while 0.000009 and
    // negative factors give 0.
    const Case cases[] = {
        {3, 2.0, 6.0},         {3, 0.000009, 0.0},
        {3, 0.00001, 0.00003}, {0xFFFFFFFFu, 1.0, 4294967295.0}, // the width is unsigned
        {5, -1.0, 0.0},
    };
    for (const Case& c : cases) {
        Line line;
        line.width = c.width;
        line.factor = c.factor;
        EXPECT_DOUBLE_EQ(OutlineSize(line), c.size) << c.width << " x " << c.factor;
    }
}

} // namespace
