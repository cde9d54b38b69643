/*
 * Checks the functions that bend, shear and tilt a text path in place. A simple block of
 * rectangles stands in for glyph outlines, so each resulting point can be compared by index with
 * one computed independently. Bends and shears are compared with formulas written out here,
 * perspective with a Python script run as a separate process. Further cases cover parameters too
 * small or unknown to have an effect, and paths of zero width.
 */
#include "TextTestFonts.h"

#include <VarnelText/TextShaping.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Zantro::Varnel::VarnelText;
using namespace Zantro::Varnel::VarnelText::Test;

namespace {

constexpr double PI = 3.141592653589793;

class TextShapingTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterTestFonts(); }

    static TextRendering Record()
    {
        TextRendering r;
        r.fontFamily = FAMILY.toStdString();
        r.fontSize = 24;
        return r;
    }
    // A block of text-like extent: a rectangle with a smaller one inside, straight edges only.
    static QPainterPath Block()
    {
        // The bounds run from (10, -30) to (210, 6): width 200, height 36, centre (110, -12). The
        // baseline y = 0 passes through the outer rectangle, as it does through text with
        // descenders.
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRect(10, -30, 200, 36);
        path.addRect(100, -15, 20, 8);
        return path;
    }
};

std::vector<QPointF> Points(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.push_back(path.elementAt(i));
    return points;
}

void ExpectPoints(const std::vector<QPointF>& actual, const std::vector<QPointF>& expected, double tolerance)
{
    // The size check returns from this helper on a mismatch, so the loop cannot read past the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), tolerance) << "element " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), tolerance) << "element " << i;
    }
}

// One bend with its closed form. The formula gets the bounds of the whole block, since a point's
// place depends on where it lies within them.
struct BendCase
{
    const char* name;
    int wave;
    double strength;
    // The expected place of a point of the subdivided block whose bounds are b.
    std::function<QPointF(const QPointF& p, const QRectF& b, const QFontMetricsF& fm)> expected;
};

