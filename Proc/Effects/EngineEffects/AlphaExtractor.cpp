#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectAlphaExtractor.h>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Replaces the frame by its alpha as a grey frame, or by null when it has no alpha.
class AlphaExtractor final : public OneInputEffect<SettingsEffectAlphaExtractor>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const boost::intrusive_ptr<const IDataVideo> source = WithoutPalette(frame, Frames());
        const cv::Mat samples = AlphaMat(*source);
        if (samples.empty()) {
            frame.reset();
            return;
        }
        // The copy writes every sample.
        const boost::intrusive_ptr<IDataVideo> alpha =
            Frames().CreateFrameToOverwrite(PIX_FMT_GRAY8, source->GetFrameInfo());
        cv::Mat dst = PlaneMat(alpha->GetPlane(0));
        samples.copyTo(dst);
        frame = alpha;
    }
};

} // namespace

OneInputPtr CreateAlphaExtractor(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new AlphaExtractor(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
