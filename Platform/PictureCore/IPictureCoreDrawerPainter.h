#pragma once

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/SettingsBrush.h>

#include <ConfIface/FrameInfo.h>
#include <CoreIface/IRefCountable.h>
#include <CoreIface/RefCounted.h>
#include <Paramstore/Color.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

class MaskInfo;

// Painting runs and the brush: a run opens with BeginPaint, paints its stroke with Paint, takes
// its effects with UpdateSettings (each call re-renders the preview and publishes it as a
// temporary frame), and closes with EndPaint (one history entry) or CancelPaint (nothing
// recorded). A run opened at (MAX_POS, MAX_POS) renders its effects on the whole image within
// the current selection; one opened at an image point paints the stroke of the painter set
// with SetPainter. Setting a painter or a brush publishes no event. A run of a background
// removal painter (SettingsPainterSelCommonRemoveBackground) computes its selection into a new
// entry when it ends; when an effect fails there, no entry is made and the failure is published
// as a ThrowEvent.
class PICTURECORE_EXPORT IPictureCoreDrawerPainter : public virtual IRefCountable
{
public:
    // A position meaning "the whole image" rather than a point.
    static constexpr int MAX_POS = 0x7FFFFFFF;

    // The part of the canvas one painting step changed: the pixels of the columns
    // left..right - 1 and rows top..bottom - 1, as the canvas shows them. A null frame: the
    // step changed nothing.
    struct PICTURECORE_EXPORT PaintPatch
    {
        // Out of line: callers need not see the frame's class.
        PaintPatch();
        PaintPatch(const PaintPatch& other);
        PaintPatch(PaintPatch&& other) noexcept;
        PaintPatch& operator=(const PaintPatch& other);
        PaintPatch& operator=(PaintPatch&& other) noexcept;
        ~PaintPatch();

        boost::intrusive_ptr<Proc::IDataVideo> frame;
        std::uint32_t left = 0;
        std::uint32_t right = 0;
        std::uint32_t top = 0;
        std::uint32_t bottom = 0;

        // In 64 bits: a patch of a large image overflows 32.
        std::uint64_t GetArea() const { return std::uint64_t(right - left) * std::uint64_t(bottom - top); }
    };

    struct PaintPoint
    {
        int x = 0;
        int y = 0;
    };

    // One stroke of a run: its points in order and the brush it was painted with.
    struct PaintStroke
    {
        std::vector<PaintPoint> points;
        SettingsBrush brush;
    };

    // What a run painted at image points leaves with its history entry: its strokes and, for
    // the painters that render through a mask of their own (the effect blenders), the mask of
    // the package up to this entry (8-bit grey, shared, never written). Never changed once made.
    class PICTURECORE_EXPORT HistoryStroke final : public RefCounted<IRefCountable>
    {
    public:
        HistoryStroke(std::vector<PaintStroke> strokes, boost::intrusive_ptr<const Proc::IDataVideo> mask);
        ~HistoryStroke() override;

        const std::vector<PaintStroke>& GetStrokes() const { return strokes_; }
        const boost::intrusive_ptr<const Proc::IDataVideo>& GetMask() const { return mask_; }

    private:
        std::vector<PaintStroke> strokes_;
        boost::intrusive_ptr<const Proc::IDataVideo> mask_;
    };

