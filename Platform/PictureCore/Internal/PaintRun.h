#pragma once

#include "SelectionShade.h"

#include <PictureCore/IPictureCoreDrawerPainter.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>

#include <opencv2/core/mat.hpp>

#include <mutex>
#include <optional>
#include <vector>

namespace Zantro::PictureCore::Internal {

// The stroke of one painting run: the mask it builds from the state it started on, or, for
// the clone stamp, the pixels it copies. Patches show each step as the canvas shows it.
class PaintRun
{
public:
    using PaintPatch = IPictureCoreDrawerPainter::PaintPatch;

    // The colour channels of the frame the wand read last: clicks on one state convert it once.
    class ColourCache
    {
    public:
        cv::Mat Get(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);
        void Clear();

    private:
        std::mutex mutex_;
        boost::intrusive_ptr<const Proc::IDataVideo> frame_;
        cv::Mat colour_;
    };

    // `wholeImage`: the run was opened at MAX_POS and paints no stroke.
    PaintRun(const boost::intrusive_ptr<ISettingsPainter>& painter, const SettingsBrush& brush,
             boost::intrusive_ptr<const Proc::IDataVideo> frame, boost::intrusive_ptr<Proc::IDataVideo> mask,
             boost::intrusive_ptr<const Proc::IFactoryDataVideo> frames, ColourCache& colours, bool wholeImage);

    PaintPatch Begin(int x, int y);
    PaintPatch Continue(int x, int y);
    // Closes the stroke at (x, y); false when an outline ended at (-1, -1), which cancels it.
    bool Finish(int x, int y);
    void ClearMask();
    void InvertMask();

    bool IsLongOperation() const;
    bool IsWholeImage() const { return wholeImage_; }
    // The painter the run began with; painters set later serve the next runs.
    const boost::intrusive_ptr<ISettingsPainter>& GetPainter() const { return painter_; }
    bool IsMaskChanged() const { return maskChanged_; }
    // The run's mask as a frame (the state's own while unchanged); null when it selects nothing.
    boost::intrusive_ptr<Proc::IDataVideo> GetMaskFrame() const;
    // As GetMaskFrame, for the run's end: the frame the mask was painted in is handed over
    // without a copy. The run's mask is gone then: nothing paints or reads it after.
    boost::intrusive_ptr<Proc::IDataVideo> TakeMaskFrame();
    // The run's mask itself, without a copy; filled once the mask changed.
    const cv::Mat& GetMask() const { return mask_; }
    // The painted pixels; null when the run changed none.
    boost::intrusive_ptr<Proc::IDataVideo> GetPaintedFrame() const;
    const std::vector<IPictureCoreDrawerPainter::PaintStroke>& GetStrokes() const { return strokes_; }
    // `frame` (packed: a source of the run or a mask) scaled down to `size` by pixel area, kept
    // for the run, so that the steps of a live preview scale each frame once. Null when the
    // frame is planar or `size` is not smaller than it.
    boost::intrusive_ptr<Proc::IDataVideo> Reduced(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                   const Conf::FrameInfo& size);

private:
    SettingsPainterEffectsPackage::StrokeKind Kind() const;
    cv::Mat& Mask();
    // A grey frame of the run's size whose samples the caller writes, every one.
    boost::intrusive_ptr<Proc::IDataVideo> NewMaskFrame() const;
    int Value() const;
    // Stamps from the last point to (x, y); the box of what changed.
    cv::Rect StampTo(cv::Point point);
    // Merges coverage that is 0 outside `area`; the box of what changed.
    cv::Rect FillArea(cv::Mat& coverage, cv::Rect area);
    // How the canvas shows the mask of a run of `package` once the run ended; none where it shows
    // the frame's own pixels.
    static std::optional<MaskLook> CanvasLook(const SettingsPainterEffectsPackage* package);
    // The pixels of `changed` (or of the whole frame, once, where the canvas showed no selection
    // before) as the canvas shows them with the run's mask, or a clone stroke's with the selection.
    PaintPatch MakePatch(cv::Rect changed);
    void AddPoint(int x, int y);

    ColourCache& colours_;
    boost::intrusive_ptr<ISettingsPainter> painter_;
    const SettingsPainterEffectsPackage* package_ = nullptr;
    SettingsBrush brush_;
    boost::intrusive_ptr<const Proc::IDataVideo> frame_;
    boost::intrusive_ptr<Proc::IDataVideo> baseMask_;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> frames_;
    bool wholeImage_;
    const std::optional<MaskLook> look_;

    // Painted in maskFrame_'s pixels, unless a first fill took a matrix of its own.
    cv::Mat mask_;
    boost::intrusive_ptr<Proc::IDataVideo> maskFrame_;
    bool maskChanged_ = false;
    // Whether a patch of the whole frame was handed back.
    bool shownWhole_ = false;
    // The clone stamp's copy of the frame and its matrix.
    boost::intrusive_ptr<Proc::IDataVideo> painted_;
    cv::Mat paintedPixels_;
    bool pixelsChanged_ = false;
    cv::Mat stamp_;
    std::vector<cv::Point> outline_;
    std::vector<IPictureCoreDrawerPainter::PaintStroke> strokes_;
    struct Reduction
    {
        boost::intrusive_ptr<const Proc::IDataVideo> source;
        boost::intrusive_ptr<Proc::IDataVideo> reduced;
    };
    std::vector<Reduction> reductions_;
};

} // namespace Zantro::PictureCore::Internal
