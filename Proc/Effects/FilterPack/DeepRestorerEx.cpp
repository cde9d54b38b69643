/*
 * Hands the whole restoration to one inner tiled neural effect, made in the constructor.
 * SetSettings translates the public settings into tile size, channel count, model path, overlaps
 * and crop for it, and both the frames and the progress controller are passed straight through. No
 * picture data or progress state is kept here.
 */
#include "DeepSupport.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDeepNeuralFragmentor.h>
#include <EffectParams/SettingsEffectDeepRestorerEx.h>

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

// Used for the width and the height of a tile alike.
constexpr int PATCH_SIDE = 256;

// Restores a photo tile by tile with the one-channel restoration model; overlaps and crop go
// to the tiled effect as given, which also reports the progress.
class DeepRestorerEx final : public EffectBaseOneInput<SettingsEffectDeepRestorerEx>
{
public:
    DeepRestorerEx(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          fragmentor_(Effects().CreateEffect(SettingsEffectDeepNeuralFragmentor::CLASS_ID, ImplNames::DEFAULT))
    {}

    void SetSettings(const SettingsEffectDeepRestorerEx& settings) override
    {
        // Stored first, because the model path below is looked up from GetSettings() and would
        // otherwise come from the previous settings.
        EffectBaseOneInput::SetSettings(settings);
        fragmentor_->SetSettings(SettingsEffectDeepNeuralFragmentor(
            PATCH_SIDE, PATCH_SIDE, 1, DeepModelPath(GetSettings(), DownloadableResourse::DeepRestorer),
            settings.GetOverlapX(), settings.GetOverlapY(), settings.GetCropInfo()));
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        fragmentor_->SetProgressController(controller);
    }

protected:
    void ProcessImpl(FramePtr& frame) override { fragmentor_->Process(frame); }

private:
    const OneInputEffectPtr fragmentor_;
};

} // namespace

namespace Zantro::Proc {

OneInputEffectPtr CreateDeepRestorerEx(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DeepRestorerEx(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
