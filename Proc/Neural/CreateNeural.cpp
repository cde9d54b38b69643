/*
 * Builds the model object for a NeuralType by calling the matching entry of a table of creator
 * functions with the shared effect factory.
 */
#include "CreateNeural.h"

#include "Internal/ModelClass.h"

#include <ServiceHub/ServiceHub.h>

#include <array>

namespace Zantro::Proc::Neural {

namespace {

using Internal::Creator;

// By NeuralType.
constexpr std::array<Creator, 9> CREATORS = {
    Internal::CreateAdjuster,         Internal::CreateAligner,
    Internal::CreateAutoTagger,       Internal::CreateColorizer,
    Internal::CreateFaceRectDetector, Internal::CreateHazeDetector,
    Internal::CreateHorizonDetector,  Internal::CreateImageQualityAssessment,
    Internal::CreateSegmentation,
};

} // namespace

NeuralBase* CreateNeural(NeuralType type, const std::string& modelFolder)
{
    const boost::intrusive_ptr<IEffectFactory> effects = Core::ServiceHub::Instance().GetEffectFactory();
    // A number cast to the enum can lie outside 0 .. 8, and the underlying type is signed, so both
    // ends are tested before indexing.
    if (type < 0 || std::size_t(type) >= CREATORS.size())
        return nullptr;
    return CREATORS[std::size_t(type)](effects, modelFolder);
}

} // namespace Zantro::Proc::Neural
