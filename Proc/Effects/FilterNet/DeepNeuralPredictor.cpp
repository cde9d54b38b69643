#include "DeepNeuralBase.h"
#include "DeepNeuralCreators.h"

#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <Paramstore/SettingsResizer.h>

namespace Zantro::Proc::NN {

namespace {

// Runs the network once on the frame brought to the patch size and keeps the raw outputs in
// its settings (GetResult); the frame is not changed.
class DeepNeuralPredictor final : public DeepNeuralBase<SettingsEffectDeepNeuralPredictor>
{
public:
    DeepNeuralPredictor(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
        : DeepNeuralBase(effects, frames),
          resizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {}

    // A new model part loads the network first; layer indices and result are taken either way.
    void SetSettings(const SettingsEffectDeepNeuralPredictor& settings) override
    {
        const BaseSettingsNeuralModel& current = Settings();
        if (IsConfigured() && current == settings) {
            Commit(settings, nullptr);
            return;
        }
        std::unique_ptr<NeuralModel> model = LoadModel(settings);

        SettingsResizer resize;
        resize.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
        resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
        resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
        resize.SetOutputFrameInfo(
            Conf::FrameInfo(std::uint32_t(settings.GetPatchWidth()), std::uint32_t(settings.GetPatchHeight()), 1, 1));
        resizer_->SetSettings(resize);
        // A one-channel network after a three-channel one must not be fed BGR.
        if (const PixFmt format = FormatForChannels(settings.GetNumChannels()); format != PIX_FMT_NONE)
            Converter().SetSettings(SettingsColorspaceConverter(format, true));
        Commit(settings, std::move(model));
    }

protected:
    void ProcessInternal(FramePtr& frame) override
    {
        FramePtr patch = frame;
        resizer_->Process(patch);
        Converter().Process(patch);
        const PlaneReadOnly plane = patch->GetConstPlane(0);
        StoredSettings().SetResult(
            Model().Predict(plane.GetData(), std::uint64_t(plane.GetPitch()), Settings().GetLayerIndices()));
    }

private:
    const OneInputEffectPtr resizer_;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateDeepNeuralPredictor(const EffectFactoryPtr& effects,
                                                                     const FrameFactoryPtr& frames)
{
    return new DeepNeuralPredictor(effects, frames);
}

} // namespace Zantro::Proc::NN
