#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelBorder {

// The plug-in factory's creator (Registrator): registers the border paint mode, cached, and
// answers a new plug-in.
VARNELBORDER_EXPORT boost::intrusive_ptr<IPhotoPlugin>
CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator, std::weak_ptr<IPaintTool> paintTool);

// The border plug-in: one panel, the border tool's tab. Deletes itself on the last Release.
class VARNELBORDER_EXPORT PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelBorder
