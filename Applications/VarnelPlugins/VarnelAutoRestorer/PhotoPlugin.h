#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelAutoRestorer {

// The auto-restore plug-in: one panel, the restore tool's tab. Deletes itself on the last Release.
class VARNELAUTORESTORER_EXPORT PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

    // Registers the tool's paint mode (the do-nothing canvas tool) and makes the plug-in.
    static boost::intrusive_ptr<IPhotoPlugin> Create(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
