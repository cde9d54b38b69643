#pragma once

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelRetouch {

// The retouch plug-in object. Deletes itself on the last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

// The creator the plug-in factory calls: registers the 29 retouch paint modes and makes the
// plug-in. The registry is process-wide, so an expired registrator changes nothing.
boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                std::weak_ptr<IPaintTool> paintTool);

// Whether `mode` is one of the paint modes the creator registers: history entries name their
// mode as plain text, and only the plug-in's own may be activated from them.
bool IsRetouchPaintMode(const std::string& mode);

} // namespace Zantro::Varnel::VarnelRetouch
