/*
 * Gives the model classes their common start and a checked way to read a prediction. The
 * constructor resolves the model's path and hands it with the patch geometry to SetSettings, so an
 * object that finishes construction has its model loaded. FirstValue reads through FirstOutput, so
 * a missing output and an empty one both end in ModelOutputTooShort.
 */
#include "ModelClass.h"

#include <Neural/NeuralException.h>
#include <Neural/SettingsNeural.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

namespace Zantro::Proc::Neural::Internal {

namespace {

[[noreturn]] void ThrowTooShort(const std::string& text)
{
    BOOST_THROW_EXCEPTION(NeuralException(ModelOutputTooShort) << TagDescription(text) << TagCallStack(GetCallStack()));
}

} // namespace

ModelClass::ModelClass(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder,
                       const ModelSpec& spec)
    : NeuralBase(effects)
{
    SetSettings(
        SettingsNeural(GetModelPath(spec.item, folder), spec.patchWidth, spec.patchHeight, spec.channels, spec.layers));
}

const std::vector<float>& FirstOutput(const Prediction& prediction)
{
    if (prediction.empty())
        ThrowTooShort("The neural model gave no output");
    // The reference points into prediction, which must outlive its use.
    return prediction.front();
}

float FirstValue(const Prediction& prediction)
{
    const std::vector<float>& output = FirstOutput(prediction);
    if (output.empty())
        ThrowTooShort("The neural model gave an empty output");
    return output.front();
}

} // namespace Zantro::Proc::Neural::Internal
