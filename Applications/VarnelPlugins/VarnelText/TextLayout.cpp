#include "TextLayout.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double UPRIGHT_DEGREES = 0.00001;

// A paint device of 96 dpi: fonts made for it ignore the screen's logical dpi.
const QPaintDevice& Device96()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 96 dpi in dots per metre, rounded back to 96 by QImage's metric.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

// The available point sizes of each family and style, queried from the font database once.
class FontSizeTable
{
public:
    static FontSizeTable& Instance()
    {
        static FontSizeTable table;
        return table;
    }

    int Snap(const TextRendering& rendering)
    {
        const int requested =
            std::clamp(rendering.fontSize, TextRendering::FONT_SIZE_MIN, TextRendering::FONT_SIZE_MAX);
        std::lock_guard<std::mutex> lock(mutex_);
        Sizes& sizes = tables_[rendering.fontFamily][rendering.style];
        if (!sizes.built)
            Build(rendering, sizes);
        if (sizes.table.empty())
            return requested;
        return requested < int(sizes.table.size()) ? sizes.table[std::size_t(requested)] : sizes.table.back();
    }

private:
    struct Sizes
    {
        // Entry i: the smallest available size not below i.
        std::vector<int> table;
        bool built = false;
    };

    FontSizeTable()
    {
        const QList<int> standard = QFontDatabase::standardSizes();
        standardSizes_ = std::set<int>(standard.begin(), standard.end());
    }

    static void Fill(std::vector<int>& table, const std::set<int>& sizes)
    {
        const auto positive = std::set<int>(sizes.lower_bound(1), sizes.end());
        if (positive.empty())
            return;
        table.assign(std::size_t(*positive.rbegin()) + 1, 0);
        int from = 0;
        for (int size : positive) {
            std::fill(table.begin() + from, table.begin() + size + 1, size);
            from = size + 1;
        }
    }

    void Build(const TextRendering& rendering, Sizes& sizes)
    {
        sizes.built = true;
        const QString family = QString::fromStdString(rendering.fontFamily);
        const QString style = database_.styleString(MakeTextFont(rendering, 10));
        QList<int> available = database_.smoothSizes(family, style);
        if (available.isEmpty())
            available = database_.pointSizes(family, style);
        Fill(sizes.table, std::set<int>(available.begin(), available.end()));
        if (sizes.table.empty())
            Fill(sizes.table, standardSizes_);
    }

    std::mutex mutex_;
    QFontDatabase database_;
    std::set<int> standardSizes_;
    std::map<std::string, std::map<int, Sizes>> tables_;
};

// The bounds a path adds to a longer one it is appended to: addPath drops a trailing move, so it
// is laid on the point before it, which counts anyway.
QRectF BoundsWithin(const QPainterPath& path)
{
    const int last = path.elementCount() - 1;
    if (last < 1 || path.elementAt(last).type != QPainterPath::MoveToElement)
        return path.boundingRect();
    QPainterPath inner = path;
    const QPainterPath::Element before = path.elementAt(last - 1);
    inner.setElementPositionAt(last, before.x, before.y);
    return inner.boundingRect();
}

// Glyph outlines by font and glyph: layouts repeat on every preview and fitting step, and
// loading an outline from the font file costs more than shaping the text.
class GlyphOutlines
{
public:
    struct Glyph
    {
        QPainterPath outline;
        QRectF bounds;
        // The bounds within a longer path (see BoundsWithin).
        QRectF within;
    };

    static GlyphOutlines& Instance()
    {
        static GlyphOutlines outlines;
        return outlines;
    }

