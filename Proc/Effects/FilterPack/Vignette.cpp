/*
 * Covers the frame with a colour layer whose alpha is a shape mask, after converting the frame to
 * one of the listed packed or grey formats. ProcessImpl keeps three results that build on each
 * other: the mask, the extra alpha extracted from it, and the filled layer that carries both.
 * Rebuilding one also rebuilds those after it, so an unchanged frame setup costs only the
 * conversion, a copy and the blend.
 */
#include "EffectCreators.h"
#include "StyliseSupport.h"

#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectImageBlender.h>

namespace Zantro::Proc {

namespace {

// A solid colour laid over the frame through a shape mask: unchanged where the mask is 0,
// the colour where it is 255. The mask, its extra alpha and the colour layer are kept for
// the next frame of the same geometry, format and colour.
class Vignette final : public EffectBaseOneInput<SettingsEffectVignette>
{
public:
    Vignette(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          maskEffect_(Effects().CreateEffect(SettingsEffectShapeMask::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          extractor_(Effects().CreateEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          inserter_(Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT))
    {
        blender_->SetSettings(SettingsEffectImageBlender());
        extractor_->SetSettings(SettingsEffectExtraAlphaExtractor(PIX_FMT_NONE));
        inserter_->SetSettings(SettingsEffectAlphaInserter());
        converter_->SetSettings(SettingsColorspaceConverter(
            {PIX_FMT_GRAY8, PIX_FMT_ARGB, PIX_FMT_RGBA, PIX_FMT_ABGR, PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_BGR24},
            true));
    }

    void Reset() override
    {
        // layer_ may stay: without a mask the next ProcessImpl drops it before any use.
        EffectBaseOneInput::Reset();
        mask_.reset();
        alpha_.reset();
        format_ = PIX_FMT_NONE;
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        converter_->Process(frame);
        // The comparison comes after the conversion, so it sees the frame as the mask effect will
        // get it.
        if (!mask_ || mask_->GetFrameInfo() != frame->GetFrameInfo()) {
            alpha_.reset();
            layer_.reset();
            maskEffect_->SetSettings(GetSettings().GetAlpha());
            mask_ = frame;
            maskEffect_->Process(mask_);
        }
        // A new format keeps the mask but not the layer, which was created and filled in the old
        // format.
        if (!alpha_ || frame->GetPixFmt() != format_) {
            format_ = frame->GetPixFmt();
            layer_.reset();
            alpha_ = mask_;
            extractor_->SetSettings(SettingsEffectExtraAlphaExtractor(format_));
            extractor_->Process(alpha_);
        }
        // The null test comes first, so the initial color_ is never taken for the colour of an
        // existing layer.
        if (!layer_ || color_ != GetSettings().GetColor()) {
            layer_ = Frames().CreateFrame(format_, mask_->GetFrameInfo());
            color_ = GetSettings().GetColor();
            layer_->Fill(color_);
            // Fill comes before the inserter, so that the colour's own alpha cannot overwrite the
            // mask.
            inserter_->Process(layer_, mask_);
            AttachMask(*layer_, *mask_, *alpha_);
        }
        // The blend changes the frame, so it works on a deep copy and leaves the incoming pixels
        // alone.
        frame = frame->Clone(IDataVideo::CLONE_DEEP);
        blender_->Process(frame, layer_);
    }

private:
    const OneInputEffectPtr converter_;
    const OneInputEffectPtr maskEffect_;
    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr extractor_;
    const TwoInputEffectPtr inserter_;
    FramePtr mask_;
    FramePtr alpha_;
    FramePtr layer_;
    PixFmt format_ = PIX_FMT_NONE;
    // The colour layer_ was last filled with.
    Color color_{0, 0, 0, 255};
};

} // namespace

OneInputEffectPtr CreateVignette(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Vignette(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
