#include "DeepSupport.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDeepAligner.h>
#include <Paramstore/SettingsEffectRotate.h>

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// Straightens a tilted photo: when the horizon model finds a horizon, the aligner model's
// angle is turned back. The flag and the angle are read back from the settings.
class DeepAligner final : public EffectBaseOneInput<SettingsEffectDeepAligner>
{
public:
    DeepAligner(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          rotation_(Effects().CreateEffect(SettingsEffectRotate::CLASS_ID, ImplNames::DEFAULT))
    {}

    void SetSettings(const SettingsEffectDeepAligner& settings) override
    {
        EffectBaseOneInput::SetSettings(settings);
        if (!(found_ == settings))
            found_ = settings;
    }
    void Reset() override
    {
        EffectBaseOneInput::Reset();
        found_ = SettingsEffectDeepAligner();
    }
    // The settings with the last run's flag and angle.
    const SettingsBase& GetSettingsBase() const override { return found_; }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const std::string& folder = GetSettings().GetModelPath();
        // A detector that cannot run does not decide: the aligner's angle does, and the flag
        // keeps what the last run found.
        try {
            found_.SetHorizonDetected(RunNeural(Neural::HorizonDetector, folder, frame)->GetBool());
            if (!found_.IsHorizonDetected())
                return;
        } catch (...) {
            LOG(WARNING) << "The horizon test failed, the aligner decides alone: "
                         << boost::current_exception_diagnostic_information();
        }

        const double angle = RunNeural(Neural::Aligner, folder, frame)->GetDouble();
        found_.SetAngle(angle);
        rotation_->SetSettings(SettingsEffectRotate(-angle, SettingsEffectRotate::OUTPUT_SIZE_CROP));
        rotation_->Process(frame);
    }

private:
    SettingsEffectDeepAligner found_;
    const OneInputEffectPtr rotation_;
};

} // namespace

namespace Zantro::Proc {

OneInputEffectPtr CreateDeepAligner(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepAligner(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
