/*
 * Turns an image and the user's marks into an 8-bit foreground mask. The outer effect hands both
 * inputs to a branch, made anew when settings name a known algorithm, and then works on the
 * branch's result: merge with the image's alpha, smoothing, marks written back. The graph-cut
 * branch is defined here too: it computes capacities from the image, loads them into a BlockGraph,
 * runs the max-flow and reads a label for each pixel. The graph cut's two parts report to one
 * shared controller, and a stopped run returns without replacing the image.
 */
#include "BlockGraph.h"
#include "CutCapacities.h"
#include "EffectCreators.h"
#include "SegmentationBranches.h"

#include <EffectParams/ImplPhotoNames.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>

#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/EventHandlerList.h>
#include <CoreIface/ProgressControllerStub.h>
#include <CoreIface/RefCounted.h>

#include <glog/logging.h>

#include <mutex>
#include <string>

namespace Zantro::Proc {

namespace {

// Marks of the image's size and one byte a pixel, else EffectException naming both sizes.
void RequireMarksOf(const IDataVideo& image, const IDataVideo& marks)
{
    const Conf::FrameInfo& i = image.GetFrameInfo();
    const Conf::FrameInfo& m = marks.GetFrameInfo();
    const PixFmtDescription* format = PixFmtDescription::Find(marks.GetPixFmt());
    // Find may give no description, so format is tested before use. An unknown format is refused
    // like a wrong one, and the message then leaves its name out.
    if (i.width == m.width && i.height == m.height && format && format->GetBytesPerPixel(0) == 1 && !format->IsRgb())
        return;
    FILTERPACK_THROW("The segmentation marks (" + std::to_string(m.width) + " x " + std::to_string(m.height) +
                     (format ? ", " + format->GetName() : std::string()) +
                     ") must have one byte a pixel and the image's size (" + std::to_string(i.width) + " x " +
                     std::to_string(i.height) + ")");
}

} // namespace

} // namespace Zantro::Proc

