/*
 * Blurs or sharpens a copy of each frame and blends it back through a shape mask, using
 * sub-effects that are created once and given new settings when something changes. ProcessImpl
 * shrinks, blurs, enlarges, crops and converts the working copy, gives it the mask as alpha and
 * hands it to the blender with the frame. SetSettings steers this through mask_: when it is null,
 * the next frame sets the resizers again and rebuilds the mask and its extra alpha.
 */
#include "EffectCreators.h"
#include "StyliseSupport.h"

#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectSmartBlur.h>

namespace Zantro::Proc {

namespace {

// A tilt-shift lens: a smart-blurred (or sharpened) copy of the frame laid over it through a
// shape mask, so that the focus area keeps the input. The blur runs on a copy reduced towards
// 1024 x 768; the mask and its extra alpha are kept while geometry, format and shape stay.
class TiltShift final : public EffectBaseOneInput<SettingsEffectTiltShift>
{
public:
    TiltShift(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          smartBlur_(Effects().CreateEffect(SettingsEffectSmartBlur::CLASS_ID, ImplNames::DEFAULT)),
          shapeMask_(Effects().CreateEffect(SettingsEffectShapeMask::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          extractor_(Effects().CreateEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          inserter_(Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT)),
          downResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          upResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
        // SetSettings refreshes the blur only when its values differ from the previous ones, so
        // the default values must reach smartBlur_ here.
        UpdateSmartBlur();
        blender_->SetSettings(SettingsEffectImageBlender());
        // The extractor's settings double as the record of the last extracted format; NONE makes
        // the first real format count as a change.
        extractor_->SetSettings(SettingsEffectExtraAlphaExtractor(PIX_FMT_NONE));
        inserter_->SetSettings(SettingsEffectAlphaInserter());
    }

    // A change of blur or sharpening keeps the mask; a change of shape keeps the blur.
    void SetSettings(const SettingsEffectTiltShift& settings) override
    {
        // A copy, because the base call replaces the stored settings and the comparisons below
        // need the old values.
        const SettingsEffectTiltShift previous = GetSettings();
        EffectBaseOneInput::SetSettings(settings);
        // alpha_ needs no reset here: ProcessImpl drops it whenever it finds no mask.
        if (!previous.IsAlphaEqual(settings))
            mask_.reset();
        if (!previous.IsBlurEqual(settings))
            UpdateSmartBlur();
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        frame = frame->Clone(IDataVideo::CLONE_DEEP);
        const Conf::FrameInfo info = frame->GetFrameInfo();
        FramePtr working = frame->Clone(IDataVideo::CLONE_VIEW);
        bool scaled = false;
        if (info.width >= 5) {
            // A kept mask of this geometry means that the resizers were already set for it, so
            // they get settings again only after a change.
            if (!mask_ || mask_->GetFrameInfo() != info) {
                downResizer_->SetSettings(ResizeTo(Conf::FrameInfo(1024, 768), SettingsResizer::CUSTOM_KEEP_PROPORTIONS,
                                                   SettingsResizer::METHOD_FAST_BILINEAR));
                upResizer_->SetSettings(
                    ResizeTo(EvenGeometry(info), SettingsResizer::CUSTOM_NONE, SettingsResizer::METHOD_BICUBLIN));
            }
            downResizer_->Process(working);
            scaled = true;
        }
        smartBlur_->Process(working);
        if (scaled)
            upResizer_->Process(working);
        // The enlargement aims at EvenGeometry(info), not at info itself, so the copy is cut to
        // the input's width and height before mask and blend.
        CropTo(*working, info.width, info.height);
        if (frame->GetPixFmt() != format_) {
            format_ = frame->GetPixFmt();
            converter_->SetSettings(SettingsColorspaceConverter(format_, true));
        }
        converter_->Process(working);

        if (!mask_ || mask_->GetFrameInfo() != working->GetFrameInfo()) {
            alpha_.reset();
            shapeMask_->SetSettings(GetSettings().GetAlpha());
            mask_ = working;
            shapeMask_->Process(mask_);
        }
        const PixFmt extracted =
            dynamic_cast<const SettingsEffectExtraAlphaExtractor&>(extractor_->GetSettingsBase()).GetPixelFormat();
        // The alpha depends on the pixel format as well as on the mask: a new format forces a
        // fresh extraction even from a kept mask.
        if (!alpha_ || frame->GetPixFmt() != extracted) {
            alpha_ = mask_;
            if (frame->GetPixFmt() != extracted)
                extractor_->SetSettings(SettingsEffectExtraAlphaExtractor(frame->GetPixFmt()));
            extractor_->Process(alpha_);
        }
        // The working copy is new for each frame, so the kept mask and alpha must be attached
        // every time, before the blender reads them.
        inserter_->Process(working, mask_);
        AttachMask(*working, *mask_, *alpha_);
        blender_->Process(frame, working);
    }

private:
    void UpdateSmartBlur()
    {
        // Luma and chroma share the same strengths; the radius is fixed and does not come from the
        // settings.
        const SettingsEffectTiltShift& s = GetSettings();
        SettingsEffectSmartBlur blur;
        blur.SetLumaRadius(100);
        blur.SetChromaRadius(100);
        blur.SetLumaBlur(s.GetBlur());
        blur.SetChromaBlur(s.GetBlur());
        blur.SetLumaSharpen(s.GetSharpen());
        blur.SetChromaSharpen(s.GetSharpen());
        smartBlur_->SetSettings(blur);
    }

    const OneInputEffectPtr converter_;
    const OneInputEffectPtr smartBlur_;
    const OneInputEffectPtr shapeMask_;
    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr extractor_;
    const TwoInputEffectPtr inserter_;
    const OneInputEffectPtr downResizer_;
    const OneInputEffectPtr upResizer_;
    FramePtr mask_;
    FramePtr alpha_;
    PixFmt format_ = PIX_FMT_NONE;
};

} // namespace

OneInputEffectPtr CreateTiltShift(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new TiltShift(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
