// The engine side of background removal: the marking frame and its recomputed selection, the
// edge stage with matting, the cut-out placed over a new background and its flattening.
#include "CutoutComposite.h"
#include "FrameMix.h"
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"
#include "RemoveBackgroundStage.h"

#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <CoreIface/RefCounted.h>
#include <Paramstore/SettingsBase.h>

#include <QImage>
#include <QScopeGuard>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

namespace Zantro::PictureCore::Internal {

namespace Stage = RemoveBackgroundStage;

namespace {

// The effects of the cut-out, reached by class id through the engine's reflection: their
// settings classes live in the effect settings library, above the engine.
const std::string SEGMENTATION_CLASS_ID = "EFFECT_SEGMENTATION";
const std::string MATTING_CLASS_ID = "EFFECT_MATTING";
const std::string REMOVE_BACKGROUND_CLASS_ID = "EFFECT_REMOVE_BACKGROUND";
// The segmentation algorithm that cuts a graph of the pixels between the marks.
constexpr int ALGORITHM_GRAPH_CUT = 2;
// The longer side segmentation runs at; larger photos are segmented reduced and scaled back.
constexpr int WORKING_SIDE = 1024;
// The longer side the edge is matted at, the matting effect's own limit: a larger photo's band is
// built and matted reduced, and only the band is scaled back.
constexpr int MATTING_SIDE = 1920;

// The return type tells the compiler that control does not come back from here, so callers go on
// after a failed check without an else or a dummy return. All failures raised through it carry the
// effect error code.
[[noreturn]] void Fail(const std::string& what)
{
    throw PictureCoreException() << TagDescription(what) << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
}

// Looks the class up by id and throws instead of giving back null, so callers use the result at
// once. An unknown id therefore shows up at the first use of the effect.
std::shared_ptr<const Reflection::IMetaClass> MetaOf(const std::string& classId)
{
    auto meta = GetReflectionContainer()->GetMetaClass(classId);
    if (!meta)
        Fail("The settings of " + classId + " are unknown: the effect settings library is not loaded");
    return meta;
}

using RemoveBackgroundPainter = SettingsPainterSelCommonRemoveBackground;

// A null painter and a painter of another tool both give null, since dynamic_cast passes null
// through. That lets the result of MaskMaker, which may be null, be fed in unchecked.
const RemoveBackgroundPainter* RemoveBackgroundOf(const ISettingsPainter* painter)
{
    return dynamic_cast<const RemoveBackgroundPainter*>(painter);
}

// `type` must match the pixel size of the frame's format, one byte for grey and four for BGRA: it
// sets how many bytes are read per row and is not checked. The result owns its pixels and outlives
// the frame.
cv::Mat PlaneCopy(const Proc::IDataVideo& frame, int type)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    cv::Mat m(int(info.height), int(info.width), type);
    // Rows go one at a time because the frame may pad them while the matrix does not. A BGRA row
    // 100 pixels wide copies 400 bytes, wherever the frame's next row begins.
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(m.ptr(y), plane.GetOffsetPtr(0, std::size_t(y)), std::size_t(m.cols) * m.elemSize());
    return m;
}

// The frame must have at least the matrix's rows and columns and the same pixel size: nothing is
// compared here. GrayFrame and BgraFrame keep this by creating the frame from the matrix's own
// size.
void CopyInto(Proc::IDataVideo& frame, const cv::Mat& m)
{
    const Proc::PlaneWritable plane = frame.GetPlane(0);
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), m.ptr(y), std::size_t(m.cols) * m.elemSize());
}

// The image file scaled to cover `size` (no larger than the limit, when one is given) and cut
// to it around its centre, as BGRA.
cv::Mat LoadBackground(const BackgroundSettings& settings, cv::Size size)
{
    QImage image(QString::fromStdString(settings.GetBgFileName()));
    if (image.isNull())
        Fail("Cannot open the background image " + settings.GetBgFileName());
    // On a little-endian machine this format lies in memory as blue, green, red, alpha, which is
    // the BGRA order the rest of the code works in, and its colours are not premultiplied by
    // alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The matrix only wraps the image's memory, with Qt's row length passed on, so `image` must
    // stay alive and unchanged until the resize has read it.
    const cv::Mat file(image.height(), image.width(), CV_8UC4, image.bits(), std::size_t(image.bytesPerLine()));
    // The larger ratio makes both sides reach the canvas. A 4000x2000 file for a 1000x1000 canvas
    // gives max(0.25, 0.5) = 0.5, so it becomes 2000x1000 and the cut starts at x = 500. The
    // smaller ratio would leave bars.
    const double cover = std::max(double(size.width) / file.cols, double(size.height) / file.rows);
    cv::Mat scaled;
    // Rounding up and the floor at `size` keep the scaled image from ending a pixel short, which
    // would put the cut rectangle outside it. Area averaging is used for shrinking, where linear
    // sampling would skip source pixels and alias.
    cv::resize(file, scaled,
               cv::Size(std::max(size.width, int(std::ceil(file.cols * cover))),
                        std::max(size.height, int(std::ceil(file.rows * cover)))),
               0, 0, cover < 1.0 ? cv::INTER_AREA : cv::INTER_LINEAR);
    const cv::Rect middle((scaled.cols - size.width) / 2, (scaled.rows - size.height) / 2, size.width, size.height);
    // The clone holds just the cut part; a plain sub-matrix would keep the whole scaled image in
    // memory.
    return scaled(middle).clone();
}

// The engine's progress for a cut beside the window, which also stops when `stop` is set: a
// newer stroke's marks are to be cut first.
class StoppableProgress final : public RefCounted<Core::IProgressController>
{
public:
    // `engine` may be null, when the engine has no controller of its own: the forwarding calls
    // then do nothing and `stop` alone decides. `stop` must not be null, for it is read without a
    // test.
    StoppableProgress(boost::intrusive_ptr<Core::IProgressController> engine,
                      std::shared_ptr<const std::atomic<bool>> stop)
        : engine_(std::move(engine)), stop_(std::move(stop))
    {}

    void Notify(NotifyEvent event) override
    {
        if (engine_)
            engine_->Notify(event);
    }
    void SetMaximum(long long maximum) override
    {
        if (engine_)
            engine_->SetMaximum(maximum);
    }
    void SetProgress(long long progress) override
    {
        if (engine_)
            engine_->SetProgress(progress);
    }
    void IncProgress(long long delta) override
    {
        if (engine_)
            engine_->IncProgress(delta);
    }
    // Either source is enough to stop the cut. The flag is atomic because it is set from the
    // thread that queues newer marks while the cut polls it here.
    bool CheckForStop() const override { return *stop_ || (engine_ && engine_->CheckForStop()); }

private:
    const boost::intrusive_ptr<Core::IProgressController> engine_;
    // The flag is shared with the engine's recomputeStop_, so it lives as long as either side
    // needs it. This side can only read it.
    const std::shared_ptr<const std::atomic<bool>> stop_;
};

// Joins the outlines of the visible background-removal lassos in the order of the shapes. Hidden
// lassos are left out, so hiding one changes the list, and DrawLassoSelection, which compares two
// such lists, then redraws the selection.
std::vector<LassoInfoDetails::Lasso> LassosOf(const std::vector<StateShape>& shapes)
{
    std::vector<LassoInfoDetails::Lasso> lassos;
    for (const StateShape& shape : shapes) {
        const auto* lasso = shape.info.GetImpl()->As<LassoInfo>();
        if (lasso && lasso->GetToolId() == IToolsId::BACKGROUND_REMOVE && lasso->IsVisible())
            lassos.insert(lassos.end(), lasso->lassos.begin(), lasso->lassos.end());
    }
    return lassos;
}

} // namespace

