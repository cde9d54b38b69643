#include "EffectCreators.h"

#include <EffectParams/SettingsEffectEmpty.h>

namespace Zantro::Proc {

namespace {

// Stands for "no effect" in an effect chain: its settings are always empty, so the frame
// passes through untouched.
class EmptyEffect final : public EffectBaseOneInput<SettingsEffectEmpty>
{
public:
    using EffectBaseOneInput::EffectBaseOneInput;

protected:
    void ProcessImpl(FramePtr&) override {}
};

} // namespace

OneInputEffectPtr CreateEmptyEffect(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new EmptyEffect(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