namespace Zantro::Proc::GridGraph {

namespace {

using ProgressPtr = boost::intrusive_ptr<Core::IProgressController>;

constexpr int WORKERS = 12;
// The memory estimate in ProcessImpl writes this number out as 640 and 639, so change them
// together.
constexpr int BLOCK_SIZE = 640;
// Shares of the run's progress: preparing the capacities, then the max-flow.
constexpr double PREPARE_WEIGHT = 66.0;
// The two shares add up to the 100 that ProcessImpl sets as maximum.
constexpr double COMPUTE_WEIGHT = 34.0;

// Maps one part of a run onto the effect's controller, read anew at every call, in whole
// steps. The max-flow's workers report at once, so the steps are serialised.
class ProgressController final : public RefCounted<Core::IProgressController>,
                                 public Core::EventHandlerList<Core::IProgressObserver>
{
public:
    ProgressController(const ProgressPtr& effectProgress, double weight) : effect_(effectProgress), weight_(weight) {}

    void Notify(NotifyEvent) override {}
    // A maximum of 0 makes every step worth nothing.
    void SetMaximum(long long maximum) override
    {
        // Steps are scaled to the share: a weight of 66 over 1079 steps makes each worth about
        // 0.061. Whatever fraction has built up stays.
        const std::lock_guard<std::mutex> lock(mutex_);
        scale_ = maximum > 0 ? weight_ / double(maximum) : 0.0;
    }
    void SetProgress(long long) override {}
    void IncProgress(long long delta) override
    {
        // Whole units are taken out under the lock and sent on after it is released, so the
        // effect's controller is not called with the mutex held. With steps of 0.061 the 17th
        // brings the sum to about 1.04: 1 is reported and 0.04 stays for later.
        long long whole = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            fraction_ += double(delta) * scale_;
            if (fraction_ > 1.0) {
                whole = static_cast<long long>(fraction_);
                fraction_ -= double(whole);
            }
        }
        if (whole > 0)
            effect_->IncProgress(whole);
    }
    bool CheckForStop() const override { return effect_->CheckForStop(); }

private:
    // A reference to the caller's pointer, which must outlive this object; here it is the
    // progress_ member of GridGraphImpl.
    const ProgressPtr& effect_;
    const double weight_;
    std::mutex mutex_;
    double scale_ = 1.0;
    double fraction_ = 0.0;
};

// Where the weights find the colour channels, by pixel format; grey for every other format,
// read after conversion.
WeightImage WeightLayout(const IDataVideo& image)
{
    const PlaneReadOnly plane = image.GetConstPlane(0);
    // Starts as grey: one byte a pixel, no colour. The layout holds a bare pointer, so the image
    // must stay alive while it is in use.
    WeightImage layout{plane.GetData(), std::ptrdiff_t(plane.GetPitch()), 1, 0, false};
    switch (image.GetPixFmt()) {
    case PIX_FMT_RGB24:
    case PIX_FMT_BGR24:
        layout.bytesPerPixel = 3;
        layout.colour = true;
        break;
    case PIX_FMT_ARGB:
    case PIX_FMT_ABGR:
    case PIX_FMT_0RGB:
    case PIX_FMT_0BGR:
        layout.bytesPerPixel = 4;
        // Byte 0 is alpha or padding here, so the colours start at byte 1.
        layout.firstChannel = 1;
        layout.colour = true;
        break;
    case PIX_FMT_RGBA:
    case PIX_FMT_BGRA:
    case PIX_FMT_RGB0:
    case PIX_FMT_BGR0:
        layout.bytesPerPixel = 4;
        layout.colour = true;
        break;
    default:
        break;
    }
    return layout;
}

// Must agree with WeightLayout: a colour format listed here but not there would be read as grey,
// one byte a pixel, and one left out here is converted to grey and loses its colour.
bool ReadInPlace(PixFmt format)
{
    switch (format) {
    case PIX_FMT_RGB24:
    case PIX_FMT_BGR24:
    case PIX_FMT_ARGB:
    case PIX_FMT_ABGR:
    case PIX_FMT_0RGB:
    case PIX_FMT_0BGR:
    case PIX_FMT_RGBA:
    case PIX_FMT_BGRA:
    case PIX_FMT_RGB0:
    case PIX_FMT_BGR0:
    case PIX_FMT_GRAY8:
        return true;
    default:
        return false;
    }
}

// The graph cut: marked pixels tied to the source (Foreground) or the sink (Background), every
// pixel to its neighbours by colour similarity; the image is replaced by a mask holding
// Background where the minimum cut leaves a pixel on the sink's side, Foreground elsewhere.
class GridGraphImpl final : public EffectBaseTwoInput<SettingsEffectSegmentation>
{
public:
    GridGraphImpl(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseTwoInput(std::move(effectFactory), std::move(frameFactory)),
          progress_(Core::ProgressControllerStub::Create())
    {}

    void SetProgressController(const ProgressPtr& controller) override
    {
        // Null turns into a stub, so progress_ can be used without a check.
        progress_ = controller ? controller : Core::ProgressControllerStub::Create();
    }

protected:
    void AddStatistic(Core::Property& statistic) const override
    {
        if (converter_)
            statistic.AddChild(converter_->GetStatistic());
    }

    void ProcessImpl(FramePtr& image, const ConstFramePtr& marks) override
    {
        // The capacities read the marks through a bare pointer, in step with the image's width and
        // height, so a mismatch has to be refused first.
        RequireMarksOf(*image, *marks);
        progress_->SetMaximum(100);
        progress_->SetProgress(0);
        const int w = int(image->GetFrameInfo().width);
        const int h = int(image->GetFrameInfo().height);

        // Blocks across, rounded up: a width of 1000 gives 1639 / 640 = 2.
        const std::uint32_t bx = (std::uint32_t(w) + 639) / 640;
        const std::uint32_t by = (std::uint32_t(h) + 639) / 640;
        // For the log only. The first bracket counts the borders between blocks: 2 x 2 blocks have
        // 1 * 2 + 2 * 1 = 4.
        const std::uint32_t estimate =
            ((bx - 1) * by + bx * (by - 1)) * 2560 + (std::uint32_t(w) * std::uint32_t(h) * 9 + 472) * 4;
        VLOG(30) << "Allocate memory for GridGraph: " << estimate;
        const ProgressPtr computeProgress(new ProgressController(progress_, COMPUTE_WEIGHT));
        BlockGraph graph(w, h, WORKERS, BLOCK_SIZE, computeProgress);

        VLOG(30) << "Prepare GridGraph graph";
        // On a stop here or after Compute, image still points to the input and no mask is made.
        if (!Prepare(image, *marks, graph) || progress_->CheckForStop())
            return;
        VLOG(30) << "Compute GridGraph graph";
        graph.Compute();
        if (progress_->CheckForStop())
            return;

        VLOG(30) << "Prepare GridGraph result";
        FramePtr mask = Frames().CreateFrame(PIX_FMT_GRAY8, marks->GetFrameInfo());
        const std::uint8_t foreground = std::uint8_t(GetSettings().GetForeground());
        const std::uint8_t background = std::uint8_t(GetSettings().GetBackground());
        const PlaneWritable plane = mask->GetPlane(0);
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = graph.GetLabel(int(x), int(y)) == BlockGraph::SINK ? background : foreground;
        }
        image = mask;
        VLOG(30) << "GridGraph done";
    }

private:
    // False when stopped: nothing is loaded into the graph then.
    bool Prepare(const FramePtr& image, const IDataVideo& marks, BlockGraph& graph)
    {
        // A view, so that conversion can replace image_ while the caller keeps its frame. Held as
        // a member, it stays alive until the next run replaces it.
        image_ = image->Clone(IDataVideo::CLONE_VIEW);
        if (!ReadInPlace(image_->GetPixFmt())) {
            if (!converter_) {
                converter_ = Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
                converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
            }
            converter_->Process(image_);
        }
        Capacities capacities(int(image_->GetFrameInfo().width), int(image_->GetFrameInfo().height));
        const ProgressPtr prepareProgress(new ProgressController(progress_, PREPARE_WEIGHT));
        // An image one row high gives a maximum of 0, which SetMaximum allows for.
        prepareProgress->SetMaximum(capacities.height - 1);
        const PlaneReadOnly marksPlane = marks.GetConstPlane(0);
        if (!PrepareCapacities(WeightLayout(*image_), marksPlane.GetData(), std::ptrdiff_t(marksPlane.GetPitch()),
                               GetSettings().GetForeground(), GetSettings().GetBackground(), *prepareProgress,
                               capacities))
            return false;
        // The arrays belong to this call and end with it, so the graph has to take what it needs
        // before SetCapacities returns.
        graph.SetCapacities(capacities.source.data(), capacities.sink.data(), capacities.left.data(),
                            capacities.right.data(), capacities.up.data(), capacities.down.data());
        return true;
    }

