#pragma once

#include <Neural/NeuralBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc::Neural {

// The kinds of model CreateNeural hands out.
enum NeuralType : std::int32_t
{
    Adjuster = 0,
    Aligner = 1,
    AutoTagger = 2,
    Colorizer = 3,
    FaceRectDetector = 4,
    HazeDetector = 5,
    HorizonDetector = 6,
    ImageQualityAssessment = 7,
    Segmentation = 8,
};

// A configured model of type, its file found in modelFolder (empty: the downloadable-resources
// "libraries" folder; the auto-tagger always reads that folder). Null for a type it does not
// know. The caller owns the object. A missing model file throws NeuralException
// ModelFileNotFound, one the runtime cannot load ModelLoadFailed.
NEURAL_EXPORT NeuralBase* CreateNeural(NeuralType type, const std::string& modelFolder);

} // namespace Zantro::Proc::Neural
