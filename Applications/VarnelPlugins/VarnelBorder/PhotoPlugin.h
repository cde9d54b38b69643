#pragma once

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelBorder {

// The plug-in factory's creator (Registrator): answers a new plug-in.
boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool);

// The border plug-in; it has no tab and no paint mode yet. Deletes
// itself on the last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    PhotoPlugin();

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelBorder
