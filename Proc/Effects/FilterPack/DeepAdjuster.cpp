/*
 * Scores a frame, asks a second model for corrections, tries them on a clone and scores the
 * result. When the second score falls far enough, the corrections are computed again with the
 * ratio of the scores as a scale. The outcome goes into a separate settings object, which
 * GetSettingsBase returns, while the model folder is read from the base's settings. The caller
 * reads the proposal after processing and before the next change of settings or reset.
 */
#include "DeepAdjustment.h"
#include "DeepSupport.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Paramstore/SettingsEffectColorBalance.h>

#include <stdexcept>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// Proposes six tone corrections: the adjuster model's predictions, toned down by the ratio of
// the quality scores after and before a trial of them when the trial costs over 5 %. The
// frame is left as it came; the proposal is read back from the settings.
class DeepAdjuster final : public EffectBaseOneInput<SettingsEffectDeepAdjuster>
{
public:
    DeepAdjuster(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          colorBalance_(Effects().CreateEffect(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT)),
          colorBalanceAuto_(Effects().CreateEffect(SettingsEffectColorBalanceAuto::CLASS_ID, ImplNames::DEFAULT)),
          balanceLuma_(Effects().CreateEffect(SettingsEffectBalanceLuma::CLASS_ID, ImplNames::DEFAULT)),
          vibrance_(Effects().CreateEffect(SettingsEffectVibrance::CLASS_ID, ImplNames::DEFAULT))
    {}

    // Settings that differ from the held proposal replace it, so the last frame's values are gone
    // until another frame is processed.
    void SetSettings(const SettingsEffectDeepAdjuster& settings) override
    {
        EffectBaseOneInput::SetSettings(settings);
        if (!(proposal_ == settings))
            proposal_ = settings;
    }
    void Reset() override
    {
        EffectBaseOneInput::Reset();
        proposal_ = SettingsEffectDeepAdjuster();
    }
    // The settings with the last proposal.
    const SettingsBase& GetSettingsBase() const override { return proposal_; }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const std::string& folder = GetSettings().GetModelPath();
        const double before = RunNeural(Neural::ImageQualityAssessment, folder, frame)->GetDouble();
        const std::vector<float> predictions = RunNeural(Neural::Adjuster, folder, frame)->GetFloatVectorResult();
        // Map throws before Store runs, so too few predictions leave the previous proposal in
        // place. The exception is turned into the one this pack's effects throw.
        try {
            Store(DeepAdjustment::Map(predictions));
        } catch (const std::invalid_argument& e) {
            FILTERPACK_THROW(e.what());
        }

        // Trial reads its values from proposal_, so the Store above has to come first.
        const double after = RunNeural(Neural::ImageQualityAssessment, folder, Trial(frame))->GetDouble();
        const auto ratio = float(after / before);
        // The second mapping starts from the raw predictions, not from the stored values, so the
        // scale is applied once and the rounding does not add up.
        if (DeepAdjustment::TonesDown(ratio))
            Store(DeepAdjustment::Map(predictions, ratio));
    }

private:
    void Store(const DeepAdjustment::Values& v)
    {
        // The indexes follow the order of the half ranges in Map; a change to one order needs the
        // same change in the other.
        proposal_.SetBrightness(v[0]);
        proposal_.SetContrast(v[1]);
        proposal_.SetSaturation(v[2]);
        proposal_.SetExposure(v[3]);
        proposal_.SetShadows(v[4]);
        proposal_.SetHighlights(v[5]);
    }

    // A copy of frame with the proposal applied.
    FramePtr Trial(const FramePtr& frame) const
    {
        FramePtr trial = frame->Clone(IDataVideo::CLONE_VIEW);
        // Each effect works on the result of the one before, so another order could change the
        // second score and with it the proposal. Every settings object is built afresh, which
        // leaves the fields not set here at their defaults.
        SettingsEffectVibrance vibrance;
        vibrance.SetStrength(proposal_.GetSaturation());
        vibrance_->SetSettings(vibrance);
        vibrance_->Process(trial);

        SettingsEffectBalanceLuma luma;
        luma.SetShadows(proposal_.GetShadows());
        luma.SetHighlights(proposal_.GetHighlights());
        balanceLuma_->SetSettings(luma);
        balanceLuma_->Process(trial);

        SettingsEffectColorBalanceAuto exposure;
        exposure.SetExposure(proposal_.GetExposure());
        colorBalanceAuto_->SetSettings(exposure);
        colorBalanceAuto_->Process(trial);

        colorBalance_->SetSettings(SettingsEffectColorBalance(proposal_.GetBrightness(), proposal_.GetContrast()));
        colorBalance_->Process(trial);
        return trial;
    }

    // The caller's settings with the six values overwritten by Store; kept apart so that a
    // proposal never feeds back into the settings the base holds.
    SettingsEffectDeepAdjuster proposal_;
    const OneInputEffectPtr colorBalance_;
    const OneInputEffectPtr colorBalanceAuto_;
    const OneInputEffectPtr balanceLuma_;
    const OneInputEffectPtr vibrance_;
};

} // namespace

namespace Zantro::Proc {

OneInputEffectPtr CreateDeepAdjuster(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepAdjuster(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
