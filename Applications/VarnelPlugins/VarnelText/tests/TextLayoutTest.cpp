/*
 * Checks how text becomes outlines and boxes, from single lines up to whole blocks. Records are
 * laid out through TextItem::Layout, or line by line with the functions beneath it, and compared
 * with Qt's font metrics and text paths, with figures read from the font file and with a label
 * drawn by ImageMagick. Bounds computed from pieces must equal those of the joined path exactly,
 * while comparisons with other renderers allow a margin.
 */
#include "TextTestFonts.h"

#include <VarnelText/TextItem.h>
#include <VarnelText/TextLayout.h>
#include <VarnelText/TextToolConstants.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Zantro::Varnel::VarnelText;
using namespace Zantro::Varnel::VarnelText::Test;

namespace {

// Supplies records in the test font along with the font and margin the layout uses for them, so
// that expected sizes can be worked out from font metrics.
class TextLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterTestFonts(); }

    // The alignment is set to left explicitly, so tests that are not about alignment do not depend
    // on the record's default.
    static TextRendering Record(const std::string& text, int size = 24)
    {
        TextRendering r;
        r.text = text;
        r.fontFamily = FAMILY.toStdString();
        r.fontSize = size;
        r.alignment = TextRendering::ALIGN_LEFT;
        return r;
    }
    static QFont Font(const TextRendering& r) { return MakeTextFont(r, SnapFontSize(r)); }
    // The margin around the ink of a record without outline or border.
    static double Margin(const TextRendering& r) { return QFontMetricsF(Font(r)).averageCharWidth() * 0.25; }
    // The ink of the part of a layout below (or above) a horizontal line.
    static QRectF InkBelow(const TextLayout& layout, double y, bool below = true)
    {
        // The band reaches 10000 units each way, far beyond the layouts tested, so cutting with it
        // limits the ink only at y.
        QPainterPath band;
        band.addRect(below ? QRectF(-1e4, y, 2e4, 1e4) : QRectF(-1e4, y - 1e4, 2e4, 1e4));
        return layout.path.intersected(band).boundingRect();
    }
};

// Rectangles alike to the bit; QRectF's own == compares fuzzily.
void ExpectSameBounds(const QRectF& got, const QRectF& want)
{
    // Comparing the four numbers one by one avoids the tolerance of QRectF's operator, which would
    // hide a difference in the last bits.
    EXPECT_EQ(got.x(), want.x());
    EXPECT_EQ(got.y(), want.y());
    EXPECT_EQ(got.width(), want.width());
    EXPECT_EQ(got.height(), want.height());
}

// The check is a closure, so the cases can share the font and metrics worked out once at the start
// of the test.
struct LayoutCase
{
    const char* name;
    std::function<void()> check;
};

