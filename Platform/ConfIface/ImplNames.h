#pragma once

#include <ConfIface/ConfIfaceExport.h>

#include <string>

namespace Zantro {

// Implementation names under which effects are registered. DEFAULT finds an effect registered
// under any of them.
class CONFIFACE_EXPORT ImplNames
{
public:
    static const std::string DEFAULT;
    static const std::string ZANTRO;
    static const std::string STOCK;
    static const std::string NN;
    // The effects the processing platform itself supplies.
    static const std::string PLATFORM;
};

} // namespace Zantro