    // The outlines of a glyph run's glyphs, in order.
    std::vector<Glyph> Get(const QRawFont& font, const QVector<quint32>& glyphs)
    {
        const QString fontKey = FontKey(font);
        std::vector<Glyph> result;
        result.reserve(std::size_t(glyphs.size()));
        std::lock_guard<std::mutex> lock(mutex_);
        // Fonts are told apart by name once a run, glyphs by number.
        const auto id = fontIds_.try_emplace(fontKey, quint32(fontIds_.size())).first->second;
        for (const quint32 glyph : glyphs) {
            const quint64 key = (quint64(id) << 32) | glyph;
            if (const Glyph* cached = cache_.object(key)) {
                result.push_back(*cached);
                continue;
            }
            const QPainterPath outline = font.pathForGlyph(glyph);
            result.push_back({outline, outline.boundingRect(), BoundsWithin(outline)});
            cache_.insert(key, new Glyph(result.back()), std::max(outline.elementCount(), 1));
        }
        return result;
    }

private:
    // Elements kept, about 24 bytes each.
    static constexpr int MAX_ELEMENTS = 500000;

    GlyphOutlines() : cache_(MAX_ELEMENTS) {}

    // What tells the fonts of glyph runs apart.
    static QString FontKey(const QRawFont& font)
    {
        return font.familyName() + QLatin1Char('|') + font.styleName() + QLatin1Char('|') +
               QString::number(font.pixelSize(), 'g', 17) + QLatin1Char('|') + QString::number(font.weight()) +
               QLatin1Char('|') + QString::number(int(font.hintingPreference()));
    }

    std::mutex mutex_;
    std::map<QString, quint32> fontIds_;
    QCache<quint64, Glyph> cache_;
};

struct LineOutline
{
    // The glyphs (and underline); the rectangle is their bounding rectangle.
    PlacedLine line;
    // The line's advance as QTextLayout measures it.
    double advance = 0;
};

// Whether the font metrics measure the text's advance as its laid-out line does: tabs, line
// separators and format characters (a soft hyphen, say) are measured apart by each.
bool AdvanceAsLaidOut(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    });
}

// The underline of a laid-out line, as QPainterPath::addText draws it.
QRectF Underline(const QString& text, const QFont& font, double advance)
{
    const QFontMetricsF metrics(font);
    // Measuring the text again would shape it a second time.
    const double width = AdvanceAsLaidOut(text) ? advance : metrics.horizontalAdvance(text);
    return QRectF(0, metrics.underlinePos(), width, metrics.lineWidth());
}

// The glyph outlines of one line of text, its baseline at y = 0, as QPainterPath::addText
// draws them (underline included when the font has it).
LineOutline Outline(const QString& text, const QFont& font)
{
    LineOutline result;
    if (text.isEmpty())
        return result;
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The whole text on one line, without searching for line breaks.
    line.setNumColumns(text.size());
    layout.endLayout();
    result.advance = line.horizontalAdvance();
    const double baseline = line.ascent();
    std::vector<PlacedOutline>& pieces = result.line.pieces;
    QRectF& bounds = result.line.rect;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<QPointF> positions = run.positions();
        std::vector<GlyphOutlines::Glyph> glyphs = GlyphOutlines::Instance().Get(run.rawFont(), run.glyphIndexes());
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i].outline.isEmpty())
                continue;
            const QPointF position = positions[int(i)] - QPointF(0, baseline);
            pieces.push_back({std::move(glyphs[i].outline), position, glyphs[i].within.translated(position)});
            bounds |= glyphs[i].bounds.translated(position);
        }
    }
    if (font.underline()) {
        const QRectF underline = Underline(text, font, result.advance);
        QPainterPath rect;
        rect.addRect(underline);
        pieces.push_back({rect, QPointF(), underline});
        bounds |= underline;
    }
    return result;
}

// Moves a copy of the piece into place and appends it. A path's first addPath shares the other's
// elements and drops their reserve, so the path starts as its first piece and is reserved from
// there.
void AppendPlaced(QPainterPath& path, const PlacedOutline& piece, const QPointF& offset, const QPointF& shift,
                  const QTransform& scale, int reserve)
{
    QPainterPath moved = piece.outline.translated(piece.offset);
    moved.translate(offset);
    moved.translate(shift);
    moved = scale.map(moved);
    if (path.isEmpty()) {
        path = std::move(moved);
        path.setFillRule(Qt::WindingFill);
        path.reserve(reserve);
    } else {
        path.addPath(moved);
    }
}

