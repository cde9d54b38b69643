#pragma once

#include <VarnelDrawingTools/SceneItems/Unrenderable.h>

#include <QGraphicsObject>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// A checkerboard under the photo, where its transparent pixels show through, in squares of a
// fixed size on the screen at every zoom. Left out of rendered output. An object, so that its
// tool can tell whether the scene deleted it first.
class TransparencyGrid : public QGraphicsObject, private VarnelDrawingTools::Unrenderable
{
public:
    // The side of a square in screen pixels.
    static constexpr int SQUARE = 8;

    explicit TransparencyGrid(const QRectF& area);
    ~TransparencyGrid() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF area;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