// Each case works out a size by hand from outlines and font metrics, adds the margin e on both
// sides and compares it with the layout. The cases run one after another on the same font and keep
// no state between them.
TEST_F(TextLayoutTest, LinesAlignmentSizesAndTurnedLetters)
{
    const TextRendering plain = Record("ab");
    const QFont font = Font(plain);
    const QFontMetricsF fm(font);
    const double e = Margin(plain);
    const double spacing = fm.lineSpacing();
    // A hundredth of a unit allows for rounding in sums of several outline and metric values.
    constexpr double px = 0.01;

    const std::vector<LayoutCase> cases = {
        {"an empty text lays out the placeholder",
         [&] {
             const TextLayout empty = TextItem::Layout(Record(""));
             const TextLayout shown = TextItem::Layout(Record(TextPlaceholder().toStdString()));
             EXPECT_EQ(TextPlaceholder(), "Double click to edit");
             EXPECT_EQ(empty.rect, shown.rect);
             EXPECT_EQ(empty.path, shown.path);
         }},
        {"an empty middle line keeps its place",
         [&] {
             // Three lines put the last baseline two line spacings below the first. The height
             // runs from the top of the a's ink to the bottom of the b's ink, plus the margin
             // above and below.
             const TextLayout layout = TextItem::Layout(Record("a\n\nb"));
             const QRectF a = MakeLineOutline("a", font, false).path.boundingRect();
             const QRectF b = MakeLineOutline("b", font, false).path.boundingRect();
             EXPECT_NEAR(layout.rect.height(), 2 * spacing + b.bottom() - a.top() + 2 * e, px);
         }},
        {"a trailing line break adds nothing",
         [&] {
             EXPECT_EQ(TextItem::Layout(Record("ab\n")).rect, TextItem::Layout(Record("ab")).rect);
         }},
        {"spaces only give the margin alone",
         [&] {
             const TextLayout layout = TextItem::Layout(Record("   "));
             EXPECT_TRUE(layout.path.isEmpty());
             EXPECT_NEAR(layout.rect.width(), 2 * e, 1e-9);
             EXPECT_NEAR(layout.rect.height(), 2 * e, 1e-9);
         }},
        {"a leading space counts for the line width",
         [&] {
             // The line's rectangle includes the space, while the ink of both lines has the same
             // size; only the rectangle grows, by about the space's advance.
             const TextLine spaced = MakeLineOutline(" ab", font, false);
             const TextLine bare = MakeLineOutline("ab", font, false);
             // The line reaches from the pen's start over the whole advance, as its underline.
             EXPECT_NEAR(spaced.rect.left(), 0.0, 0.5);
             EXPECT_NEAR(spaced.rect.width(), fm.horizontalAdvance(" ab"), 0.5);
             EXPECT_GT(spaced.rect.width(), bare.rect.width() + fm.horizontalAdvance(' ') * 0.9);
             EXPECT_EQ(spaced.path.boundingRect().size(), bare.path.boundingRect().size());
         }},
        {"size 13 is built at 14 and scaled",
         [&] {
             // Outlines are built at an available size and then scaled: size 13 is the layout at
             // 14 times 13 / 14, so width and height follow in proportion.
             EXPECT_EQ(SnapFontSize(Record("ab", 13)), 14);
             const QRectF at13 = TextItem::Layout(Record("ab", 13)).rect;
             const QRectF at14 = TextItem::Layout(Record("ab", 14)).rect;
             EXPECT_NEAR(at13.width(), at14.width() * 13 / 14, 1e-9);
             EXPECT_NEAR(at13.height(), at14.height() * 13 / 14, 1e-9);
         }},
        {"a size above the largest available is built at it and scaled up",
         [&] {
             // 72 is the largest size built, so a text of size 500 is the layout at 72 enlarged
             // about 6.94 times.
             EXPECT_EQ(SnapFontSize(Record("ab", 500)), 72);
             EXPECT_NEAR(TextItem::Layout(Record("ab", 500)).rect.width(),
                         TextItem::Layout(Record("ab", 72)).rect.width() * 500 / 72, 1e-6);
         }},
        {"sizes outside 1..9999 are clamped",
         [&] {
             // -7 lays out as 1 and 1 << 30 as 9999. The clamped size is still snapped to 72 for
             // building, so the limit shows in the scale and not in the font.
             EXPECT_EQ(TextItem::Layout(Record("ab", -7)).rect, TextItem::Layout(Record("ab", 1)).rect);
             EXPECT_EQ(TextItem::Layout(Record("ab", 1 << 30)).rect, TextItem::Layout(Record("ab", 9999)).rect);
             EXPECT_EQ(SnapFontSize(Record("ab", 1 << 30)), 72);
         }},
        {"letters within 0.00001 degrees stay upright",
         [&] {
             TextRendering r = Record("ab c");
             r.directionAngle = 0.000005;
             EXPECT_EQ(TextItem::Layout(r).path, TextItem::Layout(Record("ab c")).path);
         }},
        {"letters turned by 90 degrees lie on their side; a blank advances by the hyphen's height",
         [&] {
             // Turned by 90 degrees, a letter takes up its height along the line. Two of them need
             // twice the height of an l plus one gap, and the line is as high as an l is wide. The
             // blank in the last text adds the hyphen's height and no second gap.
             const QRectF l = MakeLineOutline("l", font, false).path.boundingRect();
             const QRectF hyphen = fm.boundingRect("-");
             const double gap = std::max(fm.averageCharWidth() / 7, 1.0);
             TextRendering r = Record("ll");
             r.directionAngle = 90;
             const TextLayout turned = TextItem::Layout(r);
             EXPECT_NEAR(turned.rect.width() - 2 * e, 2 * l.height() + gap, px);
             EXPECT_NEAR(turned.rect.height() - 2 * e, l.width(), px);
             r.text = "l l";
             EXPECT_NEAR(TextItem::Layout(r).rect.width() - turned.rect.width(), hyphen.height(), px);
         }},
        {"an emoji and a combining mark turn as one letter each",
         [&] {
             // In UTF-16 this is four units: the e, its accent, and two halves of the face.
             // Splitting by unit would give four letters and three gaps instead of two letters and
             // one.
             const QString text = QString::fromUtf8("e\xCC\x81\xF0\x9F\x98\x80");
             const TextLine turned = MakeRotatedLettersLine(text, font, 3.141592653589793 / 2, 1, 1, 1);
             // Two letters, one gap: the accent stays on its e, the face is not split into halves.
             const QRectF accented = MakeLineOutline(text.left(2), font, false).path.boundingRect();
             const QRectF face = MakeLineOutline(text.mid(2), font, false).path.boundingRect();
             EXPECT_NEAR(turned.rect.width(), accented.height() + face.height() + 1, px);
         }},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// Compares the outline with QPainterPath::addText point by point, across sizes, underlining,
// kerned pairs, edge spaces and a combining mark. The element counts are asserted first, because
// the loop uses the same index in both paths.
TEST_F(TextLayoutTest, LineOutlinesAreThoseOfQtsOwnTextPath)
{
    for (const char* text : {"ab", " a b ", "AVAWAY To", "e\xCC\x81\xF0\x9F\x98\x80 fi"}) {
        for (int size : {10, 24, 72}) {
            for (bool underline : {false, true}) {
                SCOPED_TRACE(std::string(text) + " " + std::to_string(size) + (underline ? " underlined" : ""));
                QFont font = Font(Record(text, size));
                font.setUnderline(underline);
                QPainterPath qt;
                qt.setFillRule(Qt::WindingFill);
                qt.addText(0, 0, font, QString::fromUtf8(text));
                const QPainterPath ours = MakeLineOutline(QString::fromUtf8(text), font, underline).path;
                ASSERT_EQ(ours.elementCount(), qt.elementCount());
                for (int i = 0; i < qt.elementCount(); ++i) {
                    EXPECT_NEAR(ours.elementAt(i).x, qt.elementAt(i).x, 1e-9) << i;
                    EXPECT_NEAR(ours.elementAt(i).y, qt.elementAt(i).y, 1e-9) << i;
                }
            }
        }
    }
}

// The underline is the last rectangle added to the path and spans the full advance, spaces
// included. A plain line has no such rectangle, so its box must reach equally far wherever the
// text begins or ends with a space.
TEST_F(TextLayoutTest, AnUnderlineSpansTheTextsAdvance)
{
    // The laid-out line's advance stands for the font metrics' one; tabs, separators and format
    // characters are measured by the metrics.
    for (const char* text : {"ab", " a b ", "AVAWAY To", "a\tb", "\tx ", "soft\u00AD", "a\u2028b", "x\u200Dy ",
                             " \u05E9\u05DC\u05D5\u05DD end ", "e\u0301\U0001F600 fi "}) {
        SCOPED_TRACE(text);
        const QString line = QString::fromUtf8(text);
        QFont font = Font(Record(text));
        font.setUnderline(true);
        const double advance = QFontMetricsF(font).horizontalAdvance(line);
        const TextLine underlined = MakeLineOutline(line, font, true);
        const int n = underlined.path.elementCount();
        // A rectangle adds five elements, a move and four lines; with fewer the indices below
        // would be negative.
        ASSERT_GE(n, 5);
        // addRect's corners: the start, then across the width.
        EXPECT_EQ(underlined.path.elementAt(n - 5).x, 0.0);
        EXPECT_NEAR(underlined.path.elementAt(n - 4).x, advance, 1e-9);
        // Edge spaces reach as far as the underline would.
        font.setUnderline(false);
        // The same line without its underline, to compare the left and right edges of the two
        // boxes.
        const TextLine plain = MakeLineOutline(line, font, false);
        if (line.front().isSpace()) {
            EXPECT_EQ(plain.rect.left(), underlined.rect.left());
        }
        if (line.back().isSpace()) {
            EXPECT_EQ(plain.rect.right(), underlined.rect.right());
        }
    }
}

// Joins the lines into one path and takes its bounds, then asks for the bounds from the pieces
// without joining. The texts mix tabs, right-to-left scripts, empty and blank lines and a long
// one, each both upright and with letters turned by 30 degrees.
TEST_F(TextLayoutTest, TheBlocksBoundsAreThoseOfItsWholePath)
{
    // Measured from the outlines near its edges, the block's bounds are its whole path's, to the bit.
    std::string longText;
    for (int i = 0; longText.size() < 600; ++i)
        longText += i % 40 == 39 ? "\n" : "Jumpy quartz glyphs fog vexed wizards. ";
    const std::vector<std::string> texts = {"Solvari\tlays out\n  \u0627\u0644\u0639\u0631\u0628\u064A\u0629 and "
                                            "\u05E9\u05DC \n\u03B1\u03B2\u03B3 \u0436\u0438 e\u0301",
                                            "a\n\nb",
                                            "   ",
                                            "",
                                            ".\nygjpq\nTTTT",
                                            longText};
    for (const std::string& text : texts) {
        for (double angle : {0.0, 30.0}) {
            for (int style : {0, int(TextRendering::STYLE_UNDERLINE | TextRendering::STYLE_BOLD)}) {
                SCOPED_TRACE(text.substr(0, 20) + " at " + std::to_string(angle) + " style " + std::to_string(style));
                TextRendering r = Record(text, 24);
                r.directionAngle = angle;
                r.style = style;
                QFont font = Font(r);
                // The font is passed without its underline; the style in the record still asks for
                // one.
                font.setUnderline(false);
                const QFontMetricsF fm(font);
                const std::vector<PlacedLine> lines = BuildTextLines(r, font, fm);
                std::vector<QPointF> offsets;
                // The lines are shifted sideways by 0, 7.3 and 14.6 in turn, so the widest line
                // need not be the one that sets the block's left or right edge.
                for (std::size_t i = 0; i < lines.size(); ++i)
                    offsets.emplace_back(7.3 * double(i % 3), double(i) * fm.lineSpacing());
                const QRectF whole = JoinLines(lines, offsets, QPointF()).boundingRect();
                const QRectF joined = JoinedBounds(lines, offsets);
                ExpectSameBounds(joined, whole);
            }
        }
    }
}

// A move at the end of a path draws nothing but widens its bounding rectangle. In the block it
// counts only if no further piece follows: the square alone gives 10 x 10, the square ending the
// block with its move gives 100 x 100.
TEST(JoinedBoundsTest, ATrailingMoveCountsOnlyAtTheEnd)
{
    // addPath drops a path's trailing move when another follows; a piece's bounds leave it out.
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    QPainterPath squareThenMove = square;
    squareThenMove.moveTo(100, 100);
    QPainterPath inside;
    inside.addRect(2, 2, 1, 1);
    QPainterPath beyond;
    beyond.addRect(40, 40, 1, 1);
    // The bounds given with this piece cover just the square and leave the move to (100, 100) out,
    // so JoinedBounds has to look at the path itself when the piece is last.
    const PlacedOutline withMove{squareThenMove, QPointF(), QRectF(0, 0, 10, 10)};
    const PlacedOutline small{inside, QPointF(), QRectF(2, 2, 1, 1)};
    const PlacedOutline wide{beyond, QPointF(), QRectF(40, 40, 1, 1)};
    struct Case
    {
        const char* name;
        std::vector<PlacedOutline> pieces;
        QRectF whole;
    };
    const std::vector<Case> cases = {
        {"the move dropped before a piece within", {withMove, small}, QRectF(0, 0, 10, 10)},
        {"the move dropped before the widest piece", {withMove, wide, small}, QRectF(0, 0, 41, 41)},
        {"the move kept at the end", {small, withMove}, QRectF(0, 0, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlacedLine> lines = {{c.pieces, QRectF()}};
        // An offset other than zero shows that the lone move is shifted along with the ink.
        const std::vector<QPointF> offsets = {QPointF(5, -3)};
        const QRectF whole = JoinLines(lines, offsets, QPointF()).boundingRect();
        EXPECT_EQ(whole, c.whole.translated(5, -3));
        const QRectF joined = JoinedBounds(lines, offsets);
        ExpectSameBounds(joined, whole);
    }
}

// Alignment 0 puts lines at the left, 1 in the middle and 2 at the right; 7 is no known value and
// acts as 0. The short line's ink is compared with the long line's, so the margin around the block
// plays no part.
TEST_F(TextLayoutTest, AlignmentPlacesTheShorterLine)
{
    // The second line's ink, against the first line's.
    struct Case
    {
        int alignment;
        std::function<void(const QRectF& first, const QRectF& second)> check;
    };
    const std::vector<Case> cases = {
        {0,
         [](const QRectF& a, const QRectF& b) {
             EXPECT_NEAR(b.left(), a.left(), 0.5);
         }},
        {1,
         [](const QRectF& a, const QRectF& b) {
             EXPECT_NEAR(b.center().x(), a.center().x(), 1.0);
         }},
        {2,
         [](const QRectF& a, const QRectF& b) {
             EXPECT_NEAR(b.right(), a.right(), 1.0);
         }},
        {7,
         [](const QRectF& a, const QRectF& b) {
             EXPECT_NEAR(b.left(), a.left(), 0.5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        TextRendering r = Record("nnnnnnnn\nnn");
        r.alignment = c.alignment;
        const TextLayout layout = TextItem::Layout(r);
        // With two lines of n, which rise and drop little, half the height falls between them and
        // parts their ink cleanly.
        const double middle = layout.rect.height() / 2;
        const QRectF first = InkBelow(layout, middle, false);
        const QRectF second = InkBelow(layout, middle, true);
        ASSERT_GT(second.width(), 0);
        // Eight letters against two are about four times as wide. Less than three times would mean
        // that the cut did not separate the lines.
        EXPECT_GT(first.width(), 3 * second.width());
        c.check(first, second);
    }
    // Left is the same layout as an unknown alignment.
    TextRendering left = Record("nnnnnnnn\nnn");
    TextRendering unknown = left;
    unknown.alignment = 7;
    EXPECT_EQ(TextItem::Layout(left).path, TextItem::Layout(unknown).path);
}

// A script reads the units per em and four metrics from the font file. At 96 dots per inch a size
// of 24 points is 24 * 96 / 72 = 32 pixels per em, and dividing by the units gives the pixels per
// font unit. One pixel of difference is allowed for rounding in the font engine.
TEST_F(TextLayoutTest, FontMetricsAt96DpiMatchTheFontFile)
{
    QProcess python;
    python.start(PYTHON3, {QStringLiteral(TEST_SOURCE_DIR "/font_metrics.py"), FontFile()});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList values = QString::fromUtf8(python.readAllStandardOutput()).split(' ');
    // The script must print exactly five values, since they are read by index below.
    ASSERT_EQ(values.size(), 5);
    const double units = values[0].toDouble();
    for (int size : {10, 24, 72}) {
        SCOPED_TRACE(size);
        const double pixels = size * 96.0 / 72.0 / units;
        const QFontMetricsF fm(Font(Record("x", size)));
        EXPECT_NEAR(fm.ascent(), values[1].toDouble() * pixels, 1.0);
        EXPECT_NEAR(fm.descent(), values[2].toDouble() * pixels, 1.0);
        EXPECT_NEAR(fm.xHeight(), values[3].toDouble() * pixels, 1.0);
        EXPECT_NEAR(fm.averageCharWidth(), values[4].toDouble() * pixels, 1.0);
    }
}

// Ink of a grey picture: pixels darker than half.
QRect InkBox(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the box. A
    // picture without ink gives a null box.
    QRect box;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            if (grey.constScanLine(y)[x] < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Draws the same text with ImageMagick at the same density and size, and compares the extent of
// the ink, not its shape.
TEST_F(TextLayoutTest, AnUprightLineHasTheInkOfImageMagicksLabel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [text, size] : std::vector<std::pair<QString, int>>{{"minimum 123", 24}, {"Solvari", 48}}) {
        SCOPED_TRACE(text.toStdString());
        const QString file = dir.filePath("label.png");
        QProcess convert;
        convert.start("convert", {"-density", "96", "-font", FontFile(), "-pointsize", QString::number(size),
                                  "label:" + text, file});
        ASSERT_TRUE(convert.waitForFinished(60000));
        ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
        const QImage label(file);
        ASSERT_FALSE(label.isNull());
        const QRect theirs = InkBox(label);

        const TextLayout layout = TextItem::Layout(Record(text.toStdString(), size));
        // Two extra pixels in each direction keep ink at the right and bottom edges from being cut
        // off by rounding.
        QImage ours(layout.rect.size().toSize() + QSize(2, 2), QImage::Format_RGB32);
        ours.fill(Qt::white);
        QPainter painter(&ours);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(layout.path, Qt::black);
        painter.end();
        const QRect mine = InkBox(ours);

        // The boxes laid over each other at their top-left corners.
        const QSize common = mine.size().boundedTo(theirs.size());
        // The smaller width and height over the larger ones: 100 x 20 against 102 x 20 gives 2000
        // / 2040 = 0.98 and passes, while 100 x 20 against 100 x 22 gives 0.91 and fails.
        const QSize both = mine.size().expandedTo(theirs.size());
        const double iou = double(common.width() * common.height()) / (both.width() * both.height());
        EXPECT_GT(iou, 0.93) << mine.width() << "x" << mine.height() << " against " << theirs.width() << "x"
                             << theirs.height();
    }
}

// Slider object names are strings that have to match exactly, so the whole table is written out
// here.
TEST(TextToolConstantsTest, BalloonsAndTransformSliders)
{
    EXPECT_EQ(BalloonResourcePath.arg("heart"), ":/VarnelText/Balloon/heart.svg");
    ASSERT_EQ(BalloonNames.size(), 15);
    EXPECT_EQ(BalloonNames.front(), "brushstroke1");
    EXPECT_EQ(BalloonNames.back(), "sticker");

    struct Case
    {
        int kind;
        std::vector<QString> sliders;
    };
    const std::vector<Case> cases = {
        {0, {}},
        {1, {"sliderRotationAngle"}},
        {2, {"sliderDirectionAngle"}},
        {3, {"sliderWaveStrength"}},
        {4, {"sliderHorizontalShear", "sliderVerticalShear"}},
        {5, {"sliderHorizontalPerspective", "sliderVerticalPerspective"}},
    };
    ASSERT_EQ(TransformSliders.size(), cases.size());
    // Each kind must stand at the index of its own number, and its sliders must come in the listed
    // order; the checks after the loop index the table that way.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        EXPECT_EQ(TransformSliders[i].first, cases[i].kind);
        std::vector<QString> names;
        for (const TransformSliderInfo& slider : TransformSliders[i].second)
            names.push_back(slider.objectName);
        EXPECT_EQ(names, cases[i].sliders);
    }
    EXPECT_STREQ(TransformSliders[3].second[0].accessibleName, "");
    EXPECT_EQ(TransformSliders[4].second[1].valueMin, -2);
    EXPECT_EQ(TransformSliders[5].second[0].valueMin, -89);
}

} // namespace
