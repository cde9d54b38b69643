#pragma once

#include "DrawingToolBackground.h"

#include <memory>

namespace Zantro::Varnel {
class IWorkspaceController;
}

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

signals:
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);

public slots:
    void OnReadyForSetup();

private:
    bool settingUp = false;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
