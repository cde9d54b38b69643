/*
 * Runs the segmentation model and returns its first output as a float vector. Construction loads
 * the model for a 512 x 512 patch of three channels, and Process passes the prepared frame's
 * prediction through Decode into a new result.
 */
#include "Internal/ModelClass.h"

namespace Zantro::Proc::Neural::Internal {

namespace {

// The foreground mask, 512 x 512, read by the segmentation effect.
std::vector<float> Decode(const Prediction& prediction)
{
    return FirstOutput(prediction);
}

class Segmentation final : public ModelClass
{
public:
    Segmentation(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::RiriDuzavavid512, 512, 512, 3, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // Decode returns a copy, since the prediction is a temporary that ends with this
        // statement.
        return new NeuralResult(Decode(ProcessImpl(frame)));
    }
};

} // namespace

NeuralBase* CreateSegmentation(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new Segmentation(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
