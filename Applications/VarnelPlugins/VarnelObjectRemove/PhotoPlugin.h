#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelObjectRemove {

// The plug-in factory's creator (Registrator): registers the six paint modes, answers a new plug-in.
VARNELOBJECTREMOVE_EXPORT boost::intrusive_ptr<IPhotoPlugin>
CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator, std::weak_ptr<IPaintTool> paintTool);

// The object-removal plug-in: one panel, the Object removal tab. Deletes itself on the last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