// --- selection of the marking stage

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GrayFrame(const cv::Mat& plane) const
{
    // Every row is copied in below: the frame is not zeroed first.
    auto frame = runner_.CreateFrameToOverwrite(PIX_FMT_GRAY8,
                                                Conf::FrameInfo(std::uint32_t(plane.cols), std::uint32_t(plane.rows)));
    CopyInto(*frame, plane);
    return frame;
}

// Converts through a view and then copies, so the matrix is the caller's own. FlattenForeground
// composes straight onto it without touching the frame that the history holds.
cv::Mat PictureCoreImpl::BgraOf(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    return PlaneCopy(*runner_.ToFormat(frame->Clone(Proc::IDataVideo::CLONE_VIEW), PIX_FMT_BGRA), CV_8UC4);
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::BgraFrame(const cv::Mat& pixels) const
{
    auto frame = runner_.CreateFrameToOverwrite(
        PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(pixels.cols), std::uint32_t(pixels.rows)));
    CopyInto(*frame, pixels);
    return frame;
}

// Gives a one-channel plane of the marks' size and throws when the run is stopped. The runner is a
// parameter because a cut beside the window uses its own copy with its own progress controller,
// while the other callers pass the engine's.
cv::Mat PictureCoreImpl::FindForeground(const EffectRunner& runner, const boost::intrusive_ptr<Proc::IDataVideo>& image,
                                        const cv::Mat& marks, const Proc::SettingsBase& given) const
{
    const cv::Size full = marks.size();
    // A 4000x3000 photo gives 1024 / 4000 = 0.256 and is segmented at 1024x768. A photo whose
    // longer side is 1024 or less keeps the scale 1.0 and is used at its own size.
    const double scale = std::min(1.0, double(WORKING_SIDE) / std::max(full.width, full.height));
    boost::intrusive_ptr<Proc::IDataVideo> working = image->Clone(Proc::IDataVideo::CLONE_VIEW);
    cv::Mat workingMarks;
    if (scale < 1.0) {
        // The floor of one pixel matters for very narrow images: 5000x2 scales its height to 0.41,
        // which would round to zero rows.
        const cv::Size small(std::max(1, int(std::lround(full.width * scale))),
                             std::max(1, int(std::lround(full.height * scale))));
        // A cut beside the window runs without the engine's mutex, so it can meet another cut
        // here. This separate lock keeps the reduced image and the image it was made from in step.
        std::lock_guard<std::mutex> lock(segmentedMutex_);
        // The reduced photo is kept from one stroke to the next and matched by frame pointer, so
        // further strokes on the same photo skip the resize. The stored pointer is updated after
        // the resize, so a resize that throws does not mark the old reduction as current.
        if (image != segmentedImage_ || !workingImage_) {
            workingImage_ = runner.Resize(working, std::uint32_t(small.width), std::uint32_t(small.height));
            segmentedImage_ = image;
        }
        working = workingImage_->Clone(Proc::IDataVideo::CLONE_VIEW);
        workingMarks = Stage::ReducedMarks(marks, small);
    } else {
        workingMarks = Stage::SegmentationMarks(marks);
    }
    // Works on a copy, as the mark indices and the fields below are overwritten while the caller's
    // settings must stay as given.
    std::unique_ptr<Proc::SettingsBase> settings(given.Clone());
    const auto meta = MetaOf(SEGMENTATION_CLASS_ID);
    // The cut weighs its neighbours by the marks' colours and the photo's own contrast.
    if (int(meta->GetDouble(*settings, "Algorithm")) == ALGORITHM_GRAPH_CUT)
        working = BgraFrame(Stage::CutGuide(BgraOf(working), workingMarks));
    // The marks plane holds brush indices as pixel values, and these two fields tell the effect
    // which value means foreground and which background. They have to agree with what the brushes
    // write.
    meta->SetDouble(*settings, "Foreground", IPictureCoreBrush::INDEX_SELECT_FOREGROUND);
    meta->SetDouble(*settings, "Background", IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
    meta->SetDouble(*settings, "Alpha", 255);
    meta->SetDouble(*settings, "KeepSelection", 0);
    // Set after the guide may have replaced `working`: the test below recognises a stop by
    // pointer, so it must compare with the very frame that was handed to the run.
    boost::intrusive_ptr<Proc::IDataVideo> result = working;
    runner.RunTwoInput(*settings, result, GrayFrame(workingMarks));
    // A stopped segmentation gives back the image it was given, not a mask of its own. A stop
    // asked once the mask is made comes too late to save anything: the mask stands.
    if (result == working)
        throw PictureCoreException() << TagDescription("Finding the selection was stopped")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
    // This is a view into the result frame, which is released when the method returns. Both ways
    // out therefore hand back pixels of their own: a clone at full size, or the enlarged plane.
    const cv::Mat found = PlaneView(*result);
    if (found.size() == full)
        return found.clone();
    cv::Mat back;
    // Linear enlarging gives values between the mask's own along its edge, so a reduced run does
    // not hand on the blocky steps that nearest-pixel scaling would leave.
    cv::resize(found, back, full, 0, 0, cv::INTER_LINEAR);
    return back;
}

// Starts from the effect's defaults and takes just the boundary smoothness from the painter. With
// a null painter or one of another tool the default smoothness stays.
std::unique_ptr<Proc::SettingsBase> PictureCoreImpl::GraphCutSettings(const ISettingsPainter* painter) const
{
    const auto meta = MetaOf(SEGMENTATION_CLASS_ID);
    std::unique_ptr<Proc::SettingsBase> settings = meta->Create();
    meta->SetDouble(*settings, "Algorithm", ALGORITHM_GRAPH_CUT);
    if (const RemoveBackgroundPainter* rb = RemoveBackgroundOf(painter))
        meta->SetDouble(*settings, "Smooth", rb->GetSmoothBoundary());
    return settings;
}

// A null result means there was nothing to cut, and callers then keep the marks they have. A
// stopped or failed cut throws instead. The method reads its arguments and not the history, which
// lets RecomputeNewestPending call it without the engine's lock.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::Recompute(const EffectRunner& runner, const cv::Mat& marks,
                                                                  const boost::intrusive_ptr<Proc::IDataVideo>& image,
                                                                  const ISettingsPainter* painter) const
{
    // Without marks of both kinds the cut has nothing to separate: the found area stays.
    if (!Stage::HoldsMarks(
            marks, {IPictureCoreBrush::INDEX_SELECT_FOREGROUND, IPictureCoreBrush::INDEX_SELECT_BACKGROUND}, true))
        return nullptr;
    const cv::Mat found = FindForeground(runner, image, marks, *GraphCutSettings(painter));
    auto frame = runner.CreateFrameToOverwrite(PIX_FMT_GRAY8,
                                               Conf::FrameInfo(std::uint32_t(marks.cols), std::uint32_t(marks.rows)));
    // The merge writes straight into the new frame's memory through this view, which saves a
    // second plane and a copy.
    cv::Mat out = WritableView(*frame, CV_8U);
    Stage::MergeFound(marks, found, out);
    return frame;
}

// Queues the marks to be cut later and returns at once. It takes no lock itself, while the worker
// uses the same list and stop flag under mutex_, so the caller has to hold that mutex.
void PictureCoreImpl::RecomputeBeside(std::uint64_t maskId, const boost::intrusive_ptr<Proc::IDataVideo>& marks,
                                      std::size_t source, const ISettingsPainter& painter)
{
    // The frames are held by reference, but the painter is cloned: later changes to the brush
    // settings must not reach a cut that is still waiting.
    pendingSelections_.push_back({maskId, marks, history_.FrameAt(source), painter.Clone()});
    // Older marks are cut again after these, for the states that hold them.
    if (recomputeStop_)
        *recomputeStop_ = true;
    // One post per stroke may be more than needed once older entries have been dropped. A job that
    // finds the list empty simply returns.
    selectionRecompute_.Post([this] { RecomputeNewestPending(); });
}

