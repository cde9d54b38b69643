/*
 * Draws a grey and white checkerboard whose squares keep their size on the screen at any zoom. The
 * area is kept in the item's own coordinates and serves as its bounds; each paint maps it to
 * device pixels and fills it there with a repeated tile.
 */
#include "TransparencyGrid.h"

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <QPainter>
#include <QPixmap>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

QPixmap Tile()
{
    // Two squares a side, 16 by 16 pixels, grey at top left and bottom right, so that repeats join
    // without a seam.
    QPixmap tile(2 * TransparencyGrid::SQUARE, 2 * TransparencyGrid::SQUARE);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    const QColor grey(204, 204, 204);
    painter.fillRect(0, 0, TransparencyGrid::SQUARE, TransparencyGrid::SQUARE, grey);
    painter.fillRect(TransparencyGrid::SQUARE, TransparencyGrid::SQUARE, TransparencyGrid::SQUARE,
                     TransparencyGrid::SQUARE, grey);
    return tile;
}

} // namespace

TransparencyGrid::TransparencyGrid(const QRectF& area) : Unrenderable(this), area(area)
{
    // Under the photo, whose transparent pixels let it show.
    setZValue(UIDefaultValue::ZValue::Default - 1);
    setAcceptedMouseButtons(Qt::NoButton);
}

TransparencyGrid::~TransparencyGrid() = default;

QRectF TransparencyGrid::boundingRect() const
{
    return area;
}

void TransparencyGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Squares of the screen, not of the photo: painted without the view's scale.
    const QRect onScreen = painter->transform().mapRect(area).toAlignedRect();
    painter->save();
    painter->resetTransform();
    // Starts the pattern at the area's corner, so the squares move along with the area when the
    // view scrolls.
    painter->setBrushOrigin(onScreen.topLeft());
    painter->fillRect(onScreen, QBrush(Tile()));
    painter->restore();
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
