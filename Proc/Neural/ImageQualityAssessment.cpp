/*
 * Runs a frame through the quality model and returns its first value as the score.
 */
#include "Internal/ModelClass.h"

namespace Zantro::Proc::Neural::Internal {

namespace {

double Decode(const Prediction& prediction)
{
    // Neither scaled nor clamped, so the range is the model's own. Widening is exact: 0.1f arrives
    // as about 0.1000000015, so compare with a tolerance.
    return double(FirstValue(prediction));
}

class ImageQualityAssessment final : public ModelClass
{
public:
    ImageQualityAssessment(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::ImageQualityAssessment, 224, 224, 3, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        return new NeuralResult(Decode(ProcessImpl(frame)));
    }
};

} // namespace

NeuralBase* CreateImageQualityAssessment(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new ImageQualityAssessment(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
