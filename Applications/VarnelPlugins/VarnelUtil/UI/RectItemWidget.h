#pragma once

#include <VarnelUtil/UI/IRectItem.h>

namespace Zantro::Varnel {

// An IRectItem over an existing widget, which the caller keeps alive; null is allowed. Hidden or
// missing widgets give a null rectangle and an empty region.
class VARNELUTIL_EXPORT RectItemWidget : public IRectItem
{
public:
    explicit RectItemWidget(QWidget* widget);

    // The widget's visible bounding rectangle.
    QRect GetRectInParentCoords(QWidget* parent) const override;
    // The widget's painted pixels, by the alpha mask of its grabbed image.
    QRegion GetVisibleRegionInParentCoords(QWidget* parent) const override;

private:
    QRect MapRectToParent(QWidget* parent) const;

    QWidget* widget_;
};

} // namespace Zantro::Varnel
