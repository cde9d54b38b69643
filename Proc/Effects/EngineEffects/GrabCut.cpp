#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectSegmentation.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// GrabCut refinements of the label map, as they are run: the first alone, soon followed by the
// first chance to stop.
constexpr int kRefinementsPerCall[] = {1, 2, 2};
constexpr int kIterations = [] {
    int sum = 0;
    for (const int count : kRefinementsPerCall)
        sum += count;
    return sum;
}();
// GrabCut seeds its colour models from OpenCV's random generator: a fixed seed gives the same
// cut for the same marks every time.
constexpr std::uint64_t kSeed = 0x5eed;

// The segmentation registered under ImplPhotoNames::OPENCV: GrabCut (cv::grabCut) of the image,
// the first frame, from the label map, the second (one byte a pixel, the image's size). A label
// equal to the settings' foreground or background value is sure foreground or background;
// GrabCut's own labels 0 to 3 (background, foreground, probable background, probable
// foreground) are taken as they are, and any other value as probable background. The first
// frame is replaced by a mask (PixFmt 8) holding the foreground value where GrabCut found
// foreground and the background value elsewhere.
class GrabCut final : public TwoInputEffect<SettingsEffectSegmentation>
{
public:
    using TwoInputEffectFrame::TwoInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        const SettingsEffectSegmentation& s = GetSettings();
        RequireSameSize(*first, *second, "The image and the label map of the segmentation");
        const PixFmtDescription& ld = Describe(second->GetPixFmt());
        if (ld.GetBytesPerPixel(0) != 1 || ld.IsRgb())
            Fail("The segmentation's label map must have one byte a pixel, not be " + ld.GetName());
        cv::Mat table(1, 256, CV_8U, cv::Scalar(cv::GC_PR_BGD));
        for (int v = 0; v < 4; ++v)
            table.at<std::uint8_t>(v) = std::uint8_t(v);
        const auto setLabel = [&](int value, int label) {
            if (value >= 0 && value < 256)
                table.at<std::uint8_t>(value) = std::uint8_t(label);
        };
        setLabel(s.GetBackground(), cv::GC_BGD);
        setLabel(s.GetForeground(), cv::GC_FGD);
        cv::Mat labels;
        cv::LUT(PlaneMat(second->GetConstPlane(0)), table, labels);
        const bool anyForeground = cv::countNonZero((labels & 1) != 0) > 0;
        const bool anyBackground = cv::countNonZero((labels & 1) == 0) > 0;
        if (!anyForeground || !anyBackground)
            Fail("The segmentation's label map needs both foreground and background labels");
        const auto bgr = InFormat(WithoutPalette(first, Frames()), PIX_FMT_BGR24, Frames());
        cv::Mat background, foreground;
        const auto& progress = GetProgressController();
        if (progress) {
            progress->SetMaximum(kIterations);
            progress->SetProgress(0);
        }
        cv::RNG& random = cv::theRNG();
        const cv::RNG saved = random;
        random = cv::RNG(kSeed);
        // A few refinements a call, which cut as all of them in one does (the models and the labels
        // carry over): a stop request is heard between them. Each call weighs the pixels' edges
        // anew, so the calls are few.
        int done = 0;
        for (const int count : kRefinementsPerCall) {
            cv::grabCut(PlaneMat(bgr->GetConstPlane(0), 3), labels, cv::Rect(), background, foreground, count,
                        done == 0 ? cv::GC_INIT_WITH_MASK : cv::GC_EVAL);
            done += count;
            if (!progress)
                continue;
            progress->IncProgress(count);
            if (progress->CheckForStop()) {
                random = saved;
                Fail("The segmentation was cancelled");
            }
        }
        random = saved;
        FramePtr mask = NewFrameToOverwrite(Frames(), PIX_FMT_GRAY8, first->GetFrameInfo().width,
                                            first->GetFrameInfo().height, *first);
        cv::Mat out = PlaneMat(mask->GetPlane(0));
        out.setTo(cv::Scalar(s.GetBackground()));
        out.setTo(cv::Scalar(s.GetForeground()), (labels & 1) != 0);
        first = mask;
    }
};

} // namespace

TwoInputPtr CreateGrabCut(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new GrabCut(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
