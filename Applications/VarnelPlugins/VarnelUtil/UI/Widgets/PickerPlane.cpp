/*
 * Maps between points of the square and colours: saturation runs along x and value runs up y,
 * matching the picture's layout. Clicks need no translation, and dragging feeds clamped points to
 * the base class's selection.
 */
#include <VarnelUtil/UI/Widgets/PickerPlane.h>

#include <QMouseEvent>

namespace Zantro::Varnel {

PickerPlane::PickerPlane(QWidget* parent) : BaseColorSelectPlane(parent) {}

QPoint PickerPlane::PosClickToPosSelection(const QPoint& click) const
{
    return click;
}

std::pair<QPoint, bool> PickerPlane::FindPointWithColor(const QColor& color) const
{
    const QSize picture = PictureSize();
    // Truncated to a pixel: in a picture 216 wide, saturation 0.5 gives 215 * 0.5 = 107.5, so x is
    // 107. A value of 1 lands on row 0. The flag is true since a colour has a point here whatever
    // its hue.
    const int x = static_cast<int>((picture.width() - 1) * color.saturationF());
    const int y = static_cast<int>((picture.height() - 1) * (1.0 - color.valueF()));
    return {{x, y}, true};
}

void PickerPlane::mouseMoveEvent(QMouseEvent* event)
{
    // A drag that leaves the square keeps the marker on its border.
    const QPoint at(qBound(0, event->pos().x(), width() - 1), qBound(0, event->pos().y(), height() - 1));
    UpdateSelectionImpl(at);
    BaseColorSelectPlane::mouseMoveEvent(event);
}

} // namespace Zantro::Varnel
