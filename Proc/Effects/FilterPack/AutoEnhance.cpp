/*
 * Chains ten other effects, made once through the factory and kept, into a single one. ProcessImpl
 * sets the alpha aside, lets Enhance replace the frame by a YUV444P one, converts that back to the
 * input's format, mixes in the input if an intensity is set and puts the alpha back. The blender
 * and the colour balances are reused with different settings within one frame, and settings stay
 * until the next change, so each has to be set up before the step that relies on it.
 */
#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectImageBlender.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

// One-click enhancement: the luma equalised towards a bell-shaped histogram with more local
// contrast, darker and brighter versions mixed in through a soft mask of the non-dark regions,
// then an automatic light balance; the intensity mixes the result with the input.
class AutoEnhance final : public EffectBaseOneInput<SettingsEffectAutoEnhance>
{
public:
    // The base class is initialised before the members, so One and Effects can already be used in
    // this list.
    AutoEnhance(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          alphaExtractor_(One(SettingsEffectAlphaExtractor::CLASS_ID)),
          alphaInserter_(Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          blur_(One(SettingsEffectBlur::CLASS_ID)), localContrast_(One(SettingsEffectCLAHE::CLASS_ID)),
          colorBalance_(One(SettingsEffectColorBalance::CLASS_ID)),
          colorBalanceAuto_(One(SettingsEffectColorBalanceAuto::CLASS_ID)),
          extraAlphaExtractor_(One(SettingsEffectExtraAlphaExtractor::CLASS_ID)),
          outputConverter_(One(SettingsColorspaceConverter::CLASS_ID)),
          lumaConverter_(One(SettingsColorspaceConverter::CLASS_ID))
    {
        lumaConverter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
        SetBlendAlpha(127);
        localContrast_->SetSettings(SettingsEffectCLAHE(2.0));
    }

protected:
    void ProcessImpl(FramePtr& f) override
    {
        const PixFmt format = f->GetPixFmt();
        // The converter is set up again only when the format changes. This has to come before
        // Enhance, which reads lastInputFormat_ for its chroma mask.
        if (format != lastInputFormat_) {
            outputConverter_->SetSettings(SettingsColorspaceConverter(format, true));
            lastInputFormat_ = format;
        }
        const PixFmtDescription* d = PixFmtDescription::Find(format);
        const bool hasAlpha = d && d->HasAlpha();
        // The alpha is taken now because Enhance replaces f by a frame in a format without alpha.
        FramePtr alpha = f;
        if (hasAlpha)
            alphaExtractor_->Process(alpha);

        if (GetSettings().IsIntensityDefault()) {
            Enhance(f);
            outputConverter_->Process(f);
        } else {
            // Holds on to the input: Enhance works on views and then points f at another frame.
            const FramePtr unprocessed = f;
            Enhance(f);
            // Intensities beyond 0 to 100 stop at the enhanced image or the input.
            const double k = 255 - std::trunc(GetSettings().GetIntensity() * 255 / 100);
            // The alpha is the input's share: intensity 100 gives 0, 50 gives 255 - 127 = 128 and
            // 0 gives 255. It has to be set after Enhance, which leaves the blender at 127.
            SetBlendAlpha(int(std::clamp(k, 0.0, 255.0)));
            outputConverter_->Process(f);
            // Runs after the conversion, so both pictures have the input's format.
            blender_->Process(f, unprocessed);
        }
        if (hasAlpha)
            alphaInserter_->Process(f, alpha);
    }

private:
    OneInputEffectPtr One(const std::string& classId) { return Effects().CreateEffect(classId, ImplNames::DEFAULT); }

    // The blender is shared by all mixing steps. The value is the weight of the second frame, from
    // 0 for none to 255 for full.
    void SetBlendAlpha(int alpha)
    {
        SettingsEffectImageBlender blend;
        blend.SetAlpha(alpha);
        blender_->SetSettings(blend);
    }

    void RunColorBalance(FramePtr& frame, int gamma)
    {
        SettingsEffectColorBalance balance;
        balance.SetGamma(gamma);
        colorBalance_->SetSettings(balance);
        colorBalance_->Process(frame);
    }

    void RunColorBalanceAuto(FramePtr& frame, int exposure, bool lightBalance)
    {
        SettingsEffectColorBalanceAuto balance;
        balance.SetExposure(exposure);
        balance.SetLightBalance(lightBalance);
        colorBalanceAuto_->SetSettings(balance);
        colorBalanceAuto_->Process(frame);
    }

    // Replaces f by the enhanced frame, in the luma format. The versions of f are views: each
    // copies the pixels only if an effect writes into it instead of making a new frame.
    void Enhance(FramePtr& f)
    {
        FramePtr y = f->Clone(IDataVideo::CLONE_VIEW);
        lumaConverter_->Process(y);
        // A copy of the luma as a frame of its own, which later becomes the mask; y keeps the
        // chroma.
        FramePtr luma = Frames().CreateFrame(PIX_FMT_GRAY8, y->GetFrameInfo());
        CopyPlane(y->GetConstPlane(0), luma->GetPlane(0));

        // A deep copy, because MatchGaussian writes in place and luma is still needed unequalised
        // for the mask.
        FramePtr equalised = luma->Clone(IDataVideo::CLONE_DEEP);
        MatchGaussian(*equalised, 24.0 / 255);
        localContrast_->Process(equalised);
        // Only plane 0 is replaced, so y now has the new luma with its old chroma.
        CopyPlane(equalised->GetConstPlane(0), y->GetPlane(0));
        equalised.reset();

        RunColorBalance(luma, -30);
        const PlaneWritable mask = luma->GetPlane(0);
        // The mask starts hard: levels below 40 after the darkening become 0, the others 255. The
        // blur that follows turns the edges into gradual transitions.
        ForEachPixel(mask, mask, 1, [](const std::uint8_t* s, std::uint8_t* t) { *t = *s < 40 ? 0 : 255; });
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetAlgorithm(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(100.0);
        blur.SetDevY(100.0);
        blur.SetKernelLength(2);
        blur_->SetSettings(blur);
        blur_->Process(luma);

        FramePtr darker = f->Clone(IDataVideo::CLONE_VIEW);
        RunColorBalance(darker, -25);
        FramePtr brighter = f->Clone(IDataVideo::CLONE_VIEW);
        RunColorBalance(brighter, 25);
        SetBlendAlpha(127);
        // The mix goes into brighter, while darker remains the second input and is used again
        // below with the mask.
        blender_->Process(brighter, darker);
        // y is in the luma format, so the mix is converted before the two are blended.
        lumaConverter_->Process(brighter);
        blender_->Process(y, brighter);

        FramePtr balanced = f->Clone(IDataVideo::CLONE_VIEW);
        RunColorBalance(balanced, 5);
        RunColorBalanceAuto(balanced, 10, false);

        FramePtr chromaMask = luma;
        extraAlphaExtractor_->SetSettings(SettingsEffectExtraAlphaExtractor(lastInputFormat_));
        extraAlphaExtractor_->Process(chromaMask);
        // Plane 0 of the extra alpha is the blurred mask itself, plane 1 the one derived from it
        // for the input's format.
        darker->SetExtraAlphaPlane(0, luma->GetConstPlane(0));
        darker->SetExtraAlphaPlane(1, chromaMask->GetConstPlane(0));
        // At full weight the masks alone decide how much of the darker version enters each place.
        SetBlendAlpha(255);
        blender_->Process(balanced, darker);

        // Back to about half and half; the 255 from the masked step would let balanced replace y.
        SetBlendAlpha(127);
        lumaConverter_->Process(balanced);
        blender_->Process(y, balanced);

        RunColorBalanceAuto(y, 0, true);
        f = y;
    }

    // Equalises plane 0 of frame towards a Gaussian histogram of spread sigma (levels / 255).
    static void MatchGaussian(IDataVideo& frame, double sigma)
    {
        const PixFmtDescription* d = PixFmtDescription::Find(frame.GetPixFmt());
        // The distance from one pixel to the next in plane 0; only the first byte of each pixel is
        // counted and mapped.
        const std::uint32_t w = std::uint32_t(d->GetPlanWidthSize(1, 0));
        const PlaneWritable plane = frame.GetPlane(0);
        std::array<std::uint32_t, 256> h{};
        ForEachPixel(plane, w, [&h](const std::uint8_t* p) { ++h[*p]; });

        double total = 0;
        for (std::uint32_t count : h)
            total += count;
        // c[i] is the share of pixels at level i or below, and t further down is the same for the
        // bell curve.
        double c[256];
        double running = 0;
        for (int i = 0; i < 256; ++i)
            c[i] = (running += h[i] / total);

        constexpr double pi = 3.14159265358979323846;
        const double s = 1 / (std::sqrt(2 * pi) * sigma);
        double g[256];
        double sum = 0;
        for (int j = 0; j < 256; ++j) {
            // The bell is centred on 0.5, between levels 127 and 128. Dividing by sum below makes
            // t end at 1 although the tails are cut off.
            const double x = j / 255.0 - 0.5;
            sum += (g[j] = std::exp(-0.5 * x * x / (sigma * sigma)) * s);
        }
        double t[256];
        running = 0;
        for (int j = 0; j < 256; ++j)
            t[j] = (running += g[j] / sum);

        LevelTable map{};
        // Each level goes to the one whose share in t is nearest to its own in c. A level with
        // half the pixels at or below it goes to 127. On a tie the lower level wins.
        for (int i = 0; i < 256; ++i) {
            int best = 0;
            for (int j = 1; j < 256; ++j)
                if (std::abs(t[j] - c[i]) < std::abs(t[best] - c[i]))
                    best = j;
            map[i] = std::uint8_t(best);
        }
        ForEachPixel(plane, plane, w, [&map](const std::uint8_t* src, std::uint8_t* dst) { *dst = map[*src]; });
    }

    const OneInputEffectPtr alphaExtractor_;
    const TwoInputEffectPtr alphaInserter_;
    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr blur_;
    const OneInputEffectPtr localContrast_;
    const OneInputEffectPtr colorBalance_;
    const OneInputEffectPtr colorBalanceAuto_;
    const OneInputEffectPtr extraAlphaExtractor_;
    const OneInputEffectPtr outputConverter_;
    const OneInputEffectPtr lumaConverter_;
    // No real input format yet, so the first frame sets up the output converter.
    PixFmt lastInputFormat_ = PIX_FMT_NONE;
};

} // namespace

OneInputEffectPtr CreateAutoEnhance(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new AutoEnhance(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