TEST_F(TextShapingTest, BendingsFollowTheirClosedForms)
{
    // Onto one circle: angles a0 at the left edge to a1 at the right; the baseline at radius r.
    auto onCircle = [](const QPointF& p, const QRectF& b, QPointF centre, double a0, double a1, double radius,
                       double base, double side) {
        // The share of the width becomes an angle. With y pointing down, 1.5 pi is the top of a
        // circle, so for the arc from pi to 2 pi the middle of the baseline (t = 0.5) stays where
        // it was.
        const double t = (p.x() - b.left()) / b.width();
        const double angle = a0 + (a1 - a0) * t;
        // With side 1 a point above the baseline moves away from the centre; with -1, for a circle
        // above the text, it moves towards it.
        const double rho = radius + (base - p.y()) * side;
        return centre + rho * QPointF(std::cos(angle), std::sin(angle));
    };
    const std::vector<BendCase> cases = {
        {"arc 0.5 spans pi to 2 pi over a circle below", TextRendering::WAVE_ARC, 0.5,
         [&](const QPointF& p, const QRectF& b, const QFontMetricsF& fm) {
             const double radius = b.width() / PI; // half the circle is the text's width
             const double base = b.bottom() - fm.descent();
             return onCircle(p, b, {b.center().x(), base + radius}, PI, 2 * PI, radius, base, 1);
         }},
        {"arc -0.5 spans pi to 0 under a circle above", TextRendering::WAVE_ARC, -0.5,
         [&](const QPointF& p, const QRectF& b, const QFontMetricsF& fm) {
             const double radius = b.width() / PI;
             const double base = b.top() + fm.ascent() - fm.xHeight();
             return onCircle(p, b, {b.center().x(), base - radius}, PI, 0, radius, base, -1);
         }},
        {"wave 0.25: two eighths of circles, turned by pi/8", TextRendering::WAVE_WAVE, 0.25,
         [&](const QPointF& p, const QRectF& b, const QFontMetricsF& fm) {
             // For width 200 the radius is about 127.3. Each half of the text covers an angle of
             // pi / 4, an arc of length 100, so the baseline keeps its length.
             const double radius = b.width() / (0.25 * PI) / 2;
             const double rise = b.bottom() - fm.descent();
             const double fall = b.top() + fm.ascent() - fm.xHeight();
             // The halves meet without a gap: at the centre x the angles are 1.5 pi and 0.5 pi,
             // and both formulas return the point unchanged. The turn that follows is about the
             // origin.
             const QPointF bent =
                 p.x() < b.center().x()
                     ? onCircle(p, b, {b.center().x(), rise + radius}, 1.25 * PI, 1.75 * PI, radius, rise, 1)
                     : onCircle(p, b, {b.center().x(), fall - radius}, 0.75 * PI, 0.25 * PI, radius, fall, -1);
             return QTransform().rotateRadians(PI / 8).map(bent);
         }},
        {"fish-eye 1 doubles the centre and keeps the corners", TextRendering::WAVE_FISH_EYE, 1.0,
         [&](const QPointF& p, const QRectF& b, const QFontMetricsF&) {
             // The result stays relative to the centre, so the bent block lies around the origin.
             // For (100, -15), q is (-10, -3) and the factor about 1.897, giving about (-18.97,
             // -5.69).
             const QPointF q = p - b.center();
             const double half = std::hypot(b.width(), b.height()) / 2;
             return q * (2 - std::hypot(q.x(), q.y()) / half);
         }},
    };
    const QFont font = MakeTextFont(Record(), 24);
    const QFontMetricsF fm(font);
    for (const BendCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextRendering r = Record();
        r.wave = c.wave;
        r.waveStrength = c.strength;
        QPainterPath bent = Block();
        ApplyWaveKind(r, bent, fm);

        // ApplyWaveKind must cut the edges in the same steps of one average character width,
        // because the points are compared index by index. Another step would change the count or
        // shift the points.
        QPainterPath pieces = Block();
        SubdividePath(pieces, fm.averageCharWidth());
        ASSERT_GT(pieces.elementCount(), Block().elementCount()) << "the straight edges were cut";
        std::vector<QPointF> expected;
        for (const QPointF& p : Points(pieces))
            expected.push_back(c.expected(p, Block().boundingRect(), fm));
        ExpectPoints(Points(bent), expected, 1e-9);
    }
}

TEST_F(TextShapingTest, TheFishEyeKeepsTheCornersOfItsBox)
{
    QPainterPath path;
    path.addRect(0, 0, 300, 40);
    TextRendering r = Record();
    r.wave = TextRendering::WAVE_FISH_EYE;
    r.waveStrength = 1.0;
    ApplyWaveKind(r, path, QFontMetricsF(MakeTextFont(r, 24)));
    // The first element is the corner (0, 0), which is (-150, -20) from the centre. Its distance
    // equals half the diagonal, so the factor is 2 - 1 = 1.
    EXPECT_NEAR(path.elementAt(0).x, -150, 1e-9);
    EXPECT_NEAR(path.elementAt(0).y, -20, 1e-9);
}

TEST_F(TextShapingTest, NearZeroAndUnknownParametersChangeNothing)
{
    const std::vector<std::pair<const char*, std::function<void(TextRendering&)>>> cases = {
        {"wave strength 0.000005 with an arc",
         [](TextRendering& r) {
             r.wave = TextRendering::WAVE_ARC;
             r.waveStrength = 0.000005;
         }},
        {"an unknown wave kind",
         [](TextRendering& r) {
             r.wave = 5;
             r.waveStrength = 0.7;
         }},
        {"horizontal shear 0.000001",
         [](TextRendering& r) {
             r.shearX = 0.000001;
         }},
        {"perspective within 0.00001",
         [](TextRendering& r) {
             r.perspectiveX = r.perspectiveY = -0.00001;
         }},
    };
    const QFontMetricsF fm(MakeTextFont(Record(), 24));
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        TextRendering r = Record();
        change(r);
        QPainterPath path = Block();
        // All three functions run in each case, so the parameters left at their defaults must have
        // no effect either. Equality with the block also needs the same number of elements, so the
        // edges must not even be cut.
        ApplyShear(r, path);
        ApplyPerspective(r, path);
        ApplyWaveKind(r, path, fm);
        EXPECT_EQ(path, Block());
    }
}

