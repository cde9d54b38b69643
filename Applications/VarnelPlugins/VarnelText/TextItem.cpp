#include "TextItem.h"

#include "TextShaping.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>

namespace Zantro::Varnel::VarnelText {

TextLayout TextItem::Layout(const TextRendering& source)
{
    // Sizes come from projects, sessions, the clipboard and settings.
    TextRendering rendering = source;
    rendering.fontSize = std::clamp(rendering.fontSize, TextRendering::FONT_SIZE_MIN, TextRendering::FONT_SIZE_MAX);

    QFont font = MakeTextFont(rendering, SnapFontSize(rendering));
    // Underline is drawn by the line outlines.
    font.setUnderline(false);
    const QFontMetricsF metrics(font);
    std::vector<TextLine> lines = BuildTextLines(rendering, font, metrics);

    QRectF united;
    for (const TextLine& line : lines)
        united = united.united(line.rect);
    const double width = united.width();

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    int elements = 0;
    for (const TextLine& line : lines)
        elements += line.path.elementCount();
    path.reserve(elements);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double lineWidth = lines[i].rect.width();
        double x = 0;
        if (rendering.alignment == TextRendering::ALIGN_CENTER)
            x = (width - lineWidth) * 0.5;
        else if (rendering.alignment == TextRendering::ALIGN_RIGHT)
            x = width - lineWidth;
        lines[i].path.translate(x, double(i) * metrics.lineSpacing());
        path.addPath(lines[i].path);
    }

    ApplyShear(rendering, path);
    ApplyPerspective(rendering, path);
    ApplyWaveKind(rendering, path, metrics);

    const int pt = font.pointSize();
    const double margin = (metrics.averageCharWidth() * 0.5 +
                           (rendering.outlineThickness * 10 * pt / 96 + rendering.borderThickness * 10 * pt)) *
                          0.5;
    QRectF rect = path.boundingRect().adjusted(-margin, -margin, margin, margin);
    path.translate(-rect.topLeft());
    rect.moveTo(0, 0);

    if (rendering.fontSize != pt) {
        const double s = rendering.fontSize / font.pointSizeF();
        const QTransform scale(s, 0, 0, s, 0, 0);
        path = scale.map(path);
        rect = scale.mapRect(rect);
    }
    return {path, rect};
}

void TextItem::MeasureNaturalSize(TextRendering& rendering)
{
    const QRectF rect = Layout(rendering).rect;
    rendering.naturalWidth = rect.width();
    rendering.naturalHeight = rect.height();
}

} // namespace Zantro::Varnel::VarnelText