// Handles one entry per call in three steps: choose it under the lock, cut it unlocked, store the
// result under the lock. The history may change during the middle step, so the last one finds its
// states by mask id and not by a remembered index.
void PictureCoreImpl::RecomputeNewestPending()
{
    PendingSelection job;
    std::optional<EffectRunner> runner;
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Marks no state holds any more (undone and painted over, another image) need nothing.
        const std::vector<SessionState>& states = history_.States();
        pendingSelections_.erase(std::remove_if(pendingSelections_.begin(), pendingSelections_.end(),
                                                [&states](const PendingSelection& pending) {
                                                    return std::none_of(states.begin(), states.end(),
                                                                        [&pending](const SessionState& state) {
                                                                            return state.maskId == pending.maskId;
                                                                        });
                                                }),
                                 pendingSelections_.end());
        // Held for the marking stroke being painted: its end posts the job again.
        if (pendingSelections_.empty() || (markingStroke_ && settling_ == 0))
            return;
        // The newest marks are at the back, as entries are appended. The entry is copied and stays
        // in the list while it is cut, so a stopped cut can be taken up again.
        job = pendingSelections_.back();
        // A copy of the engine's runner, so that the stoppable controller set on it stops this cut
        // alone and leaves the engine's other effects with their own.
        runner.emplace(runner_);
        runner->SetProgressController(new StoppableProgress(runner_.GetProgressController(), stop));
        // Published under the same lock that chose the job: from here on RecomputeBeside can stop
        // this cut, and marks queued before this point were already in the list when the newest
        // was taken.
        recomputeStop_ = stop;
    }
    // The marks' frame is never written once in the history: it is read without the lock.
    boost::intrusive_ptr<Proc::IDataVideo> recomputed;
    std::exception_ptr failure;
    // The exception is kept, not passed on, because the bookkeeping below must also run after a
    // failure. Otherwise the entry would stay in the list and be cut again and again.
    try {
        recomputed = Recompute(*runner, PlaneView(*job.marks), job.image, job.painter.get());
    } catch (...) {
        failure = std::current_exception();
    }
    bool shown = false;
    bool more = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Cleared before the lock is let go, so later marks do not raise a flag that no running
        // cut reads.
        recomputeStop_.reset();
        // Stopped for newer marks before the cut was done: these stay pending, and what the cut
        // left is dropped. A cut done before the stop came is kept for the states holding them.
        if (*stop && failure) {
            // The stopped entry is still listed. If marks A were being cut when B arrived, the
            // next run takes B from the back, and the run after that returns to A.
            selectionRecompute_.Post([this] { RecomputeNewestPending(); });
            return;
        }
        // Removed by mask id and not from the back, since newer marks may have been appended while
        // the cut ran. A cut that failed for its own reasons is removed too and is not tried
        // again.
        pendingSelections_.erase(
            std::remove_if(pendingSelections_.begin(), pendingSelections_.end(),
                           [&job](const PendingSelection& pending) { return pending.maskId == job.maskId; }),
            pendingSelections_.end());
        if (recomputed) {
            // A new id: the marks alone may already be in a state file under the old one.
            const std::uint64_t maskId = history_.NewId();
            // Several states can share one selection, for instance a stroke and the entries that
            // carried its mask on. All of them get the same new frame and the same new id, so they
            // still count as one selection.
            for (std::size_t i = 0; i < history_.Size(); ++i) {
                if (history_[i].maskId != job.maskId)
                    continue;
                history_.SetMask(i, recomputed, maskId);
                // Notes whether the state on view was among those changed. A result that belongs
                // only to undone states alters nothing visible and publishes no change.
                shown = shown || i == history_.Position();
            }
        }
        // A stroke painted meanwhile shows it at its end.
        if (shown && run_.open) {
            selectionToShow_ = true;
            shown = false;
        }
        more = !pendingSelections_.empty();
    }
    // Publishing waits until the lock is released, so the event handlers do not run with mutex_
    // held by this method.
    if (failure)
        PublishFailure(failure, IStatisticsEventHandler::NAME_BACKGROUND_RM, {});
    if (shown)
        PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    if (more)
        selectionRecompute_.Post([this] { RecomputeNewestPending(); });
}

// Waits until the pending cuts are done, so that the caller reads final selections. It must be
// called before mutex_ is taken: the worker needs that mutex to finish, and waiting for it while
// holding the mutex would not end.
void PictureCoreImpl::SettleSelection() const
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // While this count is above zero the worker no longer holds back for a marking stroke. It
        // is a count and not a flag because several callers may wait at once, and the first to
        // finish must not switch it off for the rest.
        ++settling_;
        // Cuts held back for a stroke under way are made now: the caller reads them.
        if (markingStroke_ && !pendingSelections_.empty()) {
            // Readers such as GetCutoutFrame and ProcessCutout are const, yet the cuts they wait
            // for change the history. The cast lets such a reader post the work.
            auto* self = const_cast<PictureCoreImpl*>(this);
            selectionRecompute_.Post([self] { self->RecomputeNewestPending(); });
        }
    }
    // Set up before the wait, so the count also goes down when the wait throws. A count left above
    // zero would let later cuts run in the middle of a stroke.
    const auto settled = qScopeGuard([this] {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        --settling_;
    });
    selectionRecompute_.WaitIdle();
}

// Mask, trimap and image go in as three inputs in this order and must be of one size. An empty
// matrix means there is no matte, and each caller decides what that means for it.
cv::Mat PictureCoreImpl::Matte(const boost::intrusive_ptr<Proc::IDataVideo>& image, const cv::Mat& mask,
                               const cv::Mat& trimap) const
{
    const auto meta = MetaOf(MATTING_CLASS_ID);
    const std::unique_ptr<Proc::SettingsBase> settings = meta->Create();
    const boost::intrusive_ptr<Proc::IDataVideo> result =
        runner_.RunVarInput(*settings, {GrayFrame(mask), GrayFrame(trimap), image}, nullptr, true);
    // Matting gives nothing where the band does not reach both the foreground and the
    // background: the selection there stays as it was.
    return result ? PlaneCopy(*result, CV_8U) : cv::Mat();
}

// Mats the edge of a hard selection and gives a full-size plane, or an empty one if there is no
// matte. A 6000x4000 photo has the scale 1920 / 6000 = 0.32 and is matted at 1920x1280.
cv::Mat PictureCoreImpl::EdgeMatte(std::size_t source, const cv::Mat& hard) const
{
    const boost::intrusive_ptr<Proc::IDataVideo>& image = history_.FrameAt(source);
    const cv::Size full = hard.size();
    const double scale = std::min(1.0, double(MATTING_SIDE) / std::max(full.width, full.height));
    if (scale >= 1.0)
        return Matte(image, hard, Stage::TrimapBand(hard, Stage::BandRadius(full)));
    const cv::Size small(std::max(1, int(std::lround(full.width * scale))),
                         std::max(1, int(std::lround(full.height * scale))));
    // Selection, band and photo are all brought to the reduced size, and the band's radius is
    // worked out for that size too. A radius taken from the full size would make the band too wide
    // in reduced pixels.
    const cv::Mat reduced = Stage::ReducedSelection(hard, small);
    const cv::Mat trimap = Stage::TrimapBand(reduced, Stage::BandRadius(small));
    const cv::Mat matted = Matte(runner_.Resize(image->Clone(Proc::IDataVideo::CLONE_VIEW), std::uint32_t(small.width),
                                                std::uint32_t(small.height)),
                                 reduced, trimap);
    if (matted.empty())
        return {};
    // Starts from the full-resolution selection, so that pixels outside the band keep their sharp
    // values and do not pass through the reduction. The copy leaves the caller's `hard` as it was.
    cv::Mat out = hard.clone();
    Stage::MergeReducedBand(trimap, matted, out);
    return out;
}

