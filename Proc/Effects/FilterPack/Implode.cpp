#include "EffectCreators.h"
#include "ImplodeFunction.h"

#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectRemapping.h>

namespace Zantro::Proc {

namespace {

// Pinches (mode 0) or bulges (any other mode) the picture inside the ellipse inscribed in the
// frame, most at the centre and fading smoothly to nothing at the ellipse.
class Implode final : public EffectBaseOneInput<SettingsEffectImplode>
{
public:
    Implode(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          remapping_(Effects().CreateEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT))
    {}

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        // The centre of an empty frame divides by zero; there is nothing to move.
        if (info.width == 0 || info.height == 0)
            return;
        remapping_->SetSettings(SettingsEffectRemapping(
            MakeImplodeFunction(info.width, info.height, GetSettings().GetStrength(), int(GetSettings().GetMode()))));
        remapping_->Process(frame);
    }

private:
    const OneInputEffectPtr remapping_;
};

} // namespace

OneInputEffectPtr CreateImplode(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Implode(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
