/*
 * Replaces a video frame with a copy that has random noise added to its colour samples, Gaussian
 * or uniform as the settings choose, working plane by plane with alpha carried over unchanged.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectNoiseVideo.h>

#include <opencv2/core.hpp>

#include <random>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Adds noise of amount percent of the level range to every colour sample; alpha is kept.
// Every frame gets fresh noise.
class NoiseVideo final : public OneInputEffect<SettingsEffectNoiseVideo>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectNoiseVideo& s = GetSettings();
        // The sign is dropped because it serves as a spread; 20 percent gives 51 levels.
        const double amount = std::abs(s.GetAmount()) * 255.0 / 100.0;
        const bool gaussian = s.GetMethod() == SettingsEffectNoiseVideo::METHOD_GAUSSIAN;
        // Seeded once per frame and shared by the planes, so they do not repeat one another's
        // noise.
        cv::RNG rng(std::random_device{}());
        const boost::intrusive_ptr<const IDataVideo> source = WithoutPalette(frame, Frames());
        const PixFmtDescription& d = Describe(source->GetPixFmt());
        // Every plane is written whole: the noisy colours, then alpha over them.
        const boost::intrusive_ptr<IDataVideo> result =
            Frames().CreateFrameToOverwrite(source->GetPixFmt(), source->GetFrameInfo());
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            if (d.IsPlanar() && plane == 3) {
                src.copyTo(dst);
                return;
            }
            // Signed, so that noise can darken as well as lighten.
            cv::Mat noise(src.size(), CV_16SC(src.channels()));
            // Gaussian noise takes the amount as its standard deviation, so some samples exceed
            // it. The uniform upper bound is exclusive, hence the added 1: 51 draws -51 to 51.
            if (gaussian)
                rng.fill(noise, cv::RNG::NORMAL, 0.0, amount);
            else
                rng.fill(noise, cv::RNG::UNIFORM, -amount, amount + 1.0);
            // The sum saturates: 250 + 20 gives 255 instead of wrapping round.
            cv::add(src, noise, dst, cv::noArray(), CV_8U);
            // Interleaved alpha received noise in the addition above, so it is restored from the
            // source.
            if (!d.IsPlanar() && d.HasAlpha()) {
                cv::Mat alpha;
                cv::extractChannel(src, alpha, d.GetAlpha().offset);
                cv::insertChannel(alpha, dst, d.GetAlpha().offset);
            }
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateNoiseVideo(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new NoiseVideo(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