// Finds the painter that made the selection at `index`. A state can carry a mask over from an
// earlier one without a painter of its own, so the search goes back through the states with the
// same mask id. The pointer belongs to the history entry: clone it to keep it beyond a history
// change.
const ISettingsPainter* PictureCoreImpl::MaskMaker(std::size_t index) const
{
    const std::uint64_t maskId = history_[index].maskId;
    // The index is unsigned, so the loop tests before it decrements: from index 2 it visits 2, 1
    // and 0 and then ends without wrapping. It also ends at the first state with another mask id,
    // whose painter made a different selection.
    for (std::size_t i = index + 1; i-- > 0 && history_[i].maskId == maskId;) {
        if (const ISettingsPainter* painter = history_[i].settings.GetPaintSettings().get();
            RemoveBackgroundOf(painter))
            return painter;
    }
    return nullptr;
}

// The stage is not stored on its own but read from the painter that made the mask. No such painter
// counts as the marking stage.
bool PictureCoreImpl::IsEdgeStage(std::size_t index) const
{
    const RemoveBackgroundPainter* maker = RemoveBackgroundOf(MaskMaker(index));
    return maker && maker->IsEdgeStage();
}

// The mask means different things in the two stages: an edge-stage plane already holds alpha,
// while a marking plane holds brush indices that must first be turned into selected or not. An
// empty matrix stands for no mask, which differs from a plane of zeros.
cv::Mat PictureCoreImpl::SelectionPlane::Alpha() const
{
    if (!mask)
        return {};
    // The marks are read where they lie: the hard selection is a new plane anyway.
    return edge ? PlaneCopy(*mask, CV_8U) : Stage::HardSelection(PlaneView(*mask));
}

// Takes just the frame and the stage, which is cheap under the lock. The costly plane can be made
// later by Alpha(), which needs no history; a cut-out job relies on that.
PictureCoreImpl::SelectionPlane PictureCoreImpl::SelectionAt(std::size_t index) const
{
    SelectionPlane selection;
    selection.mask = history_.MaskAt(index);
    selection.edge = selection.mask && IsEdgeStage(index);
    return selection;
}

cv::Mat PictureCoreImpl::SelectionAlpha(std::size_t index) const
{
    return SelectionAt(index).Alpha();
}

// Chooses how the mask is drawn. A mask made by another tool is settled first, so the test for a
// cut-out applies to removal selections alone. An empty result means that no mask is drawn.
PictureCoreImpl::ShownMask PictureCoreImpl::ShownMaskAt(std::size_t index) const
{
    const boost::intrusive_ptr<Proc::IDataVideo> mask = history_.MaskAt(index);
    if (!mask)
        return {};
    if (!RemoveBackgroundOf(MaskMaker(index)))
        return {mask, MaskLook::DIMMED};
    // Over the new background the photo is shown as it will be: nothing is shaded.
    if (IEffectSettings::Find(history_[CutoutEntryAt(index)].settings.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID))
        return {};
    return {mask, IsEdgeStage(index) ? MaskLook::EDGE : MaskLook::MARKS};
}

// Turns the finished run into a history state, or gives nullopt when there is nothing to record.
// With `beside` the marks are stored uncut, to be replaced later through their mask id; otherwise
// the cut is made here and the caller waits for it.
std::optional<SessionState> PictureCoreImpl::RemoveBackgroundEntry(const ISettingsPainter& painter, bool beside)
{
    // The cast is unchecked: the caller must already know that the painter is one of background
    // removal.
    const auto& rb = static_cast<const RemoveBackgroundPainter&>(painter);
    // The stage is that of the state the run began on. The run's own painter may belong to the
    // other stage, and the tests below compare the two.
    const bool edge = IsEdgeStage(run_.base);
    SessionState state = MakeState(EffectsSettings(), unsigned(run_.base), history_.FrameAt(run_.base));
    state.settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
    state.settings.SetPaintSettings(run_.stroke->GetPainter());
    if (run_.stroke->IsWholeImage()) {
        // The set-up of the edge stage: matting in a band around the marked selection's edge.
        if (!rb.IsEdgeStage() || edge || !history_[run_.base].mask)
            return std::nullopt;
        const cv::Mat hard = SelectionAlpha(run_.base);
        if (cv::countNonZero(hard) == 0)
            return std::nullopt;
        const cv::Mat matted = EdgeMatte(run_.base, hard);
        // The hard selection is stored even without a matte. This state's painter belongs to the
        // edge stage, so its mask will be read as alpha, and brush indices left in it would be
        // taken for faint opacities.
        SetMask(state, GrayFrame(matted.empty() ? hard : matted));
        return state;
    }
    // Marks belong to the marking stage and the edge brushes to the edge stage; a stroke of the
    // other stage's painter leaves the selection alone.
    if (rb.IsEdgeStage() != edge || !run_.stroke->IsMaskChanged())
        return std::nullopt;
    state.stroke = new HistoryStroke(run_.stroke->GetStrokes(), nullptr);
    if (!edge) {
        // The run's mask is read where it lies, and taken as it is: no copy of a camera-sized frame.
        const boost::intrusive_ptr<Proc::IDataVideo> recomputed =
            beside ? nullptr : Recompute(runner_, run_.stroke->GetMask(), history_.FrameAt(run_.base), &rb);
        // The order matters: the cut has read the run's mask before the frame is taken out of the
        // stroke for the state.
        SetMask(state, recomputed ? recomputed : run_.stroke->TakeMaskFrame());
        return state;
    }
    const boost::intrusive_ptr<Proc::IDataVideo> painted = run_.stroke->TakeMaskFrame();
    // The other edge brushes paint alpha values directly, so what they leave is already the new
    // selection. The refine brush only shows where to look again and goes on to the matting below.
    if (rb.GetMarkIndex() != IPictureCoreBrush::INDEX_SELECT_REFINE_EDGE) {
        SetMask(state, painted);
        return state;
    }
    // The refine brush's pixels are matted anew from the colours around them.
    const cv::Mat alpha = SelectionAlpha(run_.base);
    // The alpha comes from the state before the stroke, and the stroke says which of its pixels
    // are to be worked out again. If the trimap holds no such pixel, the run leaves no entry.
    const cv::Mat trimap = Stage::TrimapOfStroke(alpha, PlaneCopy(*painted, CV_8U));
    if (cv::countNonZero(trimap == 128) == 0)
        return std::nullopt;
    const cv::Mat matted = Matte(history_.FrameAt(run_.base), alpha, trimap);
    if (matted.empty())
        return std::nullopt;
    SetMask(state, GrayFrame(matted));
    return state;
}

