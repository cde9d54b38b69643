#pragma once

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelResize {

// The resize plug-in: one panel, the resize tool's tab. Deletes itself on the last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelResize
