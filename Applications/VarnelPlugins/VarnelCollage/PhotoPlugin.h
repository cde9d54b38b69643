#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelCollage {

// The collage plug-in: one panel, the collage tool's tab. Deletes itself on the last Release.
class VARNELCOLLAGE_EXPORT PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelCollage
