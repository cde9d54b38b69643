#pragma once

#include <VarnelDrawingTools/SceneItems/IPositionable.h>

#include <QPointF>

class QGraphicsItem;
class QGraphicsItemGroup;

namespace Zantro::Varnel::VarnelDrawingTools {

// Places an item relative to its group's bounding rectangle by a fixed recipe.
class VARNELDRAWINGTOOLS_EXPORT Positionable : public virtual IPositionable
{
public:
    // x = group left + groupWidthToX * group width + groupHeightToX * group height
    //     + itemWidthToX * item width + itemHeightToX * item height + offsetX, y likewise; the
    // transform origin is (originX * item width, originY * item height).
    struct Initializer
    {
        double groupWidthToX = 0.0;
        double groupHeightToX = 0.0;
        double groupWidthToY = 0.0;
        double groupHeightToY = 0.0;
        double itemWidthToX = 0.0;
        double itemHeightToX = 0.0;
        double itemWidthToY = 0.0;
        double itemHeightToY = 0.0;
        double originX = 0.0;
        double originY = 0.0;
        double offsetX = 0.0;
        double offsetY = 0.0;
    };

    Positionable(const Positionable&) = default;
    Positionable(Positionable&&) = default;
    ~Positionable() override;

    void SetPosition() const override;
    const Initializer& GetInitializer() const;

protected:
    Positionable(const QGraphicsItemGroup& group, QGraphicsItem& item, const Initializer& init);

    // The position the recipe gives the item, in its parent's coordinates.
    QPointF RecipePosition() const;
    void SetOrigin() const;

private:
    const QGraphicsItemGroup& group_;
    QGraphicsItem& item_;
    Initializer init_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
