/*
 * Turns a frame into blocks by running it through two resizers, down and then up, and cutting it
 * to its entry size. Both are configured from the frame's geometry and the settings when the
 * geometry changes, and are reused until then.
 */
#include "EffectCreators.h"
#include "HermiteSegment.h"
#include "StyliseSupport.h"

#include <EffectParams/SettingsEffectPixelate.h>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Proc {

namespace {

// Coarse blocks: the frame shrunk with one resize method and enlarged back with another.
class Pixelate final : public EffectBaseOneInput<SettingsEffectPixelate>
{
public:
    Pixelate(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          downscaler_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          upscaler_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {}

    // Clearing the geometry makes the next frame configure both resizers again, which is when
    // strength and resize methods are read.
    void Reset() override
    {
        EffectBaseOneInput::Reset();
        geometry_ = Conf::FrameInfo();
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (info != geometry_) {
            geometry_ = info;
            const double scale = Scale(info.width, info.height, GetSettings().GetStrength());
            LOG(INFO) << "Pixelate scale: " << scale;
            SettingsResizer resize;
            resize.SetOddWidthAllowed(true);
            resize.SetOddHeightAllowed(true);
            resize.SetResizeMethod(GetSettings().GetMethodDownscale());
            resize.SetResizeMode(SettingsResizer::RESIZE_BY_SCALE);
            resize.SetScaleFactor(scale);
            // The downscaler must get its settings here, because the same object is then altered
            // for the upscaler.
            downscaler_->SetSettings(resize);
            resize.SetResizeMethod(GetSettings().GetMethodUpscale());
            resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
            resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
            resize.SetOutputFrameInfo(info);
            upscaler_->SetSettings(resize);
        }
        downscaler_->Process(frame);
        upscaler_->Process(frame);
        CropTo(*frame, info.width, info.height);
    }

private:
    // 1 at strength 0 down to the scale that leaves 32 pixels on the shorter side at 100,
    // falling steeply at first.
    static double Scale(std::uint32_t width, std::uint32_t height, double strength)
    {
        // For 1920 x 1080 this is 32 / 1080, about 0.03.
        const double s0 = 32.0 / std::min(width, height);
        // Strength 0 gives x = 100 and strength 100 gives 100 / 101, the two ends of the curve.
        // Strength 1 already halves x to 50, so at 1920 x 1080 the scale drops to about 0.51.
        const double x = 100.0 / (strength + 1.0);
        // Reached when strength is above 100, which then acts like 100.
        if (x < 100.0 / 101.0)
            return s0;
        if (x > 100.0)
            return 1.0;
        return HermiteSegment<double, double>(100.0 / 101.0, s0, 100.0, 1.0).Clamped(x);
    }

    const OneInputEffectPtr downscaler_;
    const OneInputEffectPtr upscaler_;
    Conf::FrameInfo geometry_;
};

} // namespace

OneInputEffectPtr CreatePixelate(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Pixelate(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
