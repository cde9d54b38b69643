/*
 * Runs a frame through the adjuster model and hands the caller its first output as a plain list of
 * floats, with no scaling or range check on the way.
 */
#include "Internal/ModelClass.h"

namespace Zantro::Proc::Neural::Internal {

namespace {

// The adjustment values, read by the deep adjuster effect.
std::vector<float> Decode(const Prediction& prediction)
{
    return FirstOutput(prediction);
}

class Adjuster final : public ModelClass
{
public:
    Adjuster(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::DeepAdjuster256, 256, 256, 3, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // Decode returns the list by value, so the result does not refer to the prediction.
        return new NeuralResult(Decode(ProcessImpl(frame)));
    }
};

} // namespace

NeuralBase* CreateAdjuster(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new Adjuster(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