    OneInputEffectPtr converter_;
    FramePtr image_;
    ProgressPtr progress_;
};

} // namespace

} // namespace Zantro::Proc::GridGraph

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// Algorithms with a branch of their own; 1 and 3 both take the OPENCV implementation.
constexpr int NEURAL = 0;
constexpr int GRAPH_CUT = 2;

// Separates the foreground of an image (first input) from its background with the help of the
// user's marks (second input) and replaces the image by an 8-bit mask: Alpha on the
// foreground, 0 elsewhere, merged with the image's own alpha, optionally smoothed and with the
// marks written back. Algorithm 0 asks the neural model, 2 cuts a graph of the pixels, 1 and 3
// take the implementation registered under ImplPhotoNames::OPENCV, which reads the marks as a
// label map.
class Segmentation final : public EffectBaseTwoInput<SettingsEffectSegmentation>
{
public:
    Segmentation(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseTwoInput(std::move(effectFactory), std::move(frameFactory)),
          morphology_(Effects().CreateEffect(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT)),
          alphaExtractor_(Effects().CreateEffect(SettingsEffectAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          progress_(Core::ProgressControllerStub::Create())
    {
        alphaExtractor_->SetSettings(SettingsEffectAlphaExtractor());
        // Until settings choose one, the graph cut of the default settings.
        MakeBranch(SettingsEffectSegmentation());
    }

    void SetSettings(const SettingsEffectSegmentation& settings) override
    {
        // Comes first, because PassProgress, called from MakeBranch, reads the stored settings.
        EffectBaseTwoInput::SetSettings(settings);
        MakeBranch(settings);
        // A radius of 0 leaves old morphology settings in place, unused, since ProcessImpl then
        // skips the step. A negative one is refused there, not here.
        if (settings.GetSmooth() != 0) {
            SettingsEffectMorphology smooth(SettingsEffectMorphology::Operation(4), 1,
                                            SettingsEffectMorphology::Kernel(0), 2);
            smooth.SetIterations(settings.GetSmooth());
            morphology_->SetSettings(smooth);
        }
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        progress_ = controller ? controller : Core::ProgressControllerStub::Create();
        PassProgress();
    }

protected:
    void AddStatistic(Core::Property& statistic) const override { statistic.AddChild(branch_->GetStatistic()); }

    void ProcessImpl(FramePtr& image, const ConstFramePtr& marks) override
    {
        const SettingsEffectSegmentation& s = GetSettings();
        const std::uint32_t w = image->GetFrameInfo().width;
        const std::uint32_t h = image->GetFrameInfo().height;
        // Checked before the unsigned sums below, where -1 would make the padded width w - 2.
        if (s.GetSmooth() < 0)
            FILTERPACK_THROW("The segmentation's smoothing radius " + std::to_string(s.GetSmooth()) + " is negative");
        // With the neural branch the marks are read here just for KeepSelection, so otherwise
        // their size does not matter to this method.
        if (branchKind_ != NEURAL || s.GetKeepSelection())
            RequireMarksOf(*image, *marks);
        // Without a pixel of each kind there is nothing to cut between: the marks themselves
        // become the result, with no alpha merge or smoothing.
        if (branchKind_ == GRAPH_CUT && !HasBothMarks(*marks)) {
            image = marks->Clone(IDataVideo::CLONE_VIEW);
            return;
        }

        // A second handle, so a stop leaves image on the input, whose alpha MergeAlpha still needs
        // afterwards.
        FramePtr result = image;
        branch_->Process(result, marks);
        if (progress_->CheckForStop())
            return;

        // Has to run before the smoothing, as it looks for the exact foreground value in the
        // branch's mask.
        MergeAlpha(image, *result);
        if (const int radius = s.GetSmooth(); radius != 0) {
            const Conf::FrameInfo& info = image->GetFrameInfo();
            // The border lets the smoothing treat what lies outside the image as background: 100 x
            // 80 with radius 3 becomes 106 x 86, the mask starting at (3, 3).
            FramePtr padded = Frames().CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo(w + 2 * std::uint32_t(radius),
                                                                                  h + 2 * std::uint32_t(radius),
                                                                                  info.aspectNum, info.aspectDen));
            padded->Fill(Color::Black(Color::OPAQUE));
            CopyDataVideo(result, padded, radius, radius);
            morphology_->Process(padded);
            // Cuts the border off again; the deep copy then gives result a frame of w x h,
            // matching the marks row by row.
            padded->SetRegion(std::uint32_t(radius), std::uint32_t(radius), w, h);
            result = padded->Clone(IDataVideo::CLONE_DEEP);
        }
        // Done after smoothing, so that it cannot wear the marks away. A mark goes in with its own
        // value, not Alpha; 0 means unmarked and leaves the mask as it is.
        if (s.GetKeepSelection()) {
            const PlaneReadOnly m = marks->GetConstPlane(0);
            const PlaneWritable r = result->GetPlane(0);
            for (std::uint32_t y = 0; y < r.GetHeight(); ++y) {
                const std::uint8_t* mark = m.GetOffsetPtr(0, y);
                std::uint8_t* out = r.GetOffsetPtr(0, y);
                for (std::uint32_t x = 0; x < r.GetWidth(); ++x)
                    if (mark[x] != 0)
                        out[x] = mark[x];
            }
        }
        image = result;
    }

private:
    bool HasBothMarks(const IDataVideo& marks) const
    {
        const int foreground = GetSettings().GetForeground();
        const int background = GetSettings().GetBackground();
        bool seenForeground = false, seenBackground = false;
        const PlaneReadOnly plane = marks.GetConstPlane(0);
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x) {
                // One pixel does for both when the two settings are equal, and a setting outside 0
                // to 255 is never found.
                seenForeground = seenForeground || row[x] == foreground;
                seenBackground = seenBackground || row[x] == background;
                if (seenForeground && seenBackground)
                    return true;
            }
        }
        return false;
    }