// Stores a marking frame supplied by the caller as if it had been painted. Waiting for the cuts
// comes before the lock, as SettleSelection requires. Errors raised inside the try block,
// including a refused frame, are published as events and do not reach the caller.
void PictureCoreImpl::ApplyMask(const boost::intrusive_ptr<Proc::IDataVideo>& marks, const MaskInfo& info)
{
    SettleSelection();
    try {
        if (!RemoveBackgroundOf(info.ex.painter.get()) || RemoveBackgroundOf(info.ex.painter.get())->IsEdgeStage())
            Fail("A marking frame is applied with a marking painter of background removal");
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const Conf::FrameInfo size = history_.FrameAt(history_.Position())->GetFrameInfo();
        if (!marks || marks->GetPixFmt() != PIX_FMT_GRAY8 || marks->GetFrameInfo().width != size.width ||
            marks->GetFrameInfo().height != size.height)
            Fail("A marking frame must be 8-bit grey of the image's size");
        // The open run is dropped once the frame has passed its checks, so a refused frame does
        // not cost the user the stroke under way.
        DropRun();
        // The caller keeps its frame: the entry gets a copy, written only once all succeeded.
        const cv::Mat plane = PlaneView(*marks);
        // The painter is cloned before its blender is set from the info: the caller's painter
        // stays as it is, and the history keeps one that later changes cannot reach.
        boost::intrusive_ptr<ISettingsPainter> painter = info.ex.painter->Clone();
        painter->GetBlender().Initialize(info.ex.blender);
        const boost::intrusive_ptr<Proc::IDataVideo> recomputed =
            Recompute(runner_, plane, history_.FrameAt(history_.Position()), painter.get());
        SessionState state =
            MakeState(EffectsSettings(), unsigned(history_.Position()), history_.FrameAt(history_.Position()));
        state.settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        state.settings.SetPaintSettings(painter);
        SetMask(state, recomputed ? recomputed : GrayFrame(plane));
        history_.Push(history_.Position(), std::move(state));
    } catch (...) {
        PublishFailure(std::current_exception(), IStatisticsEventHandler::NAME_BACKGROUND_RM, {});
        return;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    history_.Trim();
}

int PictureCoreImpl::GetSelectionPosition() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(history_.Position());
}

// An outline can exist without selecting a pixel, so callers that need pixels ask for both tests.
// The pixel test builds and scans a whole plane and therefore comes last.
bool PictureCoreImpl::IsLassoSelectionReady(bool requirePixels) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (LassosOf(history_.Current().shapes).empty())
        return false;
    if (!requirePixels)
        return true;
    const cv::Mat alpha = SelectionAlpha(history_.Position());
    return !alpha.empty() && cv::countNonZero(alpha) > 0;
}

// Brings back the selection of an earlier state by pushing a new state, not by moving back in the
// history. The current pixels and shapes stay. If both states share a mask id the selection is
// already the same and nothing is pushed.
void PictureCoreImpl::ResetSelection(int position)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const std::size_t target = history_.IndexOf(position);
        if (history_[target].maskId == history_.Current().maskId)
            return;
        DropRun();
        SessionState state =
            MakeState(EffectsSettings(), unsigned(history_.Position()), history_.FrameAt(history_.Position()));
        state.settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        // The painter that made the selection comes back with it, and with it its stage.
        TakeSelection(state, target);
        state.shapes = history_.Current().shapes;
        history_.Push(history_.Position(), std::move(state));
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
}

// Gives a reference to a member that is filled anew by each call, so callers must copy what they
// want to keep past the next one. A layer other than -1 gets an empty record.
const MaskInfo& PictureCoreImpl::GetMaskInfo(int layer) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    maskInfo_ = MaskInfo();
    if (layer != -1)
        return maskInfo_;
    const ISettingsPainter* maker = MaskMaker(history_.Position());
    maskInfo_.state = IsEdgeStage(history_.Position()) ? MaskInfo::STATE_EDGE : MaskInfo::STATE_MARKS;
    if (maker)
        maskInfo_.ex = MaskInfo::MaskInfoEx(maker->Clone(), maker->GetBlender().GetInitializer());
    const boost::intrusive_ptr<Proc::IDataVideo>& mask = history_.Current().mask;
    if (mask) {
        const bool edge = IsEdgeStage(history_.Position());
        // Finding the bounds scans the whole plane, so the box is kept until the mask frame or the
        // stage changes. The stage is part of the key because it decides how the same plane is
        // read.
        if (selectionBox_.mask != mask || selectionBox_.edge != edge)
            selectionBox_ = {mask, edge, Stage::Bounds(SelectionAlpha(history_.Position()))};
        const cv::Rect& box = selectionBox_.box;
        // The order is left, right, top, bottom, with the far edges just outside the box: x = 10
        // and width 5 give 10 and 15. With an empty box the crop is left unset.
        if (!box.empty())
            maskInfo_.crop = CropInfo(std::uint32_t(box.x), std::uint32_t(box.x + box.width), std::uint32_t(box.y),
                                      std::uint32_t(box.y + box.height));
    }
    const auto& stroke = history_.Current().stroke;
    // The position reported is the last point of the last stroke, the place where painting ended.
    // A state without a stroke leaves both coordinates at their defaults.
    if (stroke && !stroke->GetStrokes().empty() && !stroke->GetStrokes().back().points.empty()) {
        maskInfo_.x = stroke->GetStrokes().back().points.back().x;
        maskInfo_.y = stroke->GetStrokes().back().points.back().y;
    }
    return maskInfo_;
}

// Redraws the selection only if the visible outlines differ from those of the current state.
// Without that test a change to any other shape would replace painted marks with the bare
// outlines. `state` must already have its frame, which gives the plane's size.
void PictureCoreImpl::DrawLassoSelection(SessionState& state)
{
    const std::vector<LassoInfoDetails::Lasso> lassos = LassosOf(state.shapes);
    if (lassos == LassosOf(history_.Current().shapes))
        return;
    const Conf::FrameInfo& size = state.frame->GetFrameInfo();
    cv::Mat marks(int(size.height), int(size.width), CV_8U, cv::Scalar(0));
    Stage::DrawLassos(marks, lassos);
    // Outlines that cover no pixel, or none left at all, clear the mask to null and do not store a
    // plane of zeros.
    SetMask(state, cv::countNonZero(marks) > 0 ? GrayFrame(marks) : nullptr);
    // The outlines select in the marking stage.
    auto painter = SettingsPainterSelBrushForegroundRemoveBackground::Create();
    painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
    state.settings.SetPaintSettings(painter);
}

// --- the cut-out over a new background

boost::intrusive_ptr<const IEffectSettings> PictureCoreImpl::FindEffect(const std::string& classId) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A move or resize of the cut-out is a shape entry over the cut-out's: its effects are those.
    return IEffectSettings::Find(history_[CutoutEntryAt(history_.Position())].settings.EffectsConst(), classId);
}

