#pragma once

#include <VarnelDrawingTools/SceneItems/Unrenderable.h>

#include <QGraphicsRectItem>
#include <QPolygon>

#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelDrawingTools {

// Shades with translucent black everything outside a selection made of polygons, each either
// shaded (true) or cut out of the shading (false), in list order.
class VARNELDRAWINGTOOLS_EXPORT GreyRegionItem : public QGraphicsRectItem, private Unrenderable
{
public:
    using Regions = std::vector<std::pair<QPolygon, bool>>;

    explicit GreyRegionItem(QGraphicsItem* parent = nullptr);
    ~GreyRegionItem() override;

    // In scene coordinates; in a scene the item then covers the scene rectangle.
    void Update(Regions&& regions);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    Regions regions_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