    // The branch's Foreground becomes Alpha where the image's own alpha (if any) is not 0;
    // everything else 0.
    void MergeAlpha(const FramePtr& image, IDataVideo& mask)
    {
        FramePtr alpha = image;
        // The extractor may leave no frame, which then counts as opaque everywhere.
        alphaExtractor_->Process(alpha);
        const std::uint8_t a = std::uint8_t(GetSettings().GetAlpha());
        const int foreground = GetSettings().GetForeground();
        const PlaneWritable r = mask.GetPlane(0);
        PlaneReadOnly opacity;
        if (alpha)
            opacity = alpha->GetConstPlane(0);
        // With foreground 255 and Alpha 200, a 255 over opacity 10 becomes 200 and over opacity 0
        // becomes 0: opacity decides, it does not scale.
        for (std::uint32_t y = 0; y < r.GetHeight(); ++y) {
            std::uint8_t* out = r.GetOffsetPtr(0, y);
            const std::uint8_t* o = alpha ? opacity.GetOffsetPtr(0, y) : nullptr;
            for (std::uint32_t x = 0; x < r.GetWidth(); ++x)
                out[x] = out[x] == foreground && (!o || o[x] != 0) ? a : 0;
        }
    }

    // A new branch for algorithms 0 to 3; any other value keeps the one there is, which gets
    // the settings all the same.
    void MakeBranch(const SettingsEffectSegmentation& settings)
    {
        switch (int(settings.GetAlgorithm())) {
        case NEURAL:
            branch_ = CreateAutoSegmentation(EffectFactoryPtr(&Effects()), FrameFactoryPtr(&Frames()));
            branchKind_ = NEURAL;
            break;
        case GRAPH_CUT:
            branch_ = new GridGraph::GridGraphImpl(EffectFactoryPtr(&Effects()), FrameFactoryPtr(&Frames()));
            branchKind_ = GRAPH_CUT;
            break;
        case 1:
        case 3:
            branch_ = Effects().CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV);
            // Kept as 1 or 3, so ProcessImpl checks the size of the marks but does not ask for
            // both kinds.
            branchKind_ = int(settings.GetAlgorithm());
            break;
        default:
            break;
        }
        // A new branch has neither settings nor progress yet, so both are handed over each time.
        // For an unknown algorithm this relies on the branch the constructor made.
        branch_->SetSettings(settings);
        PassProgress();
    }

    void PassProgress()
    {
        // With progress hidden the branch gets a stub, and a stop is noticed by ProcessImpl once
        // the branch returns.
        branch_->SetProgressController(GetSettings().ShowProgress() ? progress_
                                                                    : Core::ProgressControllerStub::Create());
    }

    TwoInputEffectPtr branch_;
    // The algorithm that made the branch: what the marks must be.
    int branchKind_ = GRAPH_CUT;
    const OneInputEffectPtr morphology_;
    const OneInputEffectPtr alphaExtractor_;
    boost::intrusive_ptr<Core::IProgressController> progress_;
};

} // namespace

namespace Zantro::Proc {

TwoInputEffectPtr CreateSegmentation(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Segmentation(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
