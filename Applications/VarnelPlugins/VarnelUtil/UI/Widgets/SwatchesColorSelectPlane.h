#pragma once

#include <VarnelUtil/UI/Widgets/BaseColorSelectPlane.h>

namespace Zantro::Varnel {

// A grid of equal swatch cells; a click selects the centre of its cell.
class VARNELUTIL_EXPORT SwatchesColorSelectPlane : public BaseColorSelectPlane
{
    Q_OBJECT

public:
    explicit SwatchesColorSelectPlane(QWidget* parent = nullptr);

    void SetCountSwatches(int columns, int rows);

protected:
    QPoint PosClickToPosSelection(const QPoint& click) const override;
    std::pair<QPoint, bool> FindPointWithColor(const QColor& color) const override;

private:
    QSize CellSize() const;

    int columns = 0;
    int rows = 0;
};

} // namespace Zantro::Varnel
