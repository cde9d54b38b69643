/*
 * Paints a frame through a separate painter effect, at reduced size when the frame is large.
 * ProcessImpl sets up painter and resizers when the even geometry changes and reuses them for
 * later frames; Reset forces that set-up again.
 */
#include "EffectCreators.h"
#include "StyliseSupport.h"

#include <EffectParams/ImplPhotoNames.h>
#include <Paramstore/SettingsEffectOilPaint.h>

namespace Zantro::Proc {

namespace {

// The platform's painter, bounded in cost: frames whose shorter side exceeds 2048 pixels are
// halved until it does not, painted, and scaled back.
class OilPaint final : public EffectBaseOneInput<SettingsEffectOilPaint>
{
public:
    OilPaint(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          painter_(Effects().CreateEffect(SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK)),
          downscaler_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          upscaler_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {}

    // Drops the cached geometry only: the held settings go to the painter again on the next frame.
    void Reset() override { geometry_ = Conf::FrameInfo(); }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const Conf::FrameInfo even = EvenGeometry(info);
        // A default geometry_, as at the start or after Reset, differs from a real frame's, so the
        // next frame runs this block.
        if (even != geometry_) {
            painter_->SetSettings(GetSettings());
            geometry_ = even;
            upscaler_->SetSettings(ResizeTo(even, SettingsResizer::CUSTOM_EXACT, SettingsResizer::METHOD_BICUBIC));
            std::uint32_t w = even.width, h = even.height;
            reduced_ = false;
            // Both sides are halved together: 5000 x 4200 becomes 2500 x 2100, then 1250 x 1050. A
            // shorter side of exactly 2048 is left as it is.
            while (std::min(w, h) > 2048) {
                reduced_ = true;
                w >>= 1;
                h >>= 1;
            }
            downscaler_->SetSettings(ResizeTo(Conf::FrameInfo(w, h, info.aspectNum, info.aspectDen),
                                              SettingsResizer::CUSTOM_KEEP_PROPORTIONS,
                                              SettingsResizer::METHOD_FAST_BILINEAR));
        }
        if (reduced_)
            downscaler_->Process(frame);
        painter_->Process(frame);
        if (reduced_) {
            upscaler_->Process(frame);
            // The upscaler aims at the even geometry, so the frame is cut back to its own width
            // and height.
            CropTo(*frame, info.width, info.height);
        }
    }

private:
    const OneInputEffectPtr painter_;
    const OneInputEffectPtr downscaler_;
    const OneInputEffectPtr upscaler_;
    Conf::FrameInfo geometry_;
    // Kept as a member because later frames of the same geometry skip the block that works it out.
    bool reduced_ = false;
};

} // namespace

OneInputEffectPtr CreateOilPaint(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new OilPaint(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
