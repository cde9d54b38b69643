#pragma once

#include <PictureCore/CustomFrameSettings.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawerPainter.h>
#include <PictureCore/IPictureCoreSelection.h>
#include <PictureCore/IPictureCoreShape.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/Preview.h>
#include <PictureCore/SettingsCore.h>

#include <ConfIface/FrameInfo.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

class IDebug;
class IDrawable;
class MaskInfo;

// Which frame GetCurrentImage gives; the default is the current full frame.
struct FrameRequest
{
    enum Flags : int
    {
        // The frame as the canvas shows it while a selection exists: pixels outside the
        // selection dimmed. Without a selection the plain frame.
        FLAG_WITH_MASK = 1,
    };

    // 0 the document's frame, -1 the selection.
    int layer = 0;
    int flags = 0;
};

// What GetCutoutFrame cuts out: the pixels of the selection marked with one of `indexes`
// (IPictureCoreBrush; the found foreground counts as INDEX_SELECT_FOUND), or, with no index,
// the whole selection (a soft one with its transparency).
struct CutoutRequest
{
    std::vector<std::uint8_t> indexes;
};

// The document as tools see it: its history of states, its frames, painting runs and shapes.
//
// The tools call several operations by other names; each maps to the one operation here:
//   StartPaint                               -> SetPainter
//   ContinuePaint                            -> Paint
//   SetPaintSettings, ApplyEffects           -> UpdateSettings
//   ApplyPackage, ApplySettings              -> ApplyEffectsSettings
//   GetPackageAt, GetHistorySettings,
//   GetSettingsPackage                       -> GetEffectsSettings
//   GetHistoryIndex                          -> GetHistoryPosition
//   GetSettingsPackageCount                  -> GetHistoryCount
//   GetHistoryPainter                        -> GetPaintSettings
//   GetPainter, then GetPainterSettings      -> GetPainter
//   SetPaintMode, SetModeName                -> SetPaintModeName (ISettingsPainter)
//   GetPaintMode, GetModeName                -> GetPaintModeName (ISettingsPainter)
//   GetCurrentFrame                          -> GetCurrentImage
//   GetFrame(region)                         -> GetSceneImage
//   GetPreview                               -> RenderPreview
//   ResetTo, ResetHistory                    -> Reset (IPictureCoreUndoBase)
//   ChangeShape                              -> ApplyShape (IPictureCoreShape)
//   marking frame (layer -1)                 -> GetCurrentImage({-1})
//   scratch frame                            -> CreateMask
//   current mask description,
//   current-painter record                   -> GetMaskInfo
//   selection query (frame index -1)         -> GetSelectionMask
//   apply mask                               -> ApplyMask (IPictureCoreDrawerPainter)
//   selection position                       -> GetSelectionPosition (IPictureCoreDrawerPainter)
//   selection reset                          -> ResetSelection (IPictureCoreDrawerPainter)
//   apply engine settings                    -> ApplyEngineSettings
//   effect lookup                            -> FindEffect
//   commit (load-and-commit), flatten        -> CommitBackground
//   cut-out frame query                      -> GetCutoutFrame
//   contour source (mask analysis) of the
//   marking frame, then its contours         -> CoreUtil::FindContours (CoreUtil.h)
//   GetShapeRecord                           -> GetShape (IPictureCoreShape)
//   GetShapeCount                            -> CountShapes (IPictureCoreShape)
//   run an effect (results to fill, inputs,
//   settings, 0)                             -> ProcessFrame
//   source frame (of the cut-out)            -> GetSourceImage
//
// History positions: position 0 is the opened image, entries sit at 1..N and the entry count is
// N; POSITION_CURRENT (-1, all ones as unsigned) means the current state. Undo moves the current
// position back without dropping entries; a new entry drops the entries after the current one.
// Every operation may be called from any thread; events are published on the calling thread.
class PICTURECORE_EXPORT IPictureCoreDrawer : public virtual IPictureCoreDrawerPainter,
                                              public virtual IPictureCoreShape,
                                              public virtual IPictureCoreSelection
{
public:
    static constexpr int POSITION_CURRENT = -1;
    // Resolution assumed for printing when the file records none.
    static constexpr double RESOLUTION_DEFAULT = 96.0;

    // Package names of the tools' history entries.
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE;
    static const std::string VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;

    using Options = std::map<std::string, int>;

    struct AlphaStatistics
    {
        bool hasAlpha = false;
        // The smallest alpha value in the frame (255 without alpha).
        std::uint8_t minAlpha = 255;
    };

    // --- states and frames
    // The state at `position` (a copy); POSITION_CURRENT for the current one. Throws
    // PictureCoreException for a position outside 0..N.
    virtual SettingsCore GetEffectsSettings(int position) const = 0;
    virtual Conf::FrameInfo GetImageFrameInfo(int position) const = 0;
    // The current frame (the preview of an open painting run while there is one). The frame is
    // shared with the engine and must not be written to.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetCurrentImage(const FrameRequest& request = {}) const = 0;
    // The image as opened (position 0), shared like GetCurrentImage's; null in the base.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetOriginalImage() const;
    // A new 8-bit grey frame of the image's size, every pixel 0. The base throws
    // PictureCoreException.
    virtual boost::intrusive_ptr<Proc::IDataVideo> CreateMask() const;
    virtual AlphaStatistics GetAlphaStatistics(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const = 0;
    virtual int GetHistoryPosition() const = 0;
    virtual int GetHistoryCount() const = 0;
    // Whether anything differs from the opened image (a reset would change something).
    virtual bool CanReset() const = 0;
    // The current image with the scene (IDrawable) drawn in, a new frame; cut to `region` unless
    // that is empty (all zero: the whole image). Without a scene, the current image. The base
    // throws PictureCoreException.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetSceneImage(const FrameRegion& region) const;

    // --- custom frames
    // Replaces the image by a blank one of `settings` and places `shapes` on it (new ids for
    // those without), as one history entry; throws PictureCoreException for a size of 0 or
    // beyond CustomFrameSettings::SIDE_MAX. The base throws too.
    virtual void CreateCustomFrame(const CustomFrameSettings& settings, const std::vector<ShapeInfo>& shapes);
    // The history position of the newest custom frame named `settingsName` at or below the
    // current position; -1 when there is none.
    virtual int FindCustomFrameStep(const std::string& settingsName) const;

    // --- history entries
    // Frame index of the newest entry with the package name, or -1.
    virtual int FindPackagePosition(const std::string& packageName) const = 0;
    // Frame index a new entry takes (the current position).
    virtual int GetNewPackagePosition() const = 0;
    // Painter settings of the entry at `position` (a copy); null when it was not painted.
    virtual boost::intrusive_ptr<ISettingsPainter> GetPaintSettings(int position) const = 0;
    // What a run painted at image points left with the entry at `position`; null for an entry
    // not painted so (applied, or rendered by a run at MAX_POS). The base answers null.
    virtual boost::intrusive_ptr<const HistoryStroke> GetHistoryStroke(int position) const;
    // The position a reset returns to for an entry's reset index: the index itself while its
    // state is in the history at or below the current position, otherwise -1 (all ones), and
    // `resetIndex` becomes -1 too, so a tool forgets an index whose state is gone. The base
    // throws PictureCoreException.
    virtual unsigned int FindResetPosition(unsigned int& resetIndex) const;
    // Adds an entry: the state at its frame index becomes current, later entries are dropped,
    // its effects run in order and the result becomes the new current state.
    virtual void ApplyEffectsSettings(const EffectsSettings& settings, const Options& options) = 0;
    // Adds an entry of one effect; the empty effect (null or empty settings) commits an open
    // painting run instead.
    virtual void ApplyEffect(const boost::intrusive_ptr<const IEffectSettings>& effect, const Options& options) = 0;

    // Runs the effects of `settings` on every frame of `frames`, replacing each with its
    // result; the frames given are never written (the current image may be one of them), the
    // document is not touched and no event is raised. What the effects found (the faces a
    // detection wrote into its settings) is written back into the effects of `settings`, after
    // the last frame; a failing run changes neither frames nor settings. `shapes` receives the
    // shape records the run produced, each with its frame (ShapeInfo::GetFrame). The
    // remove-background effect cuts the current selection out of each frame (one of the image's
    // size, such as GetSourceImage's), adapted to the current state's background image when it
    // has one: the frame becomes the cut-out, and a ForegroundInfo placed by the effect's
    // settings joins `shapes` with it; without a selection the frame becomes null and no record
    // is produced. Other effects produce no records. The base throws PictureCoreException.
    virtual void ProcessFrame(std::vector<ShapeInfo>& shapes,
                              std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames, SettingsCore& settings,
                              int flags) const;

    // --- background removal
    // The selection layer's description; only layer -1 (the current state's) is described,
    // other layers get the description of no selection. The reference stays valid until the
    // next call.
    virtual const MaskInfo& GetMaskInfo(int layer) const;
    // Adds an entry like ApplyEffectsSettings that also takes the state's background. With the
    // remove-background effect among the effects, the selection is cut out and placed as the
    // foreground shape (ForegroundInfo, the state's only one) over the background: a colour,
    // transparency or the image file of the background settings; the entry's frame is that
    // background. A segmentation effect in the remove-background package is an automatic
    // selection: it finds the foreground without marks and its frame event's reason is
    // FRAME_REASON_SELECTION_FOUND or, when nothing was found (no entry then),
    // FRAME_REASON_NOTHING_FOUND. A failure (a background image that cannot be read, nothing
    // selected, an effect failing) leaves the document as it was and throws
    // PictureCoreException. The base throws PictureCoreException.
    virtual void ApplyEngineSettings(const SettingsCore& settings, const Options& options);
    // The image the current state's background removal cut its foreground from (the state it
    // began on); the current image when the state removed no background. The base answers
    // GetCurrentImage's.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetSourceImage() const;
    // The effect of class `classId` in the current state's entry; null when it has none.
    virtual boost::intrusive_ptr<const IEffectSettings> FindEffect(const std::string& classId) const;
    // Flattens the replaced background: the foreground shape is drawn into the background as
    // one entry, the shape and the selection are cleared. Nothing happens without the shape.
    // The base throws PictureCoreException.
    virtual void CommitBackground();
    // The current image cut to the requested selection's box, in PIX_FMT_BGRA with the
    // selection as alpha; null without such pixels. Null in the base.
    virtual boost::intrusive_ptr<const Proc::IDataVideo> GetCutoutFrame(const CutoutRequest& request) const;

    // --- previews
    // Renders `settings` on the state at `position` (a frame index; POSITION_CURRENT: the current
    // state) into a frame of `size`, without touching the document or raising events.
    virtual void RenderPreview(boost::intrusive_ptr<Proc::IDataVideo>& out, const EffectsSettings& settings,
                               const Conf::FrameInfo& size, const PreviewParams& params, int position) const = 0;

    // --- tools and scene
    virtual int GetToolId() const = 0;
    virtual void SetToolId(int toolId) = 0;
    // The scene drawn into saved images; not owned, unregister (null) before it is destroyed.
    virtual void SetDrawable(IDrawable* drawable) = 0;
    virtual IDrawable* GetDrawable() const = 0;
    // Whether a scene render may use the live canvas now (false while a painting run is open).
    virtual bool CanRenderLiveCanvas() const = 0;
    virtual IDebug* GetDebug() const = 0;

protected:
    ~IPictureCoreDrawer() override;
};

} // namespace Zantro::PictureCore
