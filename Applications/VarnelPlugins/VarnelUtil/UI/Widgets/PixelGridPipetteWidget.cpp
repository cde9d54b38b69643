/*
 * Magnifies the area handed to SetScreenArea into an image of the styled size, one filled cell per
 * source pixel, then draws a cross in the middle and shows the result in a label below the
 * read-out row. The image is rebuilt from scratch on each call, so a size changed by the style
 * sheet takes effect with the next one.
 */
#include <VarnelUtil/UI/Widgets/PixelGridPipetteWidget.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace Zantro::Varnel {

namespace {

// The pitch exceeds the fill by one pixel, and that gap is the black grid line.
constexpr int CELL_PITCH = 16;
constexpr int CELL_FILL = 15;

// Both corners are inclusive, and the rectangle is clipped to the image because setPixel needs
// valid coordinates.
void FillRect(QImage& image, int left, int top, int right, int bottom, QRgb value)
{
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x)
            image.setPixel(x, y, value);
}

} // namespace

PixelGridPipetteWidget::PixelGridPipetteWidget() : PixelGridPipetteWidget(nullptr) {}

PixelGridPipetteWidget::PixelGridPipetteWidget(QWidget* parent) : PipetteWidget(parent), label(new QLabel(this))
{
    label->setObjectName("PixelGridPipetteWidgetLabel");
    AddSecondRow(label);
}

PixelGridPipetteWidget::~PixelGridPipetteWidget() = default;

void PixelGridPipetteWidget::SetScreenArea(const QPixmap& area)
{
    if (!label)
        return;
    // Until a style sheet gives both sizes there is nothing to draw into, so the label is emptied.
    if (gridWidth <= 0 || gridHeight <= 0) {
        label->setPixmap(QPixmap());
        return;
    }
    QImage image(gridWidth, gridHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QImage source = area.toImage();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            FillRect(image, CELL_PITCH * x, CELL_PITCH * y, CELL_PITCH * x + CELL_FILL - 1,
                     CELL_PITCH * y + CELL_FILL - 1, source.pixel(x, y) | 0xff000000u);

    // At 208 x 112 the centre is (104, 56), inside the cell of pixel (6, 3), which covers x 96 to
    // 110 and y 48 to 62. The dark bars go first, so the one-pixel white lines over them keep a
    // dark edge.
    const int cx = gridWidth / 2;
    const int cy = gridHeight / 2;
    const QRgb outline = QColor(0, 0, 0, 127).rgb();
    FillRect(image, cx - 1, cy - 6, cx + 1, cy + 6, outline);
    FillRect(image, cx - 6, cy - 1, cx + 6, cy + 1, outline);
    FillRect(image, cx, cy - 5, cx, cy + 5, qRgb(255, 255, 255));
    FillRect(image, cx - 5, cy, cx + 5, cy, qRgb(255, 255, 255));
    label->setPixmap(QPixmap::fromImage(image));
}

} // namespace Zantro::Varnel