TEST_F(TextShapingTest, ShearSlantsByTheClosedForm)
{
    TextRendering r = Record();
    r.shearX = 0.5;
    r.shearY = -0.25;
    QPainterPath path = Block();
    ApplyShear(r, path);
    std::vector<QPointF> expected;
    // Both sums use the original coordinates: (10, -30) goes to (-5, -32.5). Shearing y with the
    // already moved x would give -28.75 instead.
    for (const QPointF& p : Points(Block()))
        expected.push_back({p.x() + 0.5 * p.y(), p.y() - 0.25 * p.x()});
    ExpectPoints(Points(path), expected, 1e-12);
}

TEST_F(TextShapingTest, PerspectiveMatchesAPinholeModel)
{
    // Each axis is tried alone first; the last pair combines both, with a negative angle.
    for (const auto& [horizontal, vertical] : std::vector<std::pair<double, double>>{{30, 0}, {0, 30}, {-55, 20}}) {
        SCOPED_TRACE(std::to_string(horizontal) + " " + std::to_string(vertical));
        TextRendering r = Record();
        r.perspectiveX = horizontal;
        r.perspectiveY = vertical;
        QPainterPath path = Block();
        ApplyPerspective(r, path);

        QByteArray input;
        const QPointF centre = Block().boundingRect().center();
        // The model gets points relative to the block's centre, one "x y" pair per line. Seventeen
        // significant digits carry a double through text without loss.
        for (const QPointF& p : Points(Block()))
            input += QByteArray::number(p.x() - centre.x(), 'g', 17) + ' ' +
                     QByteArray::number(p.y() - centre.y(), 'g', 17) + '\n';
        QProcess python;
        python.start(PYTHON3, {QStringLiteral(TEST_SOURCE_DIR "/perspective_model.py"), QString::number(horizontal),
                               QString::number(vertical)});
        python.write(input);
        // Closing the channel gives the script its end of input; a script reading to the end would
        // otherwise wait until the timeout.
        python.closeWriteChannel();
        ASSERT_TRUE(python.waitForFinished(60000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        std::vector<QPointF> expected;
        for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> xy = line.split(' ');
            // The piece after the final line break is empty and does not split in two, so it is
            // skipped. Missing output lines still fail the size check in ExpectPoints.
            if (xy.size() == 2)
                expected.push_back({xy[0].toDouble(), xy[1].toDouble()});
        }
        ExpectPoints(Points(path), expected, 1e-6);
    }
}

TEST_F(TextShapingTest, APathWithoutWidthIsNotBent)
{
    const QFontMetricsF fm(MakeTextFont(Record(), 24));
    for (int wave : {int(TextRendering::WAVE_ARC), int(TextRendering::WAVE_WAVE), int(TextRendering::WAVE_FISH_EYE)}) {
        SCOPED_TRACE(wave);
        TextRendering r = Record();
        r.wave = wave;
        r.waveStrength = 0.5;
        // A vertical line has bounds of width 0, and the closed forms for arc and wave divide by
        // the width. Without a guard the coordinates could become infinite or not a number.
        QPainterPath upright(QPointF(5, 5));
        upright.lineTo(5, 40);
        // The loop takes each path by value because ApplyWaveKind changes it in place, and every
        // wave kind must start from an unbent one.
        for (QPainterPath path : {QPainterPath(), upright}) {
            ApplyWaveKind(r, path, fm);
            for (const QPointF& p : Points(path))
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        }
    }
}

} // namespace
