#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectGuidedFilter.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc/edge_filter.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The guided filter's settings as this effect counts them: the settings class calls an epsilon
// within 1e-5 of 0 empty, which its callers' default of 1e-5 is, yet the filter is well defined
// there; it is empty only when radius or depth leave nothing to do.
class GuidedFilterSettings final : public SettingsEffectGuidedFilter
{
public:
    GuidedFilterSettings() = default;
    explicit GuidedFilterSettings(const SettingsEffectGuidedFilter& s) : SettingsEffectGuidedFilter(s) {}
    SettingsBase* Clone() const override { return new GuidedFilterSettings(*this); }
    bool IsEmpty() const override { return GetRadius() <= 0 || GetDepth() == 0; }
};

// Filters the first frame (cv::ximgproc::guidedFilter) guided by the second, of the same size:
// every plane of the first, against the guide's colours (its grey for a grey guide). The
// result keeps the first frame's format, so the depth must be -1 (that of the input).
class GuidedFilter final : public TwoInputEffect<GuidedFilterSettings>
{
public:
    using TwoInputEffectFrame::TwoInputEffectFrame;

    void SetSettings(const SettingsBase& settings) override
    {
        TwoInputEffectFrame::SetSettings(
            GuidedFilterSettings(dynamic_cast<const SettingsEffectGuidedFilter&>(settings)));
    }

protected:
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        const GuidedFilterSettings& s = GetSettings();
        if (s.GetDepth() != -1)
            Fail("The guided filter keeps the frame's format: depth " + std::to_string(s.GetDepth()) +
                 " cannot be produced");
        RequireSameSize(*first, *second, "The guided filter's frame and its guide");
        const PixFmtDescription& gd = Describe(second->GetPixFmt());
        const bool greyGuide = !gd.IsRgb() && !gd.IsPlanar();
        const auto guide = InFormat(second, greyGuide ? PIX_FMT_GRAY8 : PIX_FMT_BGR24, Frames());
        const cv::Mat g = PlaneMat(guide->GetConstPlane(0), greyGuide ? 1 : 3);
        const auto source = WithoutPalette(first, Frames());
        FramePtr result = Frames().CreateFrameToOverwrite(source->GetPixFmt(), source->GetFrameInfo());
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int) {
            cv::Mat guideAtSize = g;
            if (src.size() != g.size())
                cv::resize(g, guideAtSize, src.size(), 0, 0, cv::INTER_AREA);
            cv::ximgproc::guidedFilter(guideAtSize, src, dst, s.GetRadius(), s.GetEpsilon(), -1);
        });
        first = result;
    }
};

} // namespace

TwoInputPtr CreateGuidedFilter(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new GuidedFilter(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
