#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>
#include <VarnelUtil/DrawingTools/IDrawingToolSelectArea.h>

#include <vector>

class QGraphicsItem;

namespace Zantro::Varnel::VarnelCopyPaste {

// The rectangle selection base: the resizable frame with the rectangle cursor, and the outline
// items of the selection, which it owns.
class VARNELCOPYPASTE_EXPORT DrawingToolBaseRectangle : public DrawingToolFrame, public virtual IDrawingToolSelectArea
{
    Q_OBJECT

protected:
    DrawingToolBaseRectangle(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBaseRectangle() override;

    // Takes the outline items off the view's scene; with deleteItems also deletes them.
    void ClearPaths(bool deleteItems);

    std::vector<QGraphicsItem*> paths;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
