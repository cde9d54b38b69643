#pragma once

#include <VarnelUtil/UI/Widgets/BaseColorSelectPlane.h>

namespace Zantro::Varnel {

// A saturation/value square: a click selects the exact point and dragging moves it.
class VARNELUTIL_EXPORT PickerPlane : public BaseColorSelectPlane
{
    Q_OBJECT

public:
    explicit PickerPlane(QWidget* parent = nullptr);

protected:
    QPoint PosClickToPosSelection(const QPoint& click) const override;
    std::pair<QPoint, bool> FindPointWithColor(const QColor& color) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace Zantro::Varnel
