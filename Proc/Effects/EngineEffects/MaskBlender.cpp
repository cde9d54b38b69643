/*
 * Mixes a frame with a processed background, byte by byte, under an optional one-byte mask. The
 * background is either the frame supplied in the settings or, failing that, the outcome of running
 * the settings' effects on the input. It is then brought to the input's pixel format, so one
 * channel count steps through input, background and output alike. The output replaces the caller's
 * frame only after every row is written.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <PictureCore/SettingsEffectMaskBlender.h>
#include <PixelKernels/BlendKernels.h>

#include <ConfIface/ImplNames.h>

#include <opencv2/core.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

using PictureCore::SettingsEffectMaskBlender;

// Runs the blender's background chain and lays its result over the input by the mask and the
// strength (the share of the input kept). The result is a new frame; the input is only read.
class MaskBlender final : public OneInputEffect<SettingsEffectMaskBlender>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectMaskBlender& s = GetSettings();
        const PixFmtDescription& d = Describe(frame->GetPixFmt());
        // Only plane 0 is read and written below, and palette indices cannot be mixed as if they
        // were intensities.
        if (d.IsPlanar() || IsPalette(d))
            Fail("The mask blender needs a packed or grey frame");
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        // With the external mask switched on but none set, this is null as well, and the blend
        // covers the whole frame.
        const boost::intrusive_ptr<const IDataVideo> mask = s.IsUseExternalMask() ? s.GetMask() : nullptr;
        if (mask && (mask->GetFrameInfo().width != info.width || mask->GetFrameInfo().height != info.height ||
                     Describe(mask->GetPixFmt()).GetBytesPerPixel(0) != 1))
            Fail("The blend mask does not have the size of the frame");

        boost::intrusive_ptr<const IDataVideo> background = s.GetBackgroundFrame();
        // A supplied background of another size is not an error: it is passed over and the effect
        // chain runs instead.
        if (!background || background->GetFrameInfo().width != info.width ||
            background->GetFrameInfo().height != info.height)
            background = RunChain(s, frame);
        const boost::intrusive_ptr<const IDataVideo> processed = InFormat(background, frame->GetPixFmt(), Frames());

        // Written pixel by pixel from both inputs: no copy of the input first.
        boost::intrusive_ptr<IDataVideo> out = Frames().CreateFrameToOverwrite(frame->GetPixFmt(), info);
        const int channels = d.GetBytesPerPixel(0);
        // -1 matches no channel index, so without alpha every channel is blended; otherwise the
        // input's alpha is carried over unchanged.
        const int alpha = d.HasAlpha() ? d.GetAlpha().offset : -1;
        cv::Mat target = PlaneMat(out->GetPlane(0), channels);
        const cv::Mat input = PlaneMat(frame->GetConstPlane(0), channels);
        const cv::Mat source = PlaneMat(processed->GetConstPlane(0), channels);
        const cv::Mat weights = mask ? PlaneMat(mask->GetConstPlane(0)) : cv::Mat();
        // Full strength makes the share 0, so every weight is 0 and the input shows through.
        const int share = SettingsEffectMaskBlender::STRENGTH_MAX - s.GetBlendingStrength();
        const bool inside = s.IsSwapFramesIfMaskFound() || !mask;
        cv::parallel_for_(cv::Range(0, target.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                std::uint8_t* t = target.ptr<std::uint8_t>(y);
                const std::uint8_t* i = input.ptr<std::uint8_t>(y);
                const std::uint8_t* p = source.ptr<std::uint8_t>(y);
                const std::uint8_t* m = weights.empty() ? nullptr : weights.ptr<std::uint8_t>(y);
                for (int x = 0; x < target.cols; ++x, t += channels, i += channels, p += channels) {
                    // A mask value of 255 selects the background fully when inside is true and
                    // keeps the input when it is false. Without a mask each pixel is fully
                    // selected.
                    const int selected = m == nullptr ? 255 : (inside ? m[x] : 255 - m[x]);
                    // A share of 255 and a selection of 51 give w 51; input 200 and background 100
                    // then blend to (200 * 204 + 100 * 51) / 255 = 180.
                    const int w = Div255(share * selected);
                    for (int c = 0; c < channels; ++c)
                        t[c] = c == alpha ? i[c] : static_cast<std::uint8_t>(Div255(i[c] * (255 - w) + p[c] * w));
                }
            }
        });
        frame = out;
    }

private:
    boost::intrusive_ptr<const IDataVideo> RunChain(const SettingsEffectMaskBlender& s,
                                                    const boost::intrusive_ptr<IDataVideo>& input) const
    {
        // The chain works on its own pointer, since Process takes it by reference and each effect
        // receives what the one before left there. With no effect to run, this clone itself is the
        // background.
        boost::intrusive_ptr<IDataVideo> result = input->Clone(IDataVideo::CLONE_VIEW);
        for (const auto& effect : s.GetBackgroundEffects()) {
            if (effect->GetSettings().IsEmpty())
                continue;
            Effects().CreateEffect(effect->GetClassId(), ImplNames::DEFAULT, &effect->GetSettings())->Process(result);
            if (!result)
                Fail("The background effect " + effect->GetClassId() + " gave no frame");
        }
        return result;
    }
};

} // namespace

OneInputPtr CreateMaskBlender(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new MaskBlender(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
