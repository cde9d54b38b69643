#pragma once

#include <PictureCore/TextInfo.h>

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <vector>

class QFontMetricsF;

namespace Zantro::Varnel::VarnelText {

using TextRendering = PictureCore::TextInfoDetails::RenderingType;

// A laid-out text block: the outline of every glyph, inside a rectangle that starts at (0, 0).
struct TextLayout
{
    QPainterPath path;
    QRectF rect;
};

// One laid-out line: the path's baseline at y = 0; the rectangle is the line's measured extent,
// which may reach past the path by edge spaces.
struct TextLine
{
    QPainterPath path;
    QRectF rect;
};

// An outline placed in a line: moved by `offset`, it is where `bounds` says, to within rounding,
// once another outline follows it in a path (addPath then drops a trailing move).
struct PlacedOutline
{
    QPainterPath outline;
    QPointF offset;
    QRectF bounds;
};

// One laid-out line as the outlines it is drawn from, in order: the layout moves them into its
// block once instead of building each line's path first. The rectangle is as a TextLine's.
struct PlacedLine
{
    std::vector<PlacedOutline> pieces;
    QRectF rect;
};

// "Double click to edit", translated: what an empty text shows and measures.
QString TextPlaceholder();

// The font of a record at a point size, for a 96-dpi device: outlines and metrics then come out
// the same whatever the screen's logical dpi, so natural sizes in records and text burnt into
// saved images agree between machines.
QFont MakeTextFont(const TextRendering& rendering, int pointSize);

// The point size the font is built at: the smallest available size not below the requested one
// (clamped to the record's range), or the largest available.
int SnapFontSize(const TextRendering& rendering);

// The record's lines, upright or with turned letters.
std::vector<PlacedLine> BuildTextLines(const TextRendering& rendering, const QFont& font, const QFontMetricsF& metrics);

// The lines' outlines in one path: line i moved by offsets[i], then everything by `shift` and
// through `scale`, each outline in turn, so that the block's path is written once.
QPainterPath JoinLines(const std::vector<PlacedLine>& lines, const std::vector<QPointF>& offsets, const QPointF& shift,
                       const QTransform& scale = QTransform());
// JoinLines(lines, offsets, {}).boundingRect(), exactly, from the few outlines that can reach
// its edges.
QRectF JoinedBounds(const std::vector<PlacedLine>& lines, const std::vector<QPointF>& offsets);

// An upright line; leading and trailing spaces count for its width.
PlacedLine PlaceLineOutline(const QString& text, const QFont& font, bool underline);
TextLine MakeLineOutline(const QString& text, const QFont& font, bool underline);

// A line whose letters (grapheme clusters) are each turned by `angle` radians about their own
// centre and set side by side `gap` apart; a blank advances by `blank`, an edge space widens the
// rectangle by `edge`.
TextLine MakeRotatedLettersLine(const QString& text, const QFont& font, double angle, double blank, double edge,
                                double gap);

} // namespace Zantro::Varnel::VarnelText