// Sorts the request three ways: a segmentation of the removal package finds the selection
// automatically, settings without the removal effect go the ordinary way, and the rest lay a
// cut-out over a background. Both waits come before mutex_ is taken, because the work waited for
// needs it.
void PictureCoreImpl::ApplyEngineSettings(const SettingsCore& settings, const Options& options)
{
    WaitCutoutEnd();
    // The cut-out and the effects read the selection as the pending strokes make it.
    SettleSelection();
    const EffectSettingsConstList effects = settings.EffectsConst();
    const auto removal = IEffectSettings::Find(effects, REMOVE_BACKGROUND_CLASS_ID);
    const auto segmentation = IEffectSettings::Find(effects, SEGMENTATION_CLASS_ID);
    if (!removal && segmentation && settings.GetPackageName() == VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND) {
        FindAutomatically(segmentation->GetSettings());
        return;
    }
    if (!removal) {
        ApplyEffectsSettings(settings, options);
        return;
    }
    ShapeKinds kinds = AllShapesAs(IDrawerEventHandler::CHANGE_APPLY);
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        // Each new background renders on the state the first one began on, also when the caller
        // does not name it (its current state may be a move of the cut-out, with no settings).
        const std::size_t cutoutAt = CutoutEntryAt(history_.Position());
        const unsigned named = settings.GetResetIndex();
        const bool over =
            bool(IEffectSettings::Find(history_[cutoutAt].settings.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID));
        // Say state 3 is the photo, state 4 the first cut-out and state 5 a move of it. A new
        // colour that names no state resolves through state 4's reset index to 3. Taking state 5
        // would cut from a frame that is already the background.
        const std::size_t source = over && named == EffectsSettings::RESET_INDEX_NONE
                                       ? SourceOf(history_[cutoutAt].settings.GetResetIndex(), cutoutAt)
                                       : SourceOf(named, history_.Position());
        const Conf::FrameInfo size = history_.FrameAt(source)->GetFrameInfo();
        const boost::intrusive_ptr<BackgroundSettings>& background = settings.GetBackgroundSettings();
        const cv::Size canvas(int(size.width), int(size.height));
        boost::intrusive_ptr<Proc::IDataVideo> back;
        boost::intrusive_ptr<Proc::IDataVideo> adaptTo;
        if (background && !background->GetBgFileName().empty()) {
            back = BgraFrame(LoadBackground(*background, canvas));
            // Just an image is handed on for colour adaptation. With a plain colour `adaptTo`
            // stays null and the effect runs on two inputs.
            adaptTo = back;
        } else {
            // Without background settings the colour is fully transparent black, so the photo is
            // cut out onto nothing.
            const Color colour = background ? background->GetColor() : Color(0, 0, 0, 0);
            // The colour is written straight into the frame: a 24 MP photo's background takes one pass.
            back = runner_.CreateFrameToOverwrite(PIX_FMT_BGRA, Conf::FrameInfo(size.width, size.height));
            WritableView(*back, CV_8UC4).setTo(cv::Scalar(colour.b, colour.g, colour.r, colour.a));
        }
        const Proc::SettingsBase& given = removal->GetSettings();
        const boost::intrusive_ptr<Proc::IDataVideo> cutout = CutOut(source, given, adaptTo);
        const ForegroundInfo foreground = PlacedForeground(given);

        // The source index is written into the entry when the caller named none. The next
        // background reads it from there to find the photo again.
        EffectsSettings entry = settings;
        if (entry.GetResetIndex() == EffectsSettings::RESET_INDEX_NONE)
            entry.SetResetIndex(unsigned(source));
        // A negative id means that no foreground shape exists yet, so the listeners are told that
        // one was opened and not that an existing one changed.
        if (foreground.GetId() < 0)
            kinds.added = IDrawerEventHandler::CHANGE_OPEN;
        history_.Push(history_.Position(), CutoutState(entry, source, background, back, foreground, cutout));
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY, kinds);
    history_.Trim();
    Track(settings.GetStatisticSettings());
}

// Painter, mask and mask id travel together. With the id kept, both states count as one selection;
// with the painter, the stage can still be read from the new state even after the search can no
// longer reach the old one.
void PictureCoreImpl::TakeSelection(SessionState& state, std::size_t index) const
{
    if (const ISettingsPainter* maker = MaskMaker(index))
        state.settings.SetPaintSettings(maker->Clone());
    state.mask = history_[index].mask;
    state.maskId = history_[index].maskId;
}

// Runs the effect at once on the history's frames and gives the cut-out alone, without the
// background. The photo goes in as a view, so its pixels are not copied here.
boost::intrusive_ptr<Proc::IDataVideo>
PictureCoreImpl::CutOut(std::size_t source, const Proc::SettingsBase& given,
                        const boost::intrusive_ptr<Proc::IDataVideo>& background) const
{
    return runner_.RunVarInput(given, CutOutInputs(history_.FrameAt(source)->Clone(Proc::IDataVideo::CLONE_VIEW),
                                                   SelectionAt(source), background));
}

// Builds the inputs in the order photo, alpha and, if given, background. An absent selection and
// an all-zero one both fail here, before the effect is run.
std::vector<boost::intrusive_ptr<Proc::IDataVideo>>
PictureCoreImpl::CutOutInputs(const boost::intrusive_ptr<Proc::IDataVideo>& image, const SelectionPlane& selection,
                              const boost::intrusive_ptr<Proc::IDataVideo>& background) const
{
    const cv::Mat alpha = selection.Alpha();
    if (alpha.empty() || cv::countNonZero(alpha) == 0)
        Fail("The background is removed around a selection, and nothing is selected");
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> inputs = {image, GrayFrame(alpha)};
    if (background)
        inputs.push_back(background->Clone(Proc::IDataVideo::CLONE_VIEW));
    return inputs;
}

// The state's own frame is the bare background, and the cut-out is a shape above it, which is why
// it can still be moved. It reads the current state, so the history must not change meanwhile.
SessionState PictureCoreImpl::CutoutState(const EffectsSettings& entry, std::size_t source,
                                          const boost::intrusive_ptr<BackgroundSettings>& background,
                                          const boost::intrusive_ptr<Proc::IDataVideo>& back,
                                          const ForegroundInfo& foreground,
                                          const boost::intrusive_ptr<Proc::IDataVideo>& cutout)
{
    SessionState state = MakeState(entry, unsigned(history_.Position()), back);
    state.settings.SetBackgroundSettings(background);
    TakeSelection(state, source);
    state.shapes = history_.Current().shapes;
    // Foregrounds with another id are removed, so one cut-out remains at most. The one with the
    // same id is left for PutShape below.
    state.shapes.erase(std::remove_if(state.shapes.begin(), state.shapes.end(),
                                      [&foreground](const StateShape& shape) {
                                          return shape.info->GetType() == SHAPE_TYPE_FOREGROUND &&
                                                 shape.info->GetId() != foreground.GetId();
                                      }),
                       state.shapes.end());
    PutShape(state.shapes, ShapeInfo(foreground), cutout);
    return state;
}

// The result is used without a test, so the caller must hold mutex_ and have a run open: the run
// then cannot end or change between the steps. The mutex is recursive, which lets RenderCutout
// lock it again.
PictureCoreImpl::RunRender PictureCoreImpl::RenderCutoutRun(const EffectsSettings& given)
{
    return *RenderCutout(PrepareCutout(given));
}

// Gathers what the render needs from the run and the history, so that the effect can later work
// without the lock. The caller must hold mutex_ and have a run open.
PictureCoreImpl::CutoutJob PictureCoreImpl::PrepareCutout(const EffectsSettings& given) const
{
    const SessionState& base = history_[run_.base];
    // The values fill the job's members by position, so this list has to follow the order of their
    // declaration.
    CutoutJob job{given, base.settings, runner_, {}, 0, {}, {}, {}, {}, {}, 0};
    job.removal = IEffectSettings::Find(job.given.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID);
    if (!job.removal || !IEffectSettings::Find(base.settings.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID))
        Fail("A two-input run previews the remove-background effect over a replaced background");
    // The entry keeps the base state's settings and exchanges the removal effect alone, so other
    // effects and the reset index survive the preview.
    for (auto& effect : job.entry.Effects()) {
        if (effect && effect->GetClassId() == REMOVE_BACKGROUND_CLASS_ID)
            effect = job.removal->Clone();
    }
    // The two inputs: the photo the cut-out came from and the background the run starts on,
    // which an image background's colours are adapted to.
    job.source = SourceOf(base.settings.GetResetIndex(), run_.base);
    job.background = base.settings.GetBackgroundSettings();
    job.back = history_.FrameAt(run_.base);
    const bool withImage = job.background && !job.background->GetBgFileName().empty();
    job.image = history_.FrameAt(job.source)->Clone(Proc::IDataVideo::CLONE_VIEW);
    job.selection = SelectionAt(job.source);
    job.adaptTo = withImage ? job.back : nullptr;
    // The serial ties the job to this run. RenderCutout compares it later to notice that the run
    // has ended or that another has begun.
    job.serial = run_.serial;
    return job;
}

