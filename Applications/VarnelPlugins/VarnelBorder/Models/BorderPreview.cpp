/*
 * Renders a border around a sample photo at thumbnail size. MakePixmap scales the photo to device
 * pixels, asks the border's painter for its margins, enlarges the canvas through ExpandImage
 * unless the border lies inside the picture, and paints the border last. GetSize supplies the
 * canvas height, so list layout and drawing use the same formula.
 */
#include "BorderPreview.h"

#include <VarnelBorder/BorderConstants.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Zantro::Varnel::VarnelBorder {

QImage BorderPreview::SamplePicture()
{
    QImage picture(SAMPLE_PICTURE);
    if (!picture.isNull())
        return picture;
    // Sky, sun and hills: enough for a border to show what it does.
    picture = QImage(420, 280, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 280);
    sky.setColorAt(0, QColor(86, 148, 214));
    sky.setColorAt(1, QColor(236, 201, 150));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 222, 120));
    painter.drawEllipse(QPointF(300, 90), 34, 34);
    // The outline runs from the bottom left corner up to the hills, along two curves to the right
    // edge and down again; filling closes it along the bottom.
    QPainterPath hills(QPointF(0, 280));
    hills.lineTo(0, 190);
    hills.cubicTo(110, 130, 190, 230, 300, 180);
    hills.cubicTo(360, 155, 400, 170, 420, 175);
    hills.lineTo(420, 280);
    painter.setBrush(QColor(64, 112, 72));
    painter.drawPath(hills);
    return picture;
}

QSize BorderPreview::GetSize(const QSize& size, const PictureCore::BorderInfo& info) const
{
    const auto painter = BorderPainter::Create(nullptr, info);
    const double w = size.width();
    const double h = size.height();
    const BorderPainter::Margins m = painter->GetMargins(QRectF(0, 0, w, h));
    // The width stays fixed and the height follows the framed proportions. For 100 x 50 with
    // margins of 10 on each side: 100 / 120.5 * 70.5 = 58.5, rounded up to 59.
    const double height = std::ceil(w / (m.left + m.right + w + 0.5) * (m.top + m.bottom + h + 0.5));
    // Converting an infinite or undefined quotient to int is undefined behaviour, so the given
    // height is used then.
    return QSize(size.width(), std::isfinite(height) ? int(height) : size.height());
}

QPixmap BorderPreview::MakePixmap(const QSize& size, const PictureCore::BorderInfo& info, qreal devicePixelRatio) const
{
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    if (pixels.isEmpty())
        return QPixmap();
    const auto painter = BorderPainter::Create(nullptr, info);
    const QImage scaled = SamplePicture().scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const BorderPainter::Margins m = painter->GetMargins(QRectF(QPointF(0, 0), QSizeF(scaled.size())));
    QImage canvas = painter->IsInside() ? scaled : ExpandImage(m, info, scaled, QColor(Qt::transparent));
    {
        // The painter must end before the canvas is converted to a pixmap, hence the inner scope.
        QPainter qp(&canvas);
        // The border is given the canvas less its margins: a 100 x 59 canvas with margins of 10
        // leaves 80 x 39 at (10, 10), close to the photo's 2:1.
        painter->Paint(&qp,
                       QRectF(m.left, m.top, canvas.width() - m.left - m.right, canvas.height() - m.top - m.bottom));
    }
    QPixmap pixmap = QPixmap::fromImage(canvas);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// `margins` and `info` must describe the same border: `info` sets the canvas size through GetSize,
// `margins` the place of the picture.
QImage BorderPreview::ExpandImage(const BorderPainter::Margins& margins, const PictureCore::BorderInfo& info,
                                  const QImage& image, const QColor& fill) const
{
    QImage canvas(GetSize(image.size(), info), image.format());
    canvas.fill(fill);
    const QRectF part(margins.left, margins.top, image.width() - margins.left - margins.right,
                      image.height() - margins.top);
    QPainter painter(&canvas);
    painter.drawImage(part, image, part);
    return canvas;
}

} // namespace Zantro::Varnel::VarnelBorder
