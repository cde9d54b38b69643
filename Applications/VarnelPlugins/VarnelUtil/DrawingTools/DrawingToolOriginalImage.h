#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolOriginalBase.h>

namespace Zantro::Varnel {

// Shows the unedited picture alone in place of the edited one.
class VARNELUTIL_EXPORT DrawingToolOriginalImage : public DrawingToolOriginalBase
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolOriginalImage() override;

protected:
    DrawingToolOriginalImage(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
};

} // namespace Zantro::Varnel