// Gives nullopt when the job's run is over. The lock is taken twice for short steps, and the run
// is tested each time, because it may end during the effect as well as during the flattening.
std::optional<PictureCoreImpl::RunRender> PictureCoreImpl::RenderCutout(const CutoutJob& job)
{
    // The effect and the flattening read only the job's frames: the engine stays unlocked
    // meanwhile unless the caller holds it.
    const boost::intrusive_ptr<Proc::IDataVideo> cutout =
        job.runner.RunVarInput(job.removal->GetSettings(), CutOutInputs(job.image, job.selection, job.adaptTo));
    SessionState state;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!run_.open || run_.serial != job.serial)
            return std::nullopt;
        // Built under the lock because the placement and the shapes come from the current state of
        // the history.
        state = CutoutState(job.entry, job.source, job.background, job.back,
                            PlacedForeground(job.removal->GetSettings()), cutout);
    }
    // Flattening removes the foreground from the list it is given. It gets a copy, as the state
    // kept for the run still needs the cut-out as a movable shape.
    std::vector<StateShape> shapes = state.shapes;
    cv::Mat flat;
    if (!FlattenForeground(state.frame, shapes, flat))
        flat = BgraOf(job.back);
    RunRender render;
    render.entry = job.entry;
    render.frame = BgraFrame(flat);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!run_.open || run_.serial != job.serial)
        return std::nullopt;
    // The layered state is kept beside the flat picture that is returned for display, so both come
    // from the same settings.
    run_.cutout = std::move(state);
    return render;
}

// Hands the job to the worker and remembers it as not yet shown. The job is shared and const: the
// member and the posted task can both hold it, and neither can change it.
void PictureCoreImpl::RenderCutoutBeside(CutoutJob job)
{
    auto posted = std::make_shared<const CutoutJob>(std::move(job));
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        unshownCutout_ = posted;
    }
    keptRender_.Post([this, posted] {
        try {
            if (ShowCutout(*posted)) {
                std::lock_guard<std::recursive_mutex> lock(mutex_);
                // A newer job may have taken the place while this one rendered. Clearing it then
                // would lose the note that the newer one is still to be shown.
                if (unshownCutout_ == posted)
                    unshownCutout_.reset();
            }
        } catch (...) {
            // Called from inside the handler on purpose: DropFailedCutoutRun asks for the current
            // exception, which exists only while it is being handled.
            DropFailedCutoutRun(posted->serial);
        }
    });
}

bool PictureCoreImpl::ShowCutout(const CutoutJob& job)
{
    std::optional<RunRender> render = RenderCutout(job);
    if (!render)
        return false;
    ShowRunRender(std::move(*render), job.given, job.serial);
    return true;
}

void PictureCoreImpl::DropFailedCutoutRun(std::uint64_t serial)
{
    // The run would end on an older value's cut-out: it ends now, recording nothing.
    bool dropped = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The serial test spares a newer run: a late failure of an older job is still published,
        // but it ends no run other than its own.
        dropped = run_.open && run_.serial == serial;
        if (dropped)
            DropRun();
    }
    if (dropped)
        PublishRunDropped();
    PublishFailure(std::current_exception(), IStatisticsEventHandler::NAME_BACKGROUND_RM, {});
}

// Turns the effect's settings into a shape record. The id of a foreground already in the current
// state is reused, so that new settings change that shape and do not add a second one; without one
// the record keeps its initial id.
ForegroundInfo PictureCoreImpl::PlacedForeground(const Proc::SettingsBase& given) const
{
    const auto meta = MetaOf(REMOVE_BACKGROUND_CLASS_ID);
    ForegroundInfo foreground(IToolsId::BACKGROUND_REMOVE);
    for (const StateShape& shape : history_.Current().shapes) {
        if (shape.info->GetType() == SHAPE_TYPE_FOREGROUND)
            foreground.SetId(shape.info->GetId());
    }
    // The position is a fraction of the frame and not a pixel: FlattenForeground multiplies it by
    // the background's width and height, so 0.5 falls in the middle.
    foreground.MoveTo(meta->GetDouble(given, "PositionX"), meta->GetDouble(given, "PositionY"));
    foreground.scale = {meta->GetDouble(given, "ScaleX"), meta->GetDouble(given, "ScaleY")};
    foreground.smooth = int(meta->GetDouble(given, "Smooth"));
    foreground.morph = int(meta->GetDouble(given, "Morph"));
    foreground.adapt = int(meta->GetDouble(given, "AdaptValue"));
    foreground.Normalize();
    return foreground;
}

// Walks back over moves and resizes to the state that carries the removal effect: with a cut-out
// at 3 and moves at 4 and 5, position 5 gives 3. If there is none it gives `position` itself, so
// callers must still look for the effect in the result. The walk stops before 0, as it compares
// each state with the one below.
std::size_t PictureCoreImpl::CutoutEntryAt(std::size_t position) const
{
    for (std::size_t at = position; at > 0; --at) {
        const EffectsSettings& entry = history_[at].settings;
        if (IEffectSettings::Find(entry.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID))
            return at;
        // Only a shape entry (no package, no effects, the same pixels) lets the search go on.
        if (entry.GetPackageName() != VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE || !entry.EffectsConst().empty() ||
            history_.FrameAt(at) != history_.FrameAt(at - 1))
            break;
    }
    return position;
}

// True means that the tool was changed by this call. It stays false when the removal tool was
// already active or when no cut-out lies at the current position.
bool PictureCoreImpl::TakeCutoutTool()
{
    if (toolId_ == IToolsId::BACKGROUND_REMOVE ||
        !IEffectSettings::Find(history_[CutoutEntryAt(history_.Position())].settings.EffectsConst(),
                               REMOVE_BACKGROUND_CLASS_ID))
        return false;
    toolId_ = IToolsId::BACKGROUND_REMOVE;
    return true;
}

// Gives the photo beneath a cut-out, since the current frame is then just the background. Without
// a cut-out the current frame is the source.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetSourceImage() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::size_t at = CutoutEntryAt(history_.Position());
    const EffectsSettings& entry = history_[at].settings;
    if (!IEffectSettings::Find(entry.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID))
        return history_.FrameAt(history_.Position());
    return history_.FrameAt(SourceOf(entry.GetResetIndex(), at));
}

