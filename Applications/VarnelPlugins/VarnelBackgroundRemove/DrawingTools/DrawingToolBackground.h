#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBarWidgetType.h>

#include <Interfaces/IAppMenuProvider.h>

#include <PictureCore/CoreUtil.h>

#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class QImage;

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::VarnelDrawingTools {
class PathItem;
}

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The base of the canvas tools that mark the object and the background: a brush whose strokes
// start with the panel's contour smoothing. While both kinds of marks exist, the tool shows the
// selection's outlines and shades, at half strength, what is neither background nor selected.
// After a new tool's first, the outlines and the shade are made beside the window's thread and
// shown when they come; the ones shown stay until then.
// A right press tells the edit menu whether it hit the selection. While a marking tool exists,
// the workspace shows the compact progress bar.
class DrawingToolBackground : public VarnelDrawingTools::DrawingToolBaseBrush
{
    Q_OBJECT

public:
    ~DrawingToolBackground() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    // Takes the outlines and the overlay off the scene; ones still being made are not shown.
    void HandleResetWorkspaceController() override;

    // Both kinds of marks exist on a marking-stage selection.
    static bool HasBothMarks(const PictureCore::IPictureCoreDrawer& drawer);
    // The overlay's alpha: 0 where `marks` holds the background or `painted` is set, else 128.
    // Both are 8-bit planes of one size; `out` gets their size.
    static void GrayRegionAlpha(const cv::Mat& marks, const cv::Mat& painted, QImage& out);

signals:
    void selectedAreaClickedInside(MenuActionType type);
    void setProgressBarWidget(ProgressBarWidgetType type);

public slots:
    void OnUpdateItems();
    void OnSetSmoothContours(int value);
    void OnSetSmoothContoursFinished();

protected:
    DrawingToolBackground(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
                          bool connectContourEvents);

private:
    struct SelectionLook;
    // The marking frame of a marking-stage selection, else null.
    boost::intrusive_ptr<Proc::IDataVideo> CurrentMarks() const;
    // The outlines and the overlay of `marks`, on any thread: a frame in the history is never
    // written, so it is read where it lies.
    static SelectionLook MakeLook(const Proc::IDataVideo& marks, int smoothing);
    void ShowLook(const SelectionLook& look);
    void RemoveItems();

    class GrayRegionItem;
    std::vector<std::unique_ptr<VarnelDrawingTools::PathItem>> contourItems;
    std::unique_ptr<GrayRegionItem> grayRegionItem;
    int smoothContours = 0;
    // Shared with the looks being made, which may end after the tool.
    struct LookQueue;
    std::shared_ptr<LookQueue> looks;
    // The marks and smoothing of the look asked for last: asking again makes nothing new.
    boost::intrusive_ptr<Proc::IDataVideo> askedMarks;
    int askedSmoothing = 0;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
