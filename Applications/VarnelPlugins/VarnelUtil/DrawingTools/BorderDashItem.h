#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QGraphicsItem>
#include <QRegion>

namespace Zantro::Varnel {

// A dashed outline of the scene rectangle above every other item, clipped to the region
// collected from the items that reach beyond the image.
class VARNELUTIL_EXPORT BorderDashItem : public QGraphicsItem
{
public:
    BorderDashItem();
    ~BorderDashItem() override;

    // Neither schedules a repaint; the caller does.
    void AddRegion(const QRegion& region);
    void SetRegion(const QRegion& region);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRegion region_;
};

} // namespace Zantro::Varnel
