/*
 * Runs a frame through the haze model and reduces its first value to a yes or no.
 */
#include "Internal/ModelClass.h"

#include <cmath>

namespace Zantro::Proc::Neural::Internal {

namespace {

// Haze when the score rounds (halves away from zero) to anything but 0.
bool Decode(const Prediction& prediction)
{
    // Scores strictly between -0.5 and 0.5 mean no haze: 0.49 rounds to 0, while 0.5 rounds to 1
    // and -0.5 to -1, which both count as haze.
    return std::lroundf(FirstValue(prediction)) != 0;
}

class HazeDetector final : public ModelClass
{
public:
    HazeDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::DeepHazeDetector256, 256, 256, 3, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        return new NeuralResult(Decode(ProcessImpl(frame)));
    }
};

} // namespace

NeuralBase* CreateHazeDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new HazeDetector(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
