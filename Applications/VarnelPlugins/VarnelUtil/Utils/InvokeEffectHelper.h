#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::PictureCore {
class IEffectSettings;
}

namespace Zantro::Varnel {

// Reads and writes one numeric parameter of an effect's settings by name, for callers that know
// it only as text (presets, slider definitions), through the engine's reflection.
class VARNELUTIL_EXPORT InvokeEffectHelper
{
public:
    // Throw std::invalid_argument for a parameter no one knows, std::bad_cast when the settings
    // hold another class than their id says. settings must not be null.
    static double InvokeGet(const std::string& name,
                            const boost::intrusive_ptr<const PictureCore::IEffectSettings>& settings);
    static void InvokeSet(const std::string& name, const boost::intrusive_ptr<PictureCore::IEffectSettings>& settings,
                          double value);
    // Whether the parameter can be both read and written; mind the order: name first.
    static bool MethodExists(const std::string& name, const std::string& classId);
};

} // namespace Zantro::Varnel
