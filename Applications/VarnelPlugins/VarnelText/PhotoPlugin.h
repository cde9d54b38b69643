#pragma once

#include <VarnelUtil/Utils/PhotoPluginBase.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
class IPaintToolsRegistrator;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelText {

// The plug-in factory's creator: registers the text paint mode (cached, so that one canvas tool
// keeps the texts of the image while other tools are used) and answers a new plug-in.
boost::intrusive_ptr<IPhotoPlugin> CreateTextPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                    std::weak_ptr<IPaintTool> paintTool);

// The text plug-in: one panel, the text tool's. Deletes itself on the last Release.
class PhotoPlugin : public PhotoPluginBase
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

protected:
    ~PhotoPlugin() override;
};

} // namespace Zantro::Varnel::VarnelText
