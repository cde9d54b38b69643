#pragma once

#include "DrawingToolBackground.h"

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The edge tool of the second step (mask brushes and the refine brush). It shows no outline;
// when the panel readies it, it sets the edge stage up from the marked selection.
class DrawingToolBackgroundRefine : public DrawingToolBackground
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    DrawingToolBackgroundRefine(QGraphicsView& view,
                                const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBackgroundRefine() override;

    void updateCursor() override;

public slots:
    void OnReadyForSetup();
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
