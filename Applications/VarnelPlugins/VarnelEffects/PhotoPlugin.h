#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelEffects {

// The effects plug-in: one panel, the effects tool's tab. Deletes itself on the last Release.
class VARNELEFFECTS_EXPORT PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelEffects
