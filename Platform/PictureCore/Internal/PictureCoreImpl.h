#pragma once

#include "EffectRunner.h"
#include "History.h"
#include "LatestJobThread.h"
#include "MaskBlendRunner.h"
#include "PaintRun.h"
#include "RunState.h"
#include "SelectionShade.h"
#include "SessionStore.h"
#include "SessionWriter.h"

#include <PictureCore/CoreEventForwarder.h>
#include <PictureCore/DrawerEventForwarder.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IDebug.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/MaskInfo.h>

#include <CoreIface/Property.h>
#include <CoreIface/RefCounted.h>

#include <QImage>

#include <opencv2/core/mat.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Zantro::PictureCore::Internal {

// Which change kind a shape event carries, by what happened to the shape.
struct ShapeKinds
{
    int added;
    int changed;
    int removed;
};

// The engine: the history (History), the open painting run (RunState), shapes, rendering, files
// and events. Every public operation takes the engine's lock; events are published after it is
// released, on the calling thread. Lock order: the session or the snapshot lock, the engine's
// lock, the history's lock; the preview lock, the history spiller's and the session writer's are
// leaves.
class PictureCoreImpl final : public RefCounted<IPictureCore>,
                              private IUndoTransactionManager,
                              private IPictureCoreIO,
                              private IPictureCoreTracker,
                              private IDebug
{
public:
    explicit PictureCoreImpl(const Initializer& initializer);

    // IPictureCore
    void SetColorspaceSettings(const Proc::SettingsColorspaceConverter& settings) override;
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override;
    boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializer() const override;
    void SetLocale(const std::string& locale) override;
    void RegisterCoreEventHandler(ICoreEventHandler* handler) override;
    void UnregisterCoreEventHandler(ICoreEventHandler* handler) override;
    void RegisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    IPictureCoreIO& GetIO() override { return *this; }
    const IPictureCoreIO& GetIO() const override { return *this; }
    IPictureCoreTracker& GetTracker() override { return *this; }

    // IPictureCoreDrawer
    SettingsCore GetEffectsSettings(int position) const override;
    Conf::FrameInfo GetImageFrameInfo(int position) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetCurrentImage(const FrameRequest& request) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalImage() const override;
    boost::intrusive_ptr<Proc::IDataVideo> CreateMask() const override;
    AlphaStatistics GetAlphaStatistics(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const override;
    int GetHistoryPosition() const override;
    int GetHistoryCount() const override;
    bool CanReset() const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetSceneImage(const FrameRegion& region) const override;
    void CreateCustomFrame(const CustomFrameSettings& settings, const std::vector<ShapeInfo>& shapes) override;
    int FindCustomFrameStep(const std::string& settingsName) const override;
    int FindPackagePosition(const std::string& packageName) const override;
    int GetNewPackagePosition() const override;
    boost::intrusive_ptr<ISettingsPainter> GetPaintSettings(int position) const override;
    boost::intrusive_ptr<const HistoryStroke> GetHistoryStroke(int position) const override;
    unsigned int FindResetPosition(unsigned int& resetIndex) const override;
    void ApplyEffectsSettings(const EffectsSettings& settings, const Options& options) override;
    void ApplyEffect(const boost::intrusive_ptr<const IEffectSettings>& effect, const Options& options) override;
    void ProcessFrame(std::vector<ShapeInfo>& shapes, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                      SettingsCore& settings, int flags) const override;
    void RenderPreview(boost::intrusive_ptr<Proc::IDataVideo>& out, const EffectsSettings& settings,
                       const Conf::FrameInfo& size, const PreviewParams& params, int position) const override;
    int GetToolId() const override;
    void SetToolId(int toolId) override;
    void SetDrawable(IDrawable* drawable) override;
    IDrawable* GetDrawable() const override;
    bool CanRenderLiveCanvas() const override;
    IDebug* GetDebug() const override;
    const MaskInfo& GetMaskInfo(int layer) const override;
    void ApplyEngineSettings(const SettingsCore& settings, const Options& options) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetSourceImage() const override;
    boost::intrusive_ptr<const IEffectSettings> FindEffect(const std::string& classId) const override;
    void CommitBackground() override;
    boost::intrusive_ptr<const Proc::IDataVideo> GetCutoutFrame(const CutoutRequest& request) const override;

    // IPictureCoreDrawerPainter
    void SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                    const boost::intrusive_ptr<Proc::IDataVideo>& mask) override;
    boost::intrusive_ptr<ISettingsPainter> GetPainter() const override;
    PaintPatch BeginPaint(int x, int y) override;
    PaintPatch Paint(int x, int y) override;
    void UpdateSettings(const EffectsSettings& settings, bool wait) override;
    boost::intrusive_ptr<Proc::IDataVideo> RenderRunPreview(const EffectsSettings& settings,
                                                            const Conf::FrameInfo& size) override;
    void EndPaint(int x, int y, int flags) override;
    void CancelPaint(int flags) override;
    bool IsPainting() const override;
    void ClearMask() override;
    void InvertMask() override;
    bool IsLongOperation(int flags) const override;
    bool HasSelection(std::vector<boost::intrusive_ptr<const Proc::IDataVideo>>& masks) const override;
    bool HasMarks(const std::vector<std::uint8_t>& indexes) const override;
    bool GetStrokes(std::vector<PaintStroke>& strokes) const override;
    Color GetPixelColor(int x, int y) const override;
    void ApplyMask(const boost::intrusive_ptr<Proc::IDataVideo>& marks, const MaskInfo& info) override;
    int GetSelectionPosition() const override;
    void ResetSelection(int position) override;
    bool IsLassoSelectionReady(bool requirePixels) const override;
    void SetBrushSettings(const SettingsBrush& brush) override;
    boost::intrusive_ptr<const SettingsBrush> GetBrushSettings() const override;

    // IPictureCoreShape
    void ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle) override;
    void AddShapes(const std::vector<ShapeInfo>& shapes) override;
    void UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle) override;
    void RemoveShapes(int typeMask) override;
    int CountShapes(int typeMask) const override;
    std::vector<ShapeInfo> ListShapes(int maxCount) const override;
    ShapeInfo GetShape(int shapeId, int layer) const override;
    std::vector<ShapeInfo> GetShapes(int typeMask) const override;
    void ApplyShape(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ChangeShapes(const std::vector<ShapeInfo>& shapes) override;
    void ChangeShapeInPlace(const ShapeInfo& shape) override;
    void ResetShape(const ShapeInfo& shape) override;
    int GetShapeFrameVersion(int shapeId, int layer) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(int shapeId, int layer) const override;
    void SetShapeFrame(const Conf::FrameInfo& frame) override;
    Conf::FrameInfo GetShapeFrame() const override;
    void MergeShape(const ShapeInfo& shape) override;
    void RenderShapes(IShapeRenderer& renderer) override;

    // IPictureCoreSelection
    boost::intrusive_ptr<const Proc::IDataVideo> GetSelectionMask(int position) const override;
    void ChangeSelectionSize(int steps) override;
    boost::intrusive_ptr<IMaskContours>
    CreateMaskContours(const std::vector<Geometry::Point<int>>& polygon) const override;
    boost::intrusive_ptr<IMaskContours> CreateMaskContours(int left, int right, int top, int bottom) const override;

    // IPictureCoreUndoBase
    bool CanUndo() const override;
    bool CanRedo() const override;
    void Undo() override;
    void Redo() override;
    void Reset(const ResetSettings& settings) override;
    std::uint64_t GetMemorySize() const override;
    IUndoTransactionManager& GetTransactionManager() override { return *this; }

private:
    // IUndoTransactionManager
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    bool IsInTransaction() const override;

private:
    // IPictureCoreIO
    const ioPath& GetFilePath() const override { return filePath_; }
    MetadataSettings GetMetadataSettings() const override;
    SettingsSave GetSaveSettings(bool current) const override;
    void SetSaveSettings(const SettingsSave& settings) override;
    void SetSaveFileName(const std::string& fileName) override;
    SaveResult Save(const SettingsSave& settings) override;
    void SaveSession() override;
    void FlushSession() override { sessionWriter_.Flush(); }
    ioPath GetSessionFolder() const override { return sessionFolder_; }
    const std::string& GetSessionId() const override { return sessionId_; }
    void LoadSelection(const ioPath& path) override;
    boost::intrusive_ptr<Proc::IDataVideo> ReadSelection(const ioPath& path) const override;
    void SaveSelection(const ioPath& path, const boost::intrusive_ptr<Proc::IDataVideo>& selection) const override;
    const InputCodec& GetInputCodec() const override { return codec_; }
    bool IsReduced() const override { return reduced_; }
    bool IsDocumentUnchanged() const override;
    bool FinishOpen() override;

    // IPictureCoreTracker
    void TrackEventString(const std::string& name, const ParamListString& params) override;
    void TrackOnceEventString(const std::string& name, const ParamListString& params) override;
    ParamListString GetParameters() const override;
    void FillParameters(ParamListString& params) const override;

    // IDebug
    Core::Property GetDebugInfo() const override;

    ~PictureCoreImpl() override;

    void Open(const Initializer& initializer);
    void OpenImage(const ioPath& path);
    void OpenFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    void Restore(const SessionData& data);
    void InitSaveSettings(const ioPath& fileName);
    // The live save settings' file name, extension and codec from documentFile_.
    void PointSaveSettingsAtDocument();
    SessionState MakeState(const EffectsSettings& settings, unsigned int frameIndex,
                           boost::intrusive_ptr<Proc::IDataVideo> frame);
    // Whether a reset to `target` keeps the entries above it: some of them belong to another
    // package than the first one after the target.
    bool KeepsEntriesAbove(std::size_t target) const;
    SessionData MakeSessionData() const;
    QImage RenderForSave();
    // The scene's render of the current image (on the GUI thread), or the current image
    // without a scene.
    boost::intrusive_ptr<Proc::IDataVideo> RenderScene() const;
    SaveResult SaveProject(const SettingsSave& settings);
    // Gives `state` a new selection mask (null: none) with a mask id of its own.
    void SetMask(SessionState& state, boost::intrusive_ptr<Proc::IDataVideo> mask);
    // Ends the open painting run, if any, without an entry and without an event.
    void DropRun();
    // A wand click's stroke begun on the current state outside the lock, and what it began on:
    // the run opens with it while that state and painter are still current.
    struct FoundStroke
    {
        boost::intrusive_ptr<ISettingsPainter> installed;
        boost::intrusive_ptr<ISettingsPainter> painter;
        std::size_t base = 0;
        std::uint64_t baseId = 0;
        std::uint64_t maskId = 0;
        std::unique_ptr<PaintRun> stroke;
        PaintPatch patch;
    };
    // None unless the painter is a wand and (x, y) a point. Call without the engine's lock.
    std::optional<FoundStroke> FindWandStroke(int x, int y);
    // Runs `effects` on `frame` with the history's frames and the selection `mask`.
    boost::intrusive_ptr<Proc::IDataVideo> RunEffects(const EffectSettingsConstList& effects,
                                                      const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                      const boost::intrusive_ptr<const Proc::IDataVideo>& mask) const;
    // As RunEffects, the result kept for the open run's next step with the same effects, frame
    // and mask; the run's end forgets it.
    boost::intrusive_ptr<const Proc::IDataVideo>
    RunKeptEffects(const EffectSettingsConstList& effects, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                   const boost::intrusive_ptr<const Proc::IDataVideo>& mask, std::uint64_t frameId = 0) const;
    // The frame of a history position for the mask blenders; throws for one that does not exist.
    MaskBlendRunner::StateFrame StateFrameReader() const;
    // The state an entry renders on: its reset index while that is at or below `base`, else `base`.
    static std::size_t SourceOf(unsigned int resetIndex, std::size_t base);
    // A package's effects run on `input` (with the selection `mask`), its blend amount mixing
    // the input back.
    boost::intrusive_ptr<Proc::IDataVideo>
    RenderPackage(const EffectsSettings& settings, const boost::intrusive_ptr<const Proc::IDataVideo>& input,
                  const boost::intrusive_ptr<const Proc::IDataVideo>& mask) const;
    // What the open run shows for the settings it was given, and the entry it would make.
    struct RunRender
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        EffectsSettings entry;
        // The mask the result was mixed back by, when it was.
        boost::intrusive_ptr<Proc::IDataVideo> mixMask;
    };
    RunRender RenderRun(const EffectsSettings& given);
    RunRender RenderEffectBrush(const EffectsSettings& given);
    RunRender RenderBlender(const EffectsSettings& given);
    // Whether the open run's entry takes the place of `base`, the blender step it is applied to.
    bool AmendsStrengthStep(const SessionState& base, const ISettingsPainter* painter) const;
    // The entry whose look the open whole-image blender run gives again (the one it renders over,
    // below the step it amends); none when it changes something.
    std::optional<std::size_t> RepeatedStrengthEntry(const ISettingsPainter* painter) const;
    // What a blender or package run renders, read under the lock, so that its effects can run
    // outside it: the entry, its input, the mask the effects run through and the one the result
    // is mixed back by; a pass-through shows the input as it is.
    struct RunJob
    {
        EffectsSettings entry;
        boost::intrusive_ptr<const Proc::IDataVideo> input;
        // The history state `input` is the frame of (0: none); the kept effects' result is found by it.
        std::uint64_t inputId = 0;
        boost::intrusive_ptr<Proc::IDataVideo> renderMask;
        boost::intrusive_ptr<Proc::IDataVideo> mixMask;
        bool passThrough = false;
        // The effects' result is kept for the run's steps: a step that changes only the blend
        // amount or the mix mask mixes it again without running them.
        bool keepsEffects = false;
        // The run's mix frame the step writes in place of a new one; null: a new one.
        std::shared_ptr<MixFrame> mixInto;
    };
    RunJob PrepareBlender(const EffectsSettings& given) const;
    // The effects a run of the blender `painter` keeps, on state `source`, through the selection
    // of state `base`: the blender's job without its mix mask.
    RunJob KeptJob(const ISettingsPainter& painter, const EffectsSettings& given, std::size_t source,
                   std::size_t base) const;
    // After a retouch's run on state `source` ended: the mix frames of the next run's first step
    // and of the step after it (while the window shows the first) that the history holds are
    // replaced by copies of the source made beside the window, instead of on those steps.
    void PrepareSpareMixFrames(std::size_t source);
    // Starts rendering the job's kept effects beside the window's thread, in place of one that
    // has not begun; a run that needs them waits for it (keptRender_).
    void RenderKeptBeside(const RunJob& job);
    RunJob PreparePackageRun(const EffectsSettings& given) const;
    // The job of the open run when its kind renders from a job; none for the others.
    std::optional<RunJob> PrepareRunJob(const EffectsSettings& given) const;
    RunRender RenderRunJob(RunJob job) const;
    RunRender RenderFace(const EffectsSettings& given);
    // The face run's step of `entry` on `source` in the run's own frame (see RunState::warp); null
    // when the entry renders only the ordinary way.
    boost::intrusive_ptr<Proc::IDataVideo> WarpInPlace(const EffectsSettings& entry,
                                                       const boost::intrusive_ptr<Proc::IDataVideo>& source);
    RunRender RenderPackageRun(const EffectsSettings& given);
    // A two-input run over a replaced background: the cut-out of the state the background
    // began on, made anew by the given remove-background effect, flattened over the background.
    RunRender RenderCutoutRun(const EffectsSettings& given);
    // The selection of a state as it lies in the history, read as alpha (0 .. 255) without the
    // engine's lock: the frames of the history are never written again.
    struct SelectionPlane
    {
        boost::intrusive_ptr<Proc::IDataVideo> mask;
        // The edge stage's soft selection is alpha already; the marks give their hard selection.
        bool edge = false;
        // A new plane; empty without a selection.
        cv::Mat Alpha() const;
    };
    // What a two-input run renders, read under the lock, so that its effect and the flattening
    // can run outside it.
    struct CutoutJob
    {
        EffectsSettings given;
        EffectsSettings entry;
        EffectRunner runner;
        boost::intrusive_ptr<const IEffectSettings> removal;
        std::size_t source = 0;
        boost::intrusive_ptr<BackgroundSettings> background;
        boost::intrusive_ptr<Proc::IDataVideo> back;
        // The effect's inputs as they lie: the alpha plane is built by the render, beside the window.
        boost::intrusive_ptr<Proc::IDataVideo> image;
        SelectionPlane selection;
        boost::intrusive_ptr<Proc::IDataVideo> adaptTo;
        std::uint64_t serial = 0;
    };
    CutoutJob PrepareCutout(const EffectsSettings& given) const;
    // The job's preview, its cut-out kept for the run's end; none when the run it was prepared
    // for has ended.
    std::optional<RunRender> RenderCutout(const CutoutJob& job);
    // Renders the job beside the window's thread in place of one not yet begun; the run's end
    // follows it there (keptRender_). A failure ends the run, recording nothing.
    void RenderCutoutBeside(CutoutJob job);
    // Renders and shows the job; false when its run has ended meanwhile. Needs no lock.
    bool ShowCutout(const CutoutJob& job);
    // Ends the run numbered `serial` after a failure beside the window, recording nothing, and
    // tells of the failure.
    void DropFailedCutoutRun(std::uint64_t serial);
    // The end of an open two-input run whose newest step is still to be shown, beside the window
    // after that step's render, so that the release never waits for it; false for any other run.
    bool EndCutoutRunBeside(int x, int y, int flags);
    // EndPaint's work once nothing renders for the run any more.
    void FinishRun(int x, int y, int flags);
    // Makes `render` of `given` the open run's preview and shows it, unless the run numbered
    // `serial` has ended.
    void ShowRunRender(RunRender render, const EffectsSettings& given, std::uint64_t serial);
    // Posts the open two-input run's step to render beside; false for any other run.
    bool RenderCutoutStepBeside(const EffectsSettings& settings);
    bool CutoutRunOpen() const;
    // Lets a cut-out rendering beside for the open run, and the run's end that follows it there,
    // finish: nothing shows after the run, and what comes next sees the released value.
    void WaitCutoutRender();
    // WaitCutoutRender for a two-input run whose end is already on its way: callers that change
    // the history or write it out call it first.
    void WaitCutoutEnd();
    // The open blender run's mask: its strokes' and the one given with SetPainter; null when
    // it covers nothing.
    boost::intrusive_ptr<Proc::IDataVideo> BlenderMask() const;
    // --- background removal (PictureCoreRemoveBackground.cpp); call with the engine locked
    // The entry a finished run of a background-removal painter makes; none when it changes
    // nothing. Throws, and changes nothing, when an effect fails. `beside`: a marking stroke's
    // entry holds its marks alone, for RecomputeBeside.
    std::optional<SessionState> RemoveBackgroundEntry(const ISettingsPainter& painter, bool beside);
    // The marks' foreground found by segmentation (`given`'s settings, the marks' foreground and
    // background indexes as its seeds) on `image`, at the working size and scaled back to the
    // marks' size: the foreground where at least half (128).
    // Run through `runner`; throws when its progress stopped the segmentation, for what the cut
    // left is no result.
    cv::Mat FindForeground(const EffectRunner& runner, const boost::intrusive_ptr<Proc::IDataVideo>& image,
                           const cv::Mat& marks, const Proc::SettingsBase& given) const;
    std::unique_ptr<Proc::SettingsBase> GraphCutSettings(const ISettingsPainter* painter) const;
    // `marks` with their found foreground recomputed on `image`, as a new frame; null when they
    // lack either kind of mark, and the found area stays as it is. Needs no lock.
    boost::intrusive_ptr<Proc::IDataVideo> Recompute(const EffectRunner& runner, const cv::Mat& marks,
                                                     const boost::intrusive_ptr<Proc::IDataVideo>& image,
                                                     const ISettingsPainter* painter) const;
    // A marking stroke's entry holds its marks at once; the found area of the marks with mask id
    // `maskId` is recomputed beside the window's thread (pendingSelections_), newest first.
    void RecomputeBeside(std::uint64_t maskId, const boost::intrusive_ptr<Proc::IDataVideo>& marks, std::size_t source,
                         const ISettingsPainter& painter);
    // Recomputes the newest pending selection still in the history and puts it in every state
    // holding those marks; posts itself again while more wait. Runs on selectionRecompute_.
    void RecomputeNewestPending();
    // Waits for the pending selections, those held back for a stroke under way included: for
    // callers that read or cut out the selection. Call without the engine's lock.
    void SettleSelection() const;
    // Matting of `mask` in the unknown band of `trimap` on `image`, all of one size; empty when
    // matting gives nothing.
    cv::Mat Matte(const boost::intrusive_ptr<Proc::IDataVideo>& image, const cv::Mat& mask,
                  const cv::Mat& trimap) const;
    // The hard selection `hard` of state `source` matted in a band around its edge; a large
    // photo's band is matted at the matting size and only the band scaled back. Empty when
    // matting gives nothing.
    cv::Mat EdgeMatte(std::size_t source, const cv::Mat& hard) const;
    // The background-removal painter that made the selection of state `index`; null for none.
    const ISettingsPainter* MaskMaker(std::size_t index) const;
    bool IsEdgeStage(std::size_t index) const;
    // `state` gets the selection of state `index` with the painter that made it.
    void TakeSelection(SessionState& state, std::size_t index) const;
    SelectionPlane SelectionAt(std::size_t index) const;
    // The selection of state `index` as alpha (0 .. 255); empty without a selection.
    cv::Mat SelectionAlpha(std::size_t index) const;
    // A mask of a state as the canvas shows it over the photo.
    struct ShownMask
    {
        boost::intrusive_ptr<Proc::IDataVideo> mask;
        MaskLook look = MaskLook::DIMMED;
    };
    // The mask of state `index` as the canvas shows it: a selection dims what it leaves out;
    // background removal shows its marks in their colours over the photo at its brightness, or
    // its edge stage's soft selection with what it leaves out shaded, and over the new background
    // nothing. No mask without a selection.
    ShownMask ShownMaskAt(std::size_t index) const;
    // A copy of `frame`, in its format, with `shown` over it; a mask of another size (over a
    // reduced preview) is read at the frame's.
    boost::intrusive_ptr<Proc::IDataVideo> ShowMask(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                    const ShownMask& shown) const;
    void FindAutomatically(const Proc::SettingsBase& given);
    // ProcessFrame of a package with the remove-background effect; false (nothing done) for
    // another package.
    // The history position of the cut-out's entry at or under `position`: the shape entries of a
    // move or resize of the cut-out lie over it.
    std::size_t CutoutEntryAt(std::size_t position) const;
    // After undo or redo: a cut-out not yet applied is seen, moved and applied only in the
    // background removal tool, so landing on one makes that tool current. True when it changed.
    bool TakeCutoutTool();
    // Tells the drawer's handlers that `toolId` is the current tool now.
    void PublishToolId(int toolId);
    bool ProcessCutout(std::vector<ShapeInfo>& shapes, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                       SettingsCore& settings) const;
    // The cut-out of state `source`'s selection by the remove-background settings `given`,
    // adapted to `background` when one is given. Throws when nothing is selected.
    boost::intrusive_ptr<Proc::IDataVideo> CutOut(std::size_t source, const Proc::SettingsBase& given,
                                                  const boost::intrusive_ptr<Proc::IDataVideo>& background) const;
    // The cut-out effect's inputs: `image`, the alpha of `selection` and `background` when one is
    // given. Needs no lock; throws when nothing is selected.
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>>
    CutOutInputs(const boost::intrusive_ptr<Proc::IDataVideo>& image, const SelectionPlane& selection,
                 const boost::intrusive_ptr<Proc::IDataVideo>& background) const;
    // The state that places `cutout` by `foreground` over the background `back` above the
    // current state, with the selection of state `source`.
    SessionState CutoutState(const EffectsSettings& entry, std::size_t source,
                             const boost::intrusive_ptr<BackgroundSettings>& background,
                             const boost::intrusive_ptr<Proc::IDataVideo>& back, const ForegroundInfo& foreground,
                             const boost::intrusive_ptr<Proc::IDataVideo>& cutout);
    // `frame` with the visible foreground of `shapes` drawn in, as BGRA; the foreground leaves
    // `shapes`. False, and nothing changed, without a foreground that has a frame.
    bool FlattenForeground(const boost::intrusive_ptr<Proc::IDataVideo>& frame, std::vector<StateShape>& shapes,
                           cv::Mat& flat) const;
    // The foreground record the remove-background settings `given` place, under the current
    // foreground's id (-1 without one).
    ForegroundInfo PlacedForeground(const Proc::SettingsBase& given) const;
    // When `state`'s lasso outlines of background removal differ from the current state's, its
    // selection becomes their drawing: plus outlines add, minus outlines take away.
    void DrawLassoSelection(SessionState& state);
    boost::intrusive_ptr<Proc::IDataVideo> GrayFrame(const cv::Mat& plane) const;
    cv::Mat BgraOf(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    boost::intrusive_ptr<Proc::IDataVideo> BgraFrame(const cv::Mat& pixels) const;

    void PublishHistoryChanged(int reason);
    void PublishFrame(int reason);
    static ShapeKinds AllShapesAs(int kind) { return {kind, kind, kind}; }
    // Publishes what changed in the current state's shapes since the last publication.
    void PublishShapes(const ShapeKinds& kinds);
    void PublishShape(const ShapeInfo& shape, int change);
    // A painting run ended without an entry: the canvas shows the current state again.
    void PublishRunDropped();
    // A stored copy of `shape` (validated, its id given when it has none) with a new revision.
    StateShape StoredShape(const ShapeInfo& shape);
    // Adds or replaces `shape` in `shapes`, keeping the old picture unless `frame` is given;
    // answers the stored record.
    ShapeInfo PutShape(std::vector<StateShape>& shapes, const ShapeInfo& shape,
                       const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    // A new entry on the current state with `shapes`, its pixels and selection unchanged.
    void PushShapeState(std::vector<StateShape> shapes);
    // The events of an entry that changed shapes only.
    void PublishShapeEntry(const ShapeKinds& kinds);
    // The events of an entry that changed the pixels, and the shapes with `kinds`.
    void PublishHistoryChanged(int reason, const ShapeKinds& kinds);
    void PublishThrow(std::exception_ptr error, const std::string& fileName);
    // Reports a failure that the caller is not told of otherwise through a ThrowEvent.
    void PublishFailure(std::exception_ptr error, const std::string& name, const ParamListString& params);
    void Track(const StatisticSettings& statistics);

    mutable std::recursive_mutex mutex_;
    // Serialises the session writer's writes, projects and the history's own state files in the
    // session folder. Taken before the engine's lock, never while holding it.
    std::mutex sessionMutex_;
    CoreEventForwarder coreEvents_;
    DrawerEventForwarder drawerEvents_;

    IStatisticsEventHandler* statisticsHandler_ = nullptr;
    std::function<std::string()> sessionNameGenerator_;
    std::uint64_t processingPixelLimit_;
    std::uint64_t decodePixelLimit_;
    std::uint64_t memoryLimit_;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> frameFactory_;
    EffectRunner runner_;
    MaskBlendRunner blendRunner_;

    // The state the document was last opened or saved in.
    std::uint64_t savedStateId_ = 0;

    RunState run_;
    boost::intrusive_ptr<ISettingsPainter> painter_;
    boost::intrusive_ptr<Proc::IDataVideo> paintMask_;
    // What GetMaskInfo answered last.
    mutable MaskInfo maskInfo_;
    // The box of the selection last asked for, by its frame (held, so that no other frame takes
    // its place) and stage: the frames of the history never change, and a large photo's box
    // takes a scan.
    struct SelectionBox
    {
        boost::intrusive_ptr<const Proc::IDataVideo> mask;
        bool edge = false;
        cv::Rect box;
    };
    mutable SelectionBox selectionBox_;
    // The base the last preview was scaled from, by state, size and aspect mode: the thumbnails
    // of one history position are drawn from it without scaling the photo again.
    struct PreviewBase
    {
        std::uint64_t stateId = 0;
        QSize size;
        int aspect = -1;
        QImage scaled;
    };
    mutable std::mutex previewMutex_;
    mutable PreviewBase previewBase_;
    PaintRun::ColourCache wandColours_;
    // The image background removal last segmented and its working-size copy: the strokes on one
    // image reduce it once.
    mutable boost::intrusive_ptr<const Proc::IDataVideo> segmentedImage_;
    mutable boost::intrusive_ptr<Proc::IDataVideo> workingImage_;
    // Guards the two above: the recompute beside the window segments without the engine's lock.
    mutable std::mutex segmentedMutex_;
    // Marks whose found area is still to be recomputed, oldest first; under the engine's lock.
    struct PendingSelection
    {
        std::uint64_t maskId = 0;
        boost::intrusive_ptr<Proc::IDataVideo> marks;
        boost::intrusive_ptr<Proc::IDataVideo> image;
        boost::intrusive_ptr<const ISettingsPainter> painter;
    };
    std::vector<PendingSelection> pendingSelections_;
    // Asks the recompute under way to stop: a newer stroke's marks go first. Under the engine's lock.
    std::shared_ptr<std::atomic<bool>> recomputeStop_;
    // A marking stroke is being painted: older marks are not cut meanwhile (their cut is stopped
    // when it begins), so that its own marks are cut first when it ends; a reader waiting in
    // SettleSelection (settling_) has them cut all the same. Under the engine's lock.
    bool markingStroke_ = false;
    mutable int settling_ = 0;
    // A found area landed on the shown state while a stroke was painted: shown when the stroke
    // ends, so that no frame comes in its middle; under the engine's lock.
    bool selectionToShow_ = false;
    // Replaced, never changed: callers may keep the one they were given.
    boost::intrusive_ptr<const SettingsBrush> brush_;

    int nextShapeId_ = 1;
    std::uint64_t nextShapeRevision_ = 1;
    int nextShapeFrameVersion_ = 0;
    // Shapes changed in place (no entry) since the document was opened or saved.
    bool shapesChanged_ = false;
    // The shapes as the last shape events told them.
    std::vector<StateShape> publishedShapes_;
    // Set by SetShapeFrame; width 0 while the current image's frame is the shapes' frame.
    Conf::FrameInfo shapeFrame_;

    ioPath filePath_;
    int source_ = IMAGE_SOURCE_FILE;
    InputCodec codec_;
    bool reduced_ = false;
    // Of the opened image; each state carries its own.
    double resolution_ = 0.0;
    MetadataSettings metadata_;
    // The live settings the save dialog edits while it runs; only a save that succeeded makes
    // its file name the document's.
    SettingsSave saveSettings_;
    // The file the document belongs to: the opened one, or the one it was last saved as.
    std::string documentFile_;
    std::string sessionId_;
    ioPath sessionFolder_;
    int toolId_ = -1;
    IDrawable* drawable_ = nullptr;
    std::string locale_;
    Core::Property documentState_;

    // Destroyed right after the two threads below, which read it, and before the rest, so that its
    // spiller has stopped before what it uses goes.
    History history_;
    // Destroyed before the history: what waits is written while the history, the folder, the frames
    // and the session lock are still there.
    SessionWriter sessionWriter_;
    // Last: the kept effects' render beside the window reads the history and the runners. A render
    // only prepares what a later run would otherwise make, so one not yet begun is dropped.
    LatestJobThread keptRender_{LatestJobThread::AtEnd::DropWaiting};
    // The mix frames the next steps of a retouch write, made beside once a run of it ended
    // (PrepareSpareMixFrames); a step waits for them. A newer run's end takes the place of one
    // not yet begun, and makes what that one would have.
    LatestJobThread spareMixFrames_{LatestJobThread::AtEnd::DropWaiting};
    // The open two-input run's newest step posted to keptRender_ until it is shown; its end renders
    // it when the step was dropped for a newer job.
    std::shared_ptr<const CutoutJob> unshownCutout_;
    // A two-input run's end is posted to keptRender_ and not yet done.
    bool cutoutEnding_ = false;
    // The marking strokes' selections recomputed beside the window (RecomputeNewestPending): a
    // newer stroke's job takes the place of one not yet begun. Mutable: const readers of the
    // selection wait for it.
    mutable LatestJobThread selectionRecompute_{LatestJobThread::AtEnd::DropWaiting};
};

} // namespace Zantro::PictureCore::Internal
