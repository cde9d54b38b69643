/*
 * Finds faces by narrowing a list of candidate boxes on a converted and, if need be, shrunken view
 * of the frame, then groups the survivors and scales them back to the frame's own size. The
 * resizer and the runtime settings are shared by the stages, so each stage has to set both to its
 * network's input size before it runs a picture through them.
 */
#include "Internal/FaceGeometry.h"
#include "Internal/ModelClass.h"

#include "NeuralException.h"
#include "SettingsNeural.h"

#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <numeric>

namespace Zantro::Proc::Neural::Internal {

namespace {

using FramePtr = boost::intrusive_ptr<IDataVideo>;

// Lowest score Refine keeps, for both networks. The comparison is in double, so a score of 0.7f,
// which is slightly less than 0.7, is dropped.
constexpr double REFINE_SCORE = 0.7;

// Faces as rectangles in the photo's coordinates: a proposal network over an image pyramid,
// then a refine network on 24 x 24 and an output network on 48 x 48 crops of the proposals,
// each stage followed by suppression and regression. The three networks share the one
// runtime and are loaded in turn on every Process.
class FaceRectDetector final : public NeuralBase
{
public:
    FaceRectDetector(const boost::intrusive_ptr<IEffectFactory>& effects,
                     boost::intrusive_ptr<const IFactoryDataVideo> frames)
        : NeuralBase(effects), frames_(std::move(frames)),
          resizer_(effects->CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          converter_(effects->CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        // Set once, as the three networks take the same pixel format; the resizer is set anew for
        // its different targets.
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_RGB24, true));
    }

    NeuralResult* Process(FramePtr& frame) override
    {
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        // Works on a clone because info refers to the caller's frame, whose original size is
        // needed again for the factor below.
        FramePtr working = frame->Clone(IDataVideo::CLONE_VIEW);
        converter_->Process(working);
        const Conf::FrameInfo analysed = AnalysisSize(info);
        if (!(analysed == info)) {
            PointResizerAt(analysed);
            resizer_->Process(working);
        }

        FaceCandidates candidates = Propose(working);
        // Refine uses whatever network and resizer target are current, so LoadNetwork has to come
        // directly before it.
        LoadNetwork(DownloadableResourse::FaceDetectionRNet, 24, 24);
        candidates = Refine(candidates, working, OverlapMode::Union);
        LoadNetwork(DownloadableResourse::FaceDetectionONet, 48, 48);
        candidates = Refine(candidates, working, OverlapMode::Minimum);
        // Refine returns boxes moved by the regression, which need be neither square nor inside
        // the frame.
        MakeSquare(candidates);
        FitSquareInFrame(candidates, int(analysed.width), int(analysed.height));

        // Ratio of the longer sides: a 1280 x 720 frame is analysed at 640 x 360, so the boxes are
        // doubled. One factor serves both axes, since shrinking keeps the proportions up to
        // rounding.
        const double factor = analysed == info ? 1.0
                                               : double(std::max(info.width, info.height)) /
                                                     double(std::max(analysed.width, analysed.height));
        return new NeuralResult(GroupRectangles(candidates, factor));
    }

private:
    // Replaces the settings of the shared resizer, which then hold until the next call.
    void PointResizerAt(const Conf::FrameInfo& target)
    {
        SettingsResizer resize;
        resize.SetResizeMethod(SettingsResizer::METHOD_BILINEAR);
        resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
        resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
        resize.SetOutputFrameInfo(target);
        resizer_->SetSettings(resize);
    }

    // The input size is part of the settings, so Propose has to call this for each pyramid level
    // although the model file stays the same.
    void LoadModel(DownloadableResourse::Item item, std::uint32_t width, std::uint32_t height)
    {
        SettingsNeural settings(GetModelPath(item, {}), int(width), int(height), 3);
        settings.SetSwapRB(false);
        SetSettings(settings);
    }

    // Sets resizer and network to the same size, as Refine feeds the resized crops straight to the
    // network.
    void LoadNetwork(DownloadableResourse::Item item, std::uint32_t width, std::uint32_t height)
    {
        PointResizerAt(Conf::FrameInfo(width, height, 1, 1));
        LoadModel(item, width, height);
    }

