#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <Interfaces/IAppMenuProvider.h>

#include <QObject>

class QGraphicsView;
class QMouseEvent;

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// Mix-in of canvas tools that tell the edit menu of a right click inside the current selection:
// MenuActionCopy for a selected pixel, MenuActionNone otherwise and when the tool goes.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolEventer : public QObject
{
    Q_OBJECT

signals:
    void selectedAreaClickedInside(MenuActionType type);

protected:
    DrawingToolEventer();
    ~DrawingToolEventer() override;

    // Reports a right-button press; other presses are left alone.
    void HandleMousePressEvent(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer, QMouseEvent* event);
};

} // namespace Zantro::Varnel::VarnelDrawingTools
