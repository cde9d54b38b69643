/*
 * Gives an image a two-colour tone by running it through a fixed chain of other effects. The
 * constructor sets the stages whose strengths never change, SetSettings hands the two colours to
 * split toning, and ProcessImpl sets the converter from the frame it receives before running the
 * chain. The untouched input is needed twice, for its format and as the second image of the blend,
 * so it is replaced only at the end.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectImageBlender.h>

namespace Zantro::Proc {

namespace {

// Toning with two colours: split toning, back to the input's format, half blended with the
// input, then vibrance and a little brightness.
class BiColorToning final : public EffectBaseOneInput<SettingsEffectBiColorToning>
{
public:
    BiColorToning(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          colorBalance_(Effects().CreateEffect(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT)),
          splitToning_(Effects().CreateEffect(SettingsEffectSplitToning::CLASS_ID, ImplNames::DEFAULT)),
          vibrance_(Effects().CreateEffect(SettingsEffectVibrance::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        SettingsEffectImageBlender blend;
        blend.SetAlpha(127);
        blender_->SetSettings(blend);
        SettingsEffectColorBalance brightness;
        brightness.SetBrightness(10);
        colorBalance_->SetSettings(brightness);
        SettingsEffectVibrance vibrance;
        vibrance.SetStrength(50);
        vibrance_->SetSettings(vibrance);
    }

    using EffectBaseOneInput::SetSettings;
    void SetSettings(const SettingsEffectBiColorToning& settings) override
    {
        // The base takes the settings first because the colours are read back through GetSettings
        // below.
        EffectBaseOneInput::SetSettings(settings);
        SettingsEffectSplitToning toning;
        toning.SetColorFirst(GetSettings().GetColorFirst());
        toning.SetColorSecond(GetSettings().GetColorSecond());
        splitToning_->SetSettings(toning);
    }

protected:
    void ProcessImpl(FramePtr& input) override
    {
        const PixFmt format = input->GetPixFmt();
        // The converter's target follows the input's format. Starting from PIX_FMT_NONE makes the
        // first real format configure it, and later frames of the same format skip this.
        if (format != lastInputFormat_) {
            converter_->SetSettings(SettingsColorspaceConverter(format, true));
            lastInputFormat_ = format;
        }
        // A second handle, so that input still refers to the untoned frame when a stage puts a new
        // one into work.
        FramePtr work = input;
        splitToning_->Process(work);
        // Split toning may leave another pixel format, so this runs before the blend to give both
        // of its images the same one.
        converter_->Process(work);
        blender_->Process(work, input);
        // Vibrance and brightness come after the blend and so act on the mixture, including the
        // share that came from the input.
        vibrance_->Process(work);
        colorBalance_->Process(work);
        // Reached only if every stage succeeded; an exception earlier leaves the caller's handle
        // on its original frame.
        input = work;
    }

private:
    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr colorBalance_;
    const OneInputEffectPtr splitToning_;
    const OneInputEffectPtr vibrance_;
    const OneInputEffectPtr converter_;
    PixFmt lastInputFormat_ = PIX_FMT_NONE;
};

} // namespace

OneInputEffectPtr CreateBiColorToning(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new BiColorToning(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
