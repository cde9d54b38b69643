#pragma once

#include <EffectParams/BaseSettingsNeuralModel.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc::Neural {

// What a model object runs: the model file, its patch geometry and the layers whose outputs
// are wanted (none: the model's own outputs). Compared as a BaseSettingsNeuralModel, so the
// layer list takes no part in equality.
class SettingsNeural : public BaseSettingsNeuralModel
{
public:
    SettingsNeural() = default;
    SettingsNeural(const std::string& modelPath, int patchWidth, int patchHeight, int numChannels,
                   std::vector<std::uint64_t> layers = {})
        : BaseSettingsNeural(modelPath), BaseSettingsNeuralModel(patchWidth, patchHeight, numChannels),
          layerIndices(std::move(layers))
    {}

    std::vector<std::uint64_t> layerIndices;
};

} // namespace Zantro::Proc::Neural
