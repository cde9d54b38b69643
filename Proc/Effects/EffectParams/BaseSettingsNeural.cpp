/*
 * Holds the model path shared by neural effect settings and builds the paths of single model files
 * from it.
 */
#include "BaseSettingsNeural.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string BaseSettingsNeural::CLASS_ID = "BASE_NEURAL";

std::string BaseSettingsNeural::GetModelPath(const std::string& name) const
{
    // With the model path "models", the name "eyes" gives "models/eyes.dat", while "a/b" and
    // "a..b" give an empty string.
    const bool plainName = name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
    if (modelPath_.empty() || !plainName) {
        return {};
    }
    return modelPath_ + "/" + name + ".dat";
}

const std::string& BaseSettingsNeural::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* BaseSettingsNeural::Clone() const
{
    return new BaseSettingsNeural(*this);
}

bool BaseSettingsNeural::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
