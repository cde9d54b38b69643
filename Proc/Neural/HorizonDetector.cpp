#include "Internal/ModelClass.h"

namespace Zantro::Proc::Neural::Internal {

namespace {

// A horizon when the last score is at least the first (a NaN on either side: none).
bool Decode(const Prediction& prediction)
{
    const float first = FirstValue(prediction);
    return prediction.front().back() >= first;
}

class HorizonDetector final : public ModelClass
{
public:
    HorizonDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::DeepHorizonDetector, 256, 256, 1, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        return new NeuralResult(Decode(ProcessImpl(frame)));
    }
};

} // namespace

NeuralBase* CreateHorizonDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new HorizonDetector(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
