/*
 * Maps clicks and colours to the centres of a grid of cells laid over the plane's picture. The
 * cell size is worked out anew for each query, so a changed picture or grid needs no extra step.
 */
#include <VarnelUtil/UI/Widgets/SwatchesColorSelectPlane.h>

#include <QImage>

namespace Zantro::Varnel {

namespace {

// Multiplies before halving to lose less to rounding: for cells 15 wide, column 2 spans 30 to 44
// and gives 15 * 5 / 2 = 37.
QPoint CellCentre(const QSize& cell, int column, int row)
{
    return {cell.width() * (2 * column + 1) / 2, cell.height() * (2 * row + 1) / 2};
}

} // namespace

SwatchesColorSelectPlane::SwatchesColorSelectPlane(QWidget* parent) : BaseColorSelectPlane(parent) {}

void SwatchesColorSelectPlane::SetCountSwatches(int columns_, int rows_)
{
    columns = columns_;
    rows = rows_;
}

QSize SwatchesColorSelectPlane::CellSize() const
{
    // Avoids a division by zero; the default QSize counts as empty, which callers test for.
    if (columns <= 0 || rows <= 0)
        return {};
    const QSize picture = PictureSize();
    return {picture.width() / columns, picture.height() / rows};
}

QPoint SwatchesColorSelectPlane::PosClickToPosSelection(const QPoint& click) const
{
    const QSize cell = CellSize();
    if (cell.isEmpty())
        return {-1, -1};
    // Whole-number division finds the cell: x = 40 with width 15 is column 2.
    return CellCentre(cell, click.x() / cell.width(), click.y() / cell.height());
}

// Samples only cell centres, row by row; the first exact match wins.
std::pair<QPoint, bool> SwatchesColorSelectPlane::FindPointWithColor(const QColor& color) const
{
    const QSize cell = CellSize();
    if (cell.isEmpty())
        return {QPoint(), false};
    const QImage image = pixmap(Qt::ReturnByValue).toImage();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPoint centre = CellCentre(cell, column, row);
            if (image.valid(centre) && image.pixelColor(centre) == color)
                return {centre, true};
        }
    }
    return {QPoint(), false};
}

} // namespace Zantro::Varnel
