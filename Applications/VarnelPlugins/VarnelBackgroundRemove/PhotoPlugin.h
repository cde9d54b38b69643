#pragma once

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The background removal plug-in: one panel, tool 8 "backgroundErase". Deletes itself on the
// last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

// The creator the factory calls: registers the tool's eight paint modes, then makes the plug-in.
boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool);

} // namespace Zantro::Varnel::VarnelBackgroundRemove