// A line alone as one path, at its own place.
QPainterPath JoinLine(const PlacedLine& line)
{
    return JoinLines({line}, {QPointF()}, QPointF());
}

int CountLeading(const QString& text, QChar c)
{
    int n = 0;
    while (n < text.size() && text[n] == c)
        ++n;
    return n;
}

int CountTrailing(const QString& text, QChar c)
{
    int n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == c)
        ++n;
    return n;
}

// The user-perceived letters: an emoji stays whole, a combining mark stays on its base.
QStringList Graphemes(const QString& text)
{
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    while (finder.toNextBoundary() != -1) {
        const int end = finder.position();
        if (end > start)
            letters << text.mid(start, end - start);
        start = end;
    }
    return letters;
}

} // namespace

QString TextPlaceholder()
{
    return QCoreApplication::translate("Zantro::Varnel::VarnelText::TextItem", "Double click to edit");
}

QFont MakeTextFont(const TextRendering& rendering, int pointSize)
{
    QFont font(QString::fromStdString(rendering.fontFamily), pointSize, -1, false);
    font.setWeight((rendering.style & TextRendering::STYLE_BOLD) ? 75 : 50);
    font.setStyle((rendering.style & TextRendering::STYLE_ITALIC) ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline((rendering.style & TextRendering::STYLE_UNDERLINE) != 0);
    // Hinting follows the machine's font settings; unhinted outlines are the same everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFont(font, &Device96());
}

int SnapFontSize(const TextRendering& rendering)
{
    return FontSizeTable::Instance().Snap(rendering);
}

std::vector<PlacedLine> BuildTextLines(const TextRendering& rendering, const QFont& font, const QFontMetricsF& metrics)
{
    const QRectF hyphen = metrics.boundingRect(QStringLiteral("-"));
    const double angle = rendering.directionAngle * PI / 180.0;
    const double blank = std::abs(std::cos(angle) * hyphen.width()) + std::abs(std::sin(angle) * hyphen.height());
    const QString text = rendering.text.empty() ? TextPlaceholder() : QString::fromStdString(rendering.text);
    const bool upright = std::abs(rendering.directionAngle) <= UPRIGHT_DEGREES;
    const bool underline = (rendering.style & TextRendering::STYLE_UNDERLINE) != 0;
    const double gap = std::max(metrics.averageCharWidth() / 7.0, 1.0);

    std::vector<PlacedLine> lines;
    for (const QString& part : text.split(QLatin1Char('\n'), Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        if (upright) {
            lines.push_back(PlaceLineOutline(part, font, underline));
            continue;
        }
        TextLine turned = MakeRotatedLettersLine(part, font, angle, blank, hyphen.width(), gap);
        PlacedLine line;
        line.rect = turned.rect;
        if (!turned.path.isEmpty())
            line.pieces.push_back({turned.path, QPointF(), BoundsWithin(turned.path)});
        lines.push_back(std::move(line));
    }
    return lines;
}

QPainterPath JoinLines(const std::vector<PlacedLine>& lines, const std::vector<QPointF>& offsets, const QPointF& shift,
                       const QTransform& scale)
{
    int elements = 0;
    for (const PlacedLine& line : lines)
        for (const PlacedOutline& piece : line.pieces)
            elements += piece.outline.elementCount();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const PlacedOutline& piece : lines[i].pieces)
            AppendPlaced(path, piece, offsets[i], shift, scale, elements);
    // Even an empty path's starting point moves with the block.
    if (path.isEmpty()) {
        path.translate(shift);
        path = scale.map(path);
    }
    return path;
}

QRectF JoinedBounds(const std::vector<PlacedLine>& lines, const std::vector<QPointF>& offsets)
{
    // The pieces' own rectangles, moved, give the edges to within rounding; the exact bounds are
    // those of the pieces near an edge.
    constexpr double INF = std::numeric_limits<double>::infinity();
    double left = INF, top = INF, right = -INF, bottom = -INF;
    const PlacedOutline* last = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const PlacedOutline& piece : lines[i].pieces) {
            const QRectF b = piece.bounds.translated(offsets[i]);
            left = std::min(left, b.left());
            top = std::min(top, b.top());
            right = std::max(right, b.right());
            bottom = std::max(bottom, b.bottom());
            last = &piece;
        }
    }
    if (!last)
        return JoinLines(lines, offsets, QPointF()).boundingRect();
    // Far above the rounding of moving an outline, far below a glyph's size.
    const double tolerance = 1e-6 * (1 + std::max({std::abs(left), std::abs(top), std::abs(right), std::abs(bottom)}));
    // addPath drops a piece's trailing move when another piece follows, and the bounds count
    // moves: with the last piece among them, the pieces near an edge keep and drop the same moves
    // as the whole path does.
    std::vector<PlacedLine> edges(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const PlacedOutline& piece : lines[i].pieces) {
            const QRectF b = piece.bounds.translated(offsets[i]);
            if (&piece == last || b.left() <= left + tolerance || b.top() <= top + tolerance ||
                b.right() >= right - tolerance || b.bottom() >= bottom - tolerance)
                edges[i].pieces.push_back(piece);
        }
    }
    return JoinLines(edges, offsets, QPointF()).boundingRect();
}

