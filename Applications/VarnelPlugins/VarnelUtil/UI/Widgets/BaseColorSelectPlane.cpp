/*
 * Shows a picture of colours and turns a point on it into a colour. A click goes through the
 * subclass's PosClickToPosSelection() to a point, which is stored, repainted and reported with
 * colorChanged. SetColor() goes the other way through FindPointWithColor() and itself emits
 * nothing, so a caller can set a colour without getting it back as a change.
 */
#include <VarnelUtil/UI/Widgets/BaseColorSelectPlane.h>

#include <QMouseEvent>
#include <QPainter>

namespace Zantro::Varnel {

struct BaseColorSelectPlane::Impl
{
    // In picture pixels, which are also label coordinates because the picture sits at the
    // top-left.
    QPoint selection;
    // Governs the marker alone; GetColor() reads the point even while this is false.
    bool hasSelection = false;
    QPixmap selectPixmap;
};

BaseColorSelectPlane::BaseColorSelectPlane() : BaseColorSelectPlane(nullptr) {}

BaseColorSelectPlane::BaseColorSelectPlane(QWidget* parent) : QLabel(parent), d(std::make_unique<Impl>())
{
    setFocusPolicy(Qt::ClickFocus);
    // Clicks read the picture at their own coordinates: it must lie at the top-left corner at its
    // own size, also where a layout offers the plane more room.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

BaseColorSelectPlane::~BaseColorSelectPlane() = default;

void BaseColorSelectPlane::SetColorPixmap(const QPixmap& pixmap)
{
    setPixmap(pixmap);
}

void BaseColorSelectPlane::SetSelectPixmap(const QPixmap& pixmap)
{
    d->selectPixmap = pixmap;
}

QColor BaseColorSelectPlane::GetColor() const
{
    return GetColorImpl(d->selection);
}

void BaseColorSelectPlane::SetColor(const QColor& color)
{
    // Many points can share a colour; a marker already on a matching one stays where the user put
    // it.
    if (d->hasSelection && GetColor() == color)
        return;
    const auto [point, found] = FindPointWithColor(color);
    if (found)
        d->selection = point;
    d->hasSelection = found;
    repaint();
}

QSize BaseColorSelectPlane::PictureSize() const
{
    return pixmap(Qt::ReturnByValue).size();
}

QColor BaseColorSelectPlane::GetColorImpl(const QPoint& point) const
{
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    // An empty picture contains no point, so the result is then an invalid QColor.
    if (!QRect(QPoint(), picture.size()).contains(point))
        return QColor();
    // Copies one pixel first, so that the whole picture is not converted to an image.
    return picture.copy(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0);
}

void BaseColorSelectPlane::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    UpdateSelectionImpl(event->pos());
}

void BaseColorSelectPlane::UpdateSelectionImpl(const QPoint& position)
{
    // A label larger than its picture has no colour beside the picture.
    const QPoint selection = PosClickToPosSelection(position);
    if (!QRect(QPoint(), PictureSize()).contains(selection))
        return;
    d->selection = selection;
    d->hasSelection = true;
    repaint();
    emit colorChanged(GetColorImpl(d->selection));
}

void BaseColorSelectPlane::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (d->hasSelection)
        DrawSelection();
}

void BaseColorSelectPlane::DrawSelection()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = d->selectPixmap.size();
    // Centres the marker: an 11 by 11 marker for point (50, 50) is drawn from (45, 45).
    painter.drawPixmap(QRect(d->selection - QPoint(size.width() / 2, size.height() / 2), size), d->selectPixmap);
}

} // namespace Zantro::Varnel