// Cuts the selection out of the caller's frames and records nothing in the history. False means
// the settings hold no removal effect and nothing was touched. Results are collected apart and
// swapped in at the end, so a failure midway leaves the caller's lists as they were.
bool PictureCoreImpl::ProcessCutout(std::vector<ShapeInfo>& shapes,
                                    std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                                    SettingsCore& settings) const
{
    EffectSettingsList& effects = settings.Effects();
    const auto removal = std::find_if(effects.begin(), effects.end(), [](const auto& effect) {
        return effect && effect->GetClassId() == REMOVE_BACKGROUND_CLASS_ID;
    });
    if (removal == effects.end())
        return false;
    SettleSelection();
    const Proc::SettingsBase& given = (*removal)->GetSettings();
    // What the effect reads, taken under the lock; the effect runs without it, so that the
    // window's calls need not wait for a run beside it.
    struct Taken
    {
        cv::Mat alpha;
        boost::intrusive_ptr<Proc::IDataVideo> adaptTo;
        EffectRunner runner;
        ForegroundInfo placed;
    };
    // The lambda limits the lock to the gathering: it is released when `taken` is complete and
    // before the first effect runs.
    const Taken taken = [&] {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const std::size_t at = CutoutEntryAt(history_.Position());
        const SessionState& current = history_[at];
        // The background the cut-out adapts to: the image the current state placed, never a colour.
        const boost::intrusive_ptr<BackgroundSettings>& background = current.settings.GetBackgroundSettings();
        const bool withImage = background && !background->GetBgFileName().empty() &&
                               IEffectSettings::Find(current.settings.EffectsConst(), REMOVE_BACKGROUND_CLASS_ID);
        // The selection is read from the state the cut-out was made from, not from the current
        // position, and so belongs to the photo and not to the background laid under it.
        return Taken{SelectionAlpha(SourceOf(current.settings.GetResetIndex(), at)),
                     withImage ? history_.FrameAt(history_.Position())->Clone(Proc::IDataVideo::CLONE_VIEW)
                               : boost::intrusive_ptr<Proc::IDataVideo>(),
                     runner_, PlacedForeground(given)};
    }();
    const cv::Mat& alpha = taken.alpha;
    const bool selected = !alpha.empty() && cv::countNonZero(alpha) > 0;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> results;
    std::vector<ShapeInfo> produced;
    std::unique_ptr<Proc::SettingsBase> held;
    for (const auto& frame : frames) {
        if (!frame || !selected) {
            // A missing frame or an empty selection yields an empty slot, so results stay at the
            // index of their frames. Shapes are added for real results alone, so that list can be
            // shorter.
            results.emplace_back();
            continue;
        }
        const Conf::FrameInfo& size = frame->GetFrameInfo();
        if (int(size.width) != alpha.cols || int(size.height) != alpha.rows)
            Fail("The foreground is cut out of a frame of the image's size");
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> inputs = {frame->Clone(Proc::IDataVideo::CLONE_VIEW),
                                                                      GrayFrame(alpha)};
        if (taken.adaptTo)
            inputs.push_back(taken.adaptTo->Clone(Proc::IDataVideo::CLONE_VIEW));
        results.push_back(taken.runner.RunVarInput(given, inputs, &held, true));
        if (!results.back())
            continue;
        ShapeInfo record{taken.placed};
        record.SetFrame(results.back());
        produced.push_back(std::move(record));
    }
    frames.swap(results);
    shapes.swap(produced);
    // Where the effect found the cut-out's centre.
    if (held)
        (*removal)->SetSettings(*held);
    return true;
}

// Finds the selection without any marks from the user and stores it as marking-stage marks, so it
// can be corrected with the same brushes. Finding nothing adds no state and is reported by its own
// reason. A failure of the segmentation passes to the caller.
void PictureCoreImpl::FindAutomatically(const Proc::SettingsBase& given)
{
    bool found = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        const boost::intrusive_ptr<Proc::IDataVideo>& image = history_.FrameAt(history_.Position());
        cv::Mat marks(int(image->GetFrameInfo().height), int(image->GetFrameInfo().width), CV_8U, cv::Scalar(0));
        // The empty plane serves three times: as the marks the segmentation starts from, as the
        // marks the result is merged with and as the place it is written to.
        Stage::MergeFound(marks, FindForeground(runner_, image, marks, given), marks);
        found = cv::countNonZero(marks) > 0;
        if (found) {
            SessionState state = MakeState(EffectsSettings(), unsigned(history_.Position()), image);
            state.settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
            // The painter is stored although nothing was painted: MaskMaker recognises a removal
            // selection by it, and without it the mask would be shown as another tool's.
            auto painter = SettingsPainterSelBrushForegroundRemoveBackground::Create();
            painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
            state.settings.SetPaintSettings(painter);
            SetMask(state, GrayFrame(marks));
            state.shapes = history_.Current().shapes;
            history_.Push(history_.Position(), std::move(state));
        }
    }
    if (!found) {
        PublishFrame(IDrawerEventHandler::FRAME_REASON_NOTHING_FOUND);
        return;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_SELECTION_FOUND);
    history_.Trim();
}

// Draws the first foreground that has pixels onto a copy of `frame` and takes it off the list.
// False means there was none, and both outputs are untouched. A hidden cut-out is removed without
// being drawn, so the result is the bare background.
bool PictureCoreImpl::FlattenForeground(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                        std::vector<StateShape>& shapes, cv::Mat& flat) const
{
    const auto foreground = std::find_if(shapes.begin(), shapes.end(), [](const StateShape& shape) {
        return shape.info->GetType() == SHAPE_TYPE_FOREGROUND && shape.frame;
    });
    if (foreground == shapes.end())
        return false;
    flat = BgraOf(frame);
    const cv::Mat fore = BgraOf(foreground->frame);
    if (const auto* record = foreground->info.GetImpl()->As<ForegroundInfo>(); record && record->IsVisible()) {
        // Position is relative to the background and scale to the cut-out's own size. On a
        // 4000x3000 background the position 0.5, 0.5 becomes the point 2000, 1500, and an 800x600
        // cut-out at scale 0.5 is drawn at 400x300.
        const PositionType& at = record->GetPosition();
        ComposeOver(
            flat, fore, {at.x * flat.cols, at.y * flat.rows},
            cv::Size(int(std::lround(fore.cols * record->scale.x)), int(std::lround(fore.rows * record->scale.y))));
    }
    // Erased last, because `record` points into this shape.
    shapes.erase(foreground);
    return true;
}

// Merges the cut-out into its background for good. The new state names the removal package but
// holds no effect, so CutoutEntryAt no longer finds a cut-out from there. Without a cut-out to
// merge it returns early and leaves an open run alone.
void PictureCoreImpl::CommitBackground()
{
    WaitCutoutEnd();
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<StateShape> shapes = history_.Current().shapes;
        cv::Mat back;
        if (!FlattenForeground(history_.FrameAt(history_.Position()), shapes, back))
            return;
        DropRun();
        EffectsSettings entry;
        entry.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        SessionState state = MakeState(entry, unsigned(history_.Position()), BgraFrame(back));
        state.shapes = std::move(shapes);
        history_.Push(history_.Position(), std::move(state));
    }
    PublishHistoryChanged(
        IDrawerEventHandler::FRAME_REASON_APPLY,
        {IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_APPLY, IDrawerEventHandler::CHANGE_RENDERED});
    history_.Trim();
}

// Gives the selected part of the current picture, cropped to the selection's bounds and with the
// selection as its opacity. The result is null when nothing is selected.
boost::intrusive_ptr<const Proc::IDataVideo> PictureCoreImpl::GetCutoutFrame(const CutoutRequest& request) const
{
    SettleSelection();
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    cv::Mat alpha = SelectionAlpha(history_.Position());
    if (alpha.empty())
        return {};
    // A choice of indexes makes sense for marks alone. In the edge stage the plane holds
    // opacities, so the request's indexes are passed over and the whole selection is used.
    if (!request.indexes.empty() && !IsEdgeStage(history_.Position())) {
        // The mask can be read without a null test here, as an absent one would have given an
        // empty alpha and ended the call above.
        const cv::Mat marks = PlaneCopy(*history_.Current().mask, CV_8U);
        alpha = cv::Mat(marks.size(), CV_8U, cv::Scalar(0));
        for (std::uint8_t index : request.indexes)
            alpha.setTo(255, marks == index);
    }
    const cv::Rect box = Stage::Bounds(alpha);
    if (box.empty())
        return {};
    cv::Mat pixels = BgraOf(history_.FrameAt(history_.Position()))(box).clone();
    for (int y = 0; y < box.height; ++y) {
        cv::Vec4b* p = pixels.ptr<cv::Vec4b>(y);
        // The pixels are already cropped while the alpha plane is still full size, so its row and
        // column are shifted by the box's corner.
        const std::uint8_t* a = alpha.ptr<std::uint8_t>(y + box.y) + box.x;
        // The smaller of the two opacities wins, so transparent parts of the photo stay
        // transparent: a photo pixel at 100 under a full selection of 255 keeps 100, and under an
        // edge value of 40 it drops to 40.
        for (int x = 0; x < box.width; ++x)
            p[x][3] = std::min(p[x][3], a[x]);
    }
    return BgraFrame(pixels);
}

} // namespace Zantro::PictureCore::Internal
