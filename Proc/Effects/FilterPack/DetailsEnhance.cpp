/*
 * Enhances a copy of the frame and blends the original back over it. The copy goes to full-range
 * YUV 4:4:4, where its luma passes through CLAHE and the whole picture through a colour balance,
 * and then returns to the input's format. The original luma plane's grey copy is turned into a
 * mask by a lookup table and attached to the original as its opacity, in a way that depends on
 * whether the format has alpha. Helpers that depend on the format are set up again only when the
 * format changes.
 */
#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectImageBlender.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <limits>

namespace Zantro::Proc {

namespace {

// Local contrast and a gamma change on the luma, with the untouched input laid back over the
// result through a mask that is strongest in the mid-tones.
class DetailsEnhance final : public EffectBaseOneInput<SettingsEffectDetailsEnhance>
{
public:
    DetailsEnhance(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          clahe_(Effects().CreateEffect(SettingsEffectCLAHE::CLASS_ID, ImplNames::DEFAULT)),
          colorBalance_(Effects().CreateEffect(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT)),
          toInput_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          toWork_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        // A triangle over the 256 levels: 0 gives 0, 64 gives 127, 128 gives 255 and 255 gives 0
        // again. The halves divide by 128 and 127 so that the peak and both ends come out exact.
        for (int i = 0; i < 128; ++i)
            midTones_[std::size_t(i)] = std::uint8_t(255 * i / 128);
        for (int i = 128; i < 256; ++i)
            midTones_[std::size_t(i)] = std::uint8_t(255 - 255 * (i - 128) / 127);
        blender_->SetSettings(SettingsEffectImageBlender(0, 0, 255, SettingsEffectImageBlender::BLEND_ALPHA_OVER));
        toWork_->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUVJ444P, true));
    }

    using EffectBaseOneInput::SetSettings;
    void SetSettings(const SettingsEffectDetailsEnhance& settings) override
    {
        EffectBaseOneInput::SetSettings(settings);
        const int strength = GetSettings().GetStrength();
        // Strength 100 becomes 2.5 and strength 50 becomes 1.25.
        clahe_->SetSettings(SettingsEffectCLAHE(strength * 2.5 / 100.0));
        // In 64 bits: a strength beyond what a slider offers cannot overflow the gamma.
        const std::int64_t gamma = std::int64_t(strength) * -15 / 100;
        // Gamma falls as strength rises: 100 gives -15, and 50 gives -750 / 100 = -7, as integer
        // division drops the fraction.
        SettingsEffectColorBalance balance;
        balance.SetGamma(
            int(std::clamp<std::int64_t>(gamma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
        colorBalance_->SetSettings(balance);
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const PixFmt f = frame->GetPixFmt();
        if (f != lastPixFmt_)
            PrepareFor(f);

        // A frame already in the working format may come through the conversion with the same
        // pixels. It needs a deep copy, or the CopyPlane into work below would change the input
        // that is blended back later.
        FramePtr work = frame->Clone(f == PIX_FMT_YUVJ444P ? IDataVideo::CLONE_DEEP : IDataVideo::CLONE_VIEW);
        toWork_->Process(work);
        FramePtr grey = Frames().CreateFrame(PIX_FMT_GRAY8, work->GetFrameInfo());
        CopyPlane(work->GetConstPlane(0), grey->GetPlane(0));
        // A second pointer, so that an effect which replaces its frame leaves the variable grey
        // alone; grey is needed again for the mask.
        FramePtr enhanced = grey;
        clahe_->Process(enhanced);
        CopyPlane(enhanced->GetConstPlane(0), work->GetPlane(0));
        enhanced.reset();
        colorBalance_->Process(work);

        // The table is applied in place, so from here on grey holds opacities and no longer luma.
        const PlaneWritable mask = grey->GetPlane(0);
        ForEachPixel(mask, mask, 1, [this](const std::uint8_t* s, std::uint8_t* t) { *t = midTones_[*s]; });
        toInput_->Process(work);

        FramePtr source = frame->Clone(IDataVideo::CLONE_VIEW);
        if (hasAlpha_) {
            // The mask goes into the frame's own alpha here, so the view is exchanged for a deep
            // copy to keep the caller's pixels out of it.
            source = source->Clone(IDataVideo::CLONE_DEEP);
            alphaInserter_->Process(source, grey);
        } else {
            // Without alpha in the format, the mask travels beside the picture as two extra
            // planes: grey itself and the one the extractor makes from it for this format.
            FramePtr chromaMask = grey;
            alphaExtractor_->Process(chromaMask);
            source->SetExtraAlphaPlane(0, grey->GetConstPlane(0));
            source->SetExtraAlphaPlane(1, chromaMask->GetConstPlane(0));
        }
        // The original lies on top: where the mask is 0 the enhanced picture shows, and where it
        // is 255 the original covers it.
        blender_->Process(work, source);
        frame = work;
    }

private:
    void PrepareFor(PixFmt f)
    {
        toInput_->SetSettings(SettingsColorspaceConverter(f, true));
        const PixFmtDescription* d = PixFmtDescription::Find(f);
        // A format without a description counts as one without alpha.
        const bool hasAlpha = d && (d->GetFlags() & PixFmtDescription::FLAG_ALPHA) != 0;
        if (hasAlpha) {
            if (!alphaInserter_) {
                alphaInserter_ =
                    Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT);
                alphaInserter_->SetSettings(SettingsEffectAlphaInserter());
            }
        } else {
            if (!alphaExtractor_)
                alphaExtractor_ =
                    Effects().CreateEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT);
            // Set again for each new format, unlike the inserter, whose settings do not depend on
            // it.
            alphaExtractor_->SetSettings(SettingsEffectExtraAlphaExtractor(f));
        }
        hasAlpha_ = hasAlpha;
        // Recorded last, so that an exception above leaves the old value and the next frame
        // prepares again.
        lastPixFmt_ = f;
    }

    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr clahe_;
    const OneInputEffectPtr colorBalance_;
    OneInputEffectPtr alphaExtractor_;
    TwoInputEffectPtr alphaInserter_;
    const OneInputEffectPtr toInput_;
    const OneInputEffectPtr toWork_;
    PixFmt lastPixFmt_ = PIX_FMT_NONE;
    bool hasAlpha_ = false;
    LevelTable midTones_{};
};

} // namespace

OneInputEffectPtr CreateDetailsEnhance(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DetailsEnhance(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
