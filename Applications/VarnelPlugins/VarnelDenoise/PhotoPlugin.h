#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelDenoise {

// The denoise plug-in: one panel, the denoise tool's tab. Deletes itself on the last Release.
class VARNELDENOISE_EXPORT PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelDenoise
