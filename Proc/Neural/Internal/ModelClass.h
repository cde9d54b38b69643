#pragma once

#include <Neural/NeuralBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc::Neural::Internal {

using Prediction = std::vector<std::vector<float>>;

// The input geometry a model was trained for.
struct ModelSpec
{
    DownloadableResourse::Item item;
    int patchWidth;
    int patchHeight;
    int channels;
    std::vector<std::uint64_t> layers;
};

// The frame of the model classes: finds the model file and loads it on construction; a class
// adds only its decoding of the prediction.
class ModelClass : public NeuralBase
{
protected:
    // folder empty: the downloadable-resources folder.
    ModelClass(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder, const ModelSpec& spec);
};

// The first output, or NeuralException ModelOutputTooShort when the model gave none.
const std::vector<float>& FirstOutput(const Prediction& prediction);
// The first value of the first output, or NeuralException ModelOutputTooShort.
float FirstValue(const Prediction& prediction);

using Creator = NeuralBase* (*)(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);

NeuralBase* CreateAdjuster(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
NeuralBase* CreateAligner(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
// The tagger always reads the downloadable-resources folder; folder is not used.
NeuralBase* CreateAutoTagger(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
NeuralBase* CreateColorizer(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
// The face networks always come from the downloadable-resources folder; folder is not used.
NeuralBase* CreateFaceRectDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
NeuralBase* CreateHazeDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
NeuralBase* CreateHorizonDetector(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);
NeuralBase* CreateImageQualityAssessment(const boost::intrusive_ptr<IEffectFactory>& effects,
                                         const std::string& folder);
NeuralBase* CreateSegmentation(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string& folder);

} // namespace Zantro::Proc::Neural::Internal
