#include "EffectCreators.h"

#include <EffectParams/SettingsEffectCustom.h>

#include <functional>

namespace Zantro::Proc {

namespace {

// Runs the caller's function on each frame, so that code outside the library can take part
// in an effect chain. The function may change the pixels or put another frame in the pointer.
class Custom final : public EffectBaseOneInput<SettingsEffectCustom>
{
public:
    using EffectBaseOneInput::EffectBaseOneInput;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectCustom::Functor functor = GetSettings().GetFunctor();
        if (!functor)
            throw std::bad_function_call();
        functor(frame);
    }
};

} // namespace

OneInputEffectPtr CreateCustom(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Custom(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
