#pragma once

#include <Neural/NeuralExport.h>

#include <string>

namespace Zantro::Proc::Neural {

// The configuration resources of the neural models, in the Qt resources of LensAideUtil.
class NEURAL_EXPORT Resource
{
public:
    // The tag names of the auto-tagger, one property per tag in score order.
    static const std::string AutoTag;
    // The translations of the system tags, for other users of the library.
    static const std::string SysTagTr;

    // ":/LensAideUtil/configs/" name ".json"; whether it exists is not checked.
    static std::string GetName(const std::string& name);
};

} // namespace Zantro::Proc::Neural
