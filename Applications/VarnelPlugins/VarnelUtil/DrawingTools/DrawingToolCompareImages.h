#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolOriginalBase.h>

class QGraphicsLineItem;

namespace Zantro::Varnel {

// Shows the unedited and the edited picture side by side, a separator line between them that
// runs across the visible height.
class VARNELUTIL_EXPORT DrawingToolCompareImages : public DrawingToolOriginalBase
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolCompareImages() override;

    // No context menu over the comparison.
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;

signals:
    // Either picture is missing or empty: the tool shows nothing.
    void errorCreate();

protected:
    DrawingToolCompareImages(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

private slots:
    void UpdateSeparator(double scale);

private:
    void BuildSideBySide(const boost::intrusive_ptr<Proc::IDataVideo>& original,
                         const boost::intrusive_ptr<Proc::IDataVideo>& current);

    QGraphicsLineItem* separator_ = nullptr;
};

} // namespace Zantro::Varnel
