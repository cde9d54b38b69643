#pragma once

#include <EffectParams/BaseSettingsNeuralModel.h>

#include <cstddef>
#include <vector>

namespace Zantro::Proc {

// Settings of the neural predictor: the model and how it is fed, the layers whose outputs are
// wanted, and the outputs the effect writes back (which take no part in comparisons).
class EFFECTPARAMS_EXPORT SettingsEffectDeepNeuralPredictor : public BaseSettingsNeuralModel
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepNeuralPredictor() = default;
    SettingsEffectDeepNeuralPredictor(int patchWidth, int patchHeight, int numChannels, const std::string& modelPath)
        : BaseSettingsNeural(modelPath), BaseSettingsNeuralModel(patchWidth, patchHeight, numChannels)
    {}
    explicit SettingsEffectDeepNeuralPredictor(const BaseSettingsNeuralModel& model)
        : BaseSettingsNeural(model), BaseSettingsNeuralModel(model)
    {}

    const std::vector<std::vector<float>>& GetResult() const { return result_; }
    void SetResult(const std::vector<std::vector<float>>& result) { result_ = result; }
    const std::vector<std::size_t>& GetLayerIndices() const { return layerIndices_; }
    void SetLayerIndices(const std::vector<std::size_t>& indices) { layerIndices_ = indices; }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Patch size, channels, model path and channel order.
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    std::vector<std::vector<float>> result_;
    std::vector<std::size_t> layerIndices_;
};

} // namespace Zantro::Proc
