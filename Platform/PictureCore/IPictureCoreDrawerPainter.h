#pragma once

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

class SettingsBrush;

// Painting runs and the brush: a run opens with BeginPaint, takes its effects with UpdateSettings (each call
// re-renders the preview and publishes it as a temporary frame), and closes with EndPaint
// (one history entry) or CancelPaint (nothing recorded).
class PICTURECORE_EXPORT IPictureCoreDrawerPainter : public virtual IRefCountable
{
public:
    // A position meaning "the whole image" rather than a point.
    static constexpr int MAX_POS = 0x7FFFFFFF;

    // Installs the painter of the next runs; `mask` limits them to a region (null: none).
    virtual void SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask = {}) = 0;
    virtual boost::intrusive_ptr<ISettingsPainter> GetPainter() const = 0;
    // Opens a run at (x, y). An open run is cancelled first. The result is the run's handle;
    // callers may drop it at once.
    virtual boost::intrusive_ptr<IRefCountable> BeginPaint(int x, int y) = 0;
    // Continues the open run's stroke to (x, y).
    virtual boost::intrusive_ptr<IRefCountable> Paint(int x, int y) = 0;
    // New effects for the open run (copied); `wait` asks to publish the busy state meanwhile.
    virtual void UpdateSettings(const EffectsSettings& settings, bool wait) = 0;
    // Commits the open run as one history entry; without a run, or with no effects, nothing happens.
    virtual void EndPaint(int x, int y, int flags) = 0;
    virtual void CancelPaint(int flags) = 0;
    virtual bool IsPainting() const = 0;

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
