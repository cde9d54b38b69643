/*
 * Runs a frame through the colorizer model and returns its first output as bytes, as many as the
 * model gave values and in the same order.
 */
#include "Internal/ModelClass.h"

namespace Zantro::Proc::Neural::Internal {

namespace {

// Each value times 255, truncated toward zero and clamped to a byte (a NaN gives 0).
std::vector<std::uint8_t> Decode(const Prediction& prediction)
{
    const std::vector<float>& values = FirstOutput(prediction);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size());
    for (const float v : values) {
        const float t = v * 255.0f;
        // Both limits are tested before the cast, because converting a float outside the byte
        // range is undefined. 0.5 gives 127.5 and is stored as 127.
        bytes.push_back(t >= 255.0f ? 255 : t > 0.0f ? std::uint8_t(t) : 0);
    }
    return bytes;
}

class Colorizer final : public ModelClass
{
public:
    Colorizer(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::DeepChromatron, 256, 256, 1, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        return new NeuralResult(Decode(ProcessImpl(frame)));
    }
};

} // namespace

NeuralBase* CreateColorizer(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new Colorizer(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
