#pragma once

#include "DrawingToolMarkedBrush.h"

namespace Zantro::Varnel::VarnelRetouch {

// The freehand brush of the retouches whose painter does all the work along the stroke (skin,
// mascara, teeth, wrinkles); the cursor carries a plus sign.
class DrawingToolBrush : public DrawingToolMarkedBrush
{
    Q_OBJECT

public:
    DrawingToolBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBrush() override;

    void updateCursor() override;
};

// The same stroke with the eraser's painter; the cursor carries a minus sign.
class DrawingToolErase : public DrawingToolMarkedBrush
{
    Q_OBJECT

public:
    DrawingToolErase(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolErase() override;

    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelRetouch
