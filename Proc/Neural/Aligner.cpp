#include "Internal/ModelClass.h"

#include <cmath>

namespace Zantro::Proc::Neural::Internal {

namespace {

// The model answers on a square patch: 0 .. 1 spans -13.2463 .. +13.2463 degrees. The angle
// is mapped back to the proportions of the frame it was squeezed from.
double Decode(const Prediction& prediction, const Conf::FrameInfo& frame)
{
    constexpr double pi = 3.141592653589793;
    const double onPatch = 26.4926 * double(FirstValue(prediction)) - 13.2463;
    const double ratio = double(frame.height) / double(frame.width);
    return std::atan(std::tan(onPatch * pi / 180.0) * ratio) * 180.0 / pi;
}

class Aligner final : public ModelClass
{
public:
    Aligner(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
        : ModelClass(effects, folder, {DownloadableResourse::DeepAligner, 256, 256, 1, {}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        return new NeuralResult(Decode(ProcessImpl(frame), frame->GetFrameInfo()));
    }
};

} // namespace

NeuralBase* CreateAligner(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder)
{
    return new Aligner(effects, folder);
}

} // namespace Zantro::Proc::Neural::Internal