PlacedLine PlaceLineOutline(const QString& text, const QFont& font, bool underline)
{
    QFont underlined = font;
    underlined.setUnderline(true);
    LineOutline outline = Outline(text, underline ? underlined : font);
    PlacedLine line = std::move(outline.line);
    if (!underline && !text.isEmpty() && (text.front().isSpace() || text.back().isSpace())) {
        // The underline shows how far the edge spaces reach: the extent of the glyphs and the
        // underline together.
        const QRectF reach = line.rect | Underline(text, underlined, outline.advance);
        line.rect.setLeft(std::min(line.rect.left(), reach.left()));
        line.rect.setRight(std::max(line.rect.right(), reach.right()));
    }
    return line;
}

TextLine MakeLineOutline(const QString& text, const QFont& font, bool underline)
{
    PlacedLine line = PlaceLineOutline(text, font, underline);
    return {JoinLine(line), line.rect};
}

TextLine MakeRotatedLettersLine(const QString& text, const QFont& font, double angle, double blank, double edge,
                                double gap)
{
    QRectF run;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QString& letter : Graphemes(text)) {
        QPainterPath glyph = JoinLine(Outline(letter, font).line);
        if (glyph.isEmpty()) {
            run.adjust(0, 0, blank, 0);
            continue;
        }
        const QPointF centre = glyph.boundingRect().center();
        QTransform turn;
        turn.rotateRadians(-angle, Qt::ZAxis);
        turn.translate(-centre.x(), -centre.y());
        glyph = turn.map(glyph);
        glyph.translate(-glyph.boundingRect().left(), centre.y() * std::cos(angle));
        if (run.width() > 0)
            run.adjust(0, 0, gap, 0);
        glyph.translate(run.width(), 0);
        // Each letter starts past the run's right edge plus the gap, so letters never overlap
        // and appending is their union (and keeps their curves for the bending).
        path.addPath(glyph);
        run = run.united(glyph.boundingRect());
    }
    TextLine line;
    line.path = path;
    line.rect = path.boundingRect();
    const QChar space(QLatin1Char(' '));
    line.rect.setLeft(line.rect.left() - CountLeading(text, space) * edge);
    if (CountLeading(text, space) != text.size())
        line.rect.setRight(line.rect.right() + CountTrailing(text, space) * edge);
    return line;
}

} // namespace Zantro::Varnel::VarnelText