    FaceCandidates Propose(const FramePtr& working)
    {
        const Conf::FrameInfo& info = working->GetFrameInfo();
        // The gcd is 0 only when both aspect numbers are 0; they are then passed on undivided.
        const std::uint32_t divisor = std::gcd(info.aspectNum, info.aspectDen);
        FaceCandidates all;
        // Has to stay in step with PyramidSizes, which multiplies by the same 0.709f:
        // GenerateCandidates divides by scale to bring a level's boxes back to the working frame.
        float scale = 1.0f;
        for (const auto& [w, h] : PyramidSizes(info.width, info.height)) {
            PointResizerAt(divisor ? Conf::FrameInfo(w, h, info.aspectNum / divisor, info.aspectDen / divisor)
                                   : Conf::FrameInfo(w, h, info.aspectNum, info.aspectDen));
            FramePtr level = working->Clone(IDataVideo::CLONE_VIEW);
            resizer_->Process(level);
            LoadModel(DownloadableResourse::FaceDetectionPNet, w, h);
            const Prediction prediction = ProcessImpl(level);
            // First pass, within one level; the pass after the loop removes a face that was found
            // on several levels.
            const FaceCandidates found =
                SuppressOverlaps(GenerateCandidates(FirstOutput(prediction), w, h, scale), 0.5f, OverlapMode::Union);
            all.insert(all.end(), found.begin(), found.end());
            scale *= 0.709f;
        }
        // The indices were counted per level and would repeat in the joined list.
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].index = std::int64_t(i);
        FaceCandidates kept = SuppressOverlaps(all, 0.7f, OverlapMode::Union);
        // Suppression compares the integer boxes, while the regression writes its result to rx1 ..
        // ry2, which Refine then squares.
        ApplyRegression(kept);
        return kept;
    }

    // Runs the loaded network on a crop around each candidate and returns those that score high
    // enough, with new boxes and offsets. The list is taken by value because squaring changes it.
    FaceCandidates Refine(FaceCandidates candidates, const FramePtr& working, OverlapMode mode)
    {
        // The crops are scaled to a square input, so a box left oblong would distort the face.
        MakeSquare(candidates);
        const int width = int(working->GetFrameInfo().width), height = int(working->GetFrameInfo().height);
        FaceCandidates kept;
        for (const FaceCandidate& candidate : candidates) {
            const CropPlacement p = PlaceCrop(candidate, width, height);
            if (p.IsEmpty())
                continue;
            FramePtr crop = Crop(working, p);
            resizer_->Process(crop);
            const Prediction prediction = ProcessImpl(crop);
            const std::vector<float>& v = FirstOutput(prediction);
            if (v.size() < 5)
                BOOST_THROW_EXCEPTION(NeuralException(ModelOutputTooShort)
                                      << TagDescription("The face network gave " + std::to_string(v.size()) +
                                                        " values where five are read")
                                      << TagCallStack(GetCallStack()));
            if (double(v[0]) < REFINE_SCORE)
                continue;
            // The new box is the part of the crop inside the frame; ApplyRegression measures the
            // network's offsets by its width and height.
            FaceCandidate c;
            c.x1 = p.clippedLeft;
            c.x2 = p.clippedLeft + p.clippedWidth;
            c.y1 = p.clippedTop;
            c.y2 = p.clippedTop + p.clippedHeight;
            c.rx1 = v[1];
            c.ry1 = v[2];
            c.rx2 = v[3];
            c.ry2 = v[4];
            c.score = v[0];
            c.index = std::int64_t(kept.size());
            kept.push_back(c);
        }
        kept = SuppressOverlaps(kept, 0.7f, mode);
        ApplyRegression(kept);
        return kept;
    }

    // The square of p: the part inside the frame, on black where the square leaves it.
    FramePtr Crop(const FramePtr& working, const CropPlacement& p) const
    {
        // SetRegion narrows this clone, so working stays whole for the next candidate.
        FramePtr inside = working->Clone(IDataVideo::CLONE_VIEW);
        inside->SetRegion(std::uint32_t(p.clippedLeft), std::uint32_t(p.clippedTop), std::uint32_t(p.clippedWidth),
                          std::uint32_t(p.clippedHeight));
        if (!p.IsPadded())
            return inside;
        // CreateFrame clears the samples, so the padding is black.
        FramePtr padded = frames_->CreateFrame(
            inside->GetPixFmt(), Conf::FrameInfo(std::uint32_t(p.fullWidth), std::uint32_t(p.fullHeight), 1, 1));
        CopyDataVideo(inside, padded, p.offsetX, p.offsetY);
        return padded;
    }

    // NeuralBase's runtime slot serves all three networks.
    using NeuralBase::SetSettings;

    const boost::intrusive_ptr<const IFactoryDataVideo> frames_;
    // Carries the target size of the current stage, so two Process calls must not overlap on one
    // object.
    const boost::intrusive_ptr<IOneInputEffectVideo> resizer_;
    const boost::intrusive_ptr<IOneInputEffectVideo> converter_;
};

} // namespace

// The folder is not used: LoadModel looks the models up without one.
NeuralBase* CreateFaceRectDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string&)
{
    return new FaceRectDetector(effects, Core::ServiceHub::Instance().GetDataVideoFFFactory());
}

} // namespace Zantro::Proc::Neural::Internal
