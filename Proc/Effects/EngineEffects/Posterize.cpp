#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectPosterize.h>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Every colour sample falls into one of n equal bands of the level range; the band's number,
// or its level (0 for the first band, 255 for the last), replaces it.
class Posterize final : public OneInputEffect<SettingsEffectPosterize>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const int n = std::clamp(GetSettings().GetColorsNumber(), 1, 256);
        const bool indices = GetSettings().IsIndexOutput();
        cv::Mat table(1, 256, CV_8U);
        for (int i = 0; i < 256; ++i) {
            const int band = i * n / 256;
            table.at<std::uint8_t>(i) = std::uint8_t(indices ? band : (n == 1 ? 128 : band * 255 / (n - 1)));
        }
        const boost::intrusive_ptr<const IDataVideo> source = WithoutPalette(frame, Frames());
        // MapLevels writes every plane whole.
        const boost::intrusive_ptr<IDataVideo> result =
            Frames().CreateFrameToOverwrite(source->GetPixFmt(), source->GetFrameInfo());
        MapLevels(*source, *result, table, indices ? cv::Mat() : table);
        frame = result;
    }
};

} // namespace

OneInputPtr CreatePosterize(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Posterize(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
