#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelCopyPaste {

// The plug-in factory's creator (Registrator): registers the paint modes, answers a new plug-in.
VARNELCOPYPASTE_EXPORT boost::intrusive_ptr<IPhotoPlugin>
CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator, std::weak_ptr<IPaintTool> paintTool);

// The copy-and-paste plug-in: one panel, the Copy-paste tab; its paint modes are registered by
// CreatePhotoPlugin. Deletes itself on the last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