    // Installs (a copy of) the painter of the next runs; `mask` (8-bit grey of the image's size,
    // non-zero inside) limits their effects to a region in place of the selection (null: the
    // selection). An open run keeps the painter, and the copy of it, it began with; a painter of
    // another class while a stroke is painted cancels the stroke and throws PictureCoreException.
    virtual void SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask = {}) = 0;
    // The installed painter itself (not a copy): a tool may change it in place and hand it back
    // with SetPainter. That changes the next runs only, never a history entry.
    virtual boost::intrusive_ptr<ISettingsPainter> GetPainter() const = 0;
    // Opens a run at (x, y). An open run is cancelled first.
    virtual PaintPatch BeginPaint(int x, int y) = 0;
    // Continues the open run's stroke to (x, y); a whole-image run paints nothing.
    virtual PaintPatch Paint(int x, int y) = 0;
    // New effects for the open run (copied); `wait` asks to publish the busy state meanwhile.
    // Without `wait`, a two-input run's step renders beside the caller, the newest step in
    // place of one not yet begun, and is shown when it comes; the run's end, a new run and a
    // cancel wait for it. A failure there ends the run, recording nothing, and is published.
    virtual void UpdateSettings(const EffectsSettings& settings, bool wait) = 0;
    // The open whole-image run with `settings`, rendered as UpdateSettings renders it but on the
    // image scaled down to `size` (each frame scaled once per run), for a live view while the
    // settings change quickly. Nothing is recorded or published: the run's result is still what
    // UpdateSettings renders. Null when the run is rendered otherwise or `size` is not smaller
    // than the image; the caller then renders with UpdateSettings. The base gives null.
    virtual boost::intrusive_ptr<Proc::IDataVideo> RenderRunPreview(const EffectsSettings& settings,
                                                                    const Conf::FrameInfo& size);
    // EndPaint's flag for a window that goes on taking strokes: a marking stroke of background
    // removal returns once its marks are in the entry, and the found area follows from beside
    // the caller, published as an applied frame when it comes.
    static constexpr int END_PAINT_SELECTION_BESIDE = 2;
    // Commits the open run as one history entry; without a run, or with neither effects nor a
    // changed mask, nothing happens. An outline painter ending at (-1, -1) cancels the run.
    virtual void EndPaint(int x, int y, int flags) = 0;
    virtual void CancelPaint(int flags) = 0;
    virtual bool IsPainting() const = 0;

    // The open run's mask becomes empty or its inverse; without a run PictureCoreException.
    // The base throws PictureCoreException.
    virtual void ClearMask();
    virtual void InvertMask();
    // Whether ending the open run with EndPaint's `flags` takes long enough to show the busy
    // state: a marking stroke of background removal ended with END_PAINT_SELECTION_BESIDE is not.
    virtual bool IsLongOperation(int flags = 0) const;
    // Whether the current state has a selection; `masks` receives its mask (one layer).
    virtual bool HasSelection(std::vector<boost::intrusive_ptr<const Proc::IDataVideo>>& masks) const;
    // Whether the current selection holds a pixel marked with one of `indexes`.
    virtual bool HasMarks(const std::vector<std::uint8_t>& indexes) const;
    // The strokes of the open run; false when there are none.
    virtual bool GetStrokes(std::vector<PaintStroke>& strokes) const;
    // The colour of the current image at (x, y); PictureCoreException outside the image. The
    // base throws PictureCoreException.
    virtual Color GetPixelColor(int x, int y) const;

    // --- the selection of background removal (layer -1; see SettingsPainterSelCommonRemoveBackground)
    // A new entry whose marking frame is `marks` (8-bit grey of the image's size, marking
    // indexes) and whose painter is that of `info`; the found foreground is recomputed from
    // the marks with that painter's smoothing. A failure (a frame of another size or format,
    // a painter of another kind, an effect failing) leaves the document as it was and is
    // published as a ThrowEvent: the canvas tools call this from their slots. The base throws
    // PictureCoreException.
    virtual void ApplyMask(const boost::intrusive_ptr<Proc::IDataVideo>& marks, const MaskInfo& info);
    // The history position whose selection ResetSelection brings back later.
    virtual int GetSelectionPosition() const;
    // A new entry whose selection (and the stage of background removal it is in) is that of
    // the state at history position `position`; 0 removes every mark. Nothing happens when
    // the current selection is that one already. The base throws PictureCoreException.
    virtual void ResetSelection(int position);
    // Whether the lasso outlines of background removal in the current state make a selection
    // the edge stage can start from: at least one visible outline, and with `requirePixels` a
    // selection that holds a pixel (minus outlines may take everything away). False in the base.
    virtual bool IsLassoSelectionReady(bool requirePixels) const;

    // The brush of the next strokes (copied). The base throws PictureCoreException: a drawer
    // without brushes refuses one.
    virtual void SetBrushSettings(const SettingsBrush& brush);
    // The brush set last, shared with the drawer and never changed by it; null until a brush
    // is set (also in the base).
    virtual boost::intrusive_ptr<const SettingsBrush> GetBrushSettings() const;

protected:
    ~IPictureCoreDrawerPainter() override;
};

} // namespace Zantro::PictureCore
