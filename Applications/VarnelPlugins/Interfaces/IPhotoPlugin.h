#pragma once

#include <Interfaces/PhotoPluginItem.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Zantro::Varnel {

class IPaintTool;
class IPaintToolsRegistrator;

// A loaded tool plug-in: the list of panels it offers. Each plug-in's concrete class counts its
// references (RefCountImpl) and deletes itself on the last Release.
class VARNELPLUGINSINT_EXPORT IPhotoPlugin : public virtual IRefCountable
{
public:
    IPhotoPlugin(const IPhotoPlugin& other);
    IPhotoPlugin& operator=(const IPhotoPlugin& other);

    // The panels in the order the plug-in supplied them.
    const std::vector<PhotoPluginItem>& GetPluginItems() const;

protected:
    explicit IPhotoPlugin(const std::vector<PhotoPluginItem>& items);
    ~IPhotoPlugin() override;

private:
    std::vector<PhotoPluginItem> items_;
};

// What a plug-in module registers: registers the plug-in's paint modes with the registry and
// builds the plug-in, handing the host's paint tool on to its panels.
using PhotoPluginCreator =
    std::function<boost::intrusive_ptr<IPhotoPlugin>(std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>)>;

} // namespace Zantro::Varnel
