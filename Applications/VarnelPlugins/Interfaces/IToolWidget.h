#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <PictureCore/IToolsId.h>

#include <memory>

namespace Zantro::Varnel {

class IPaintTool;

// A tool panel of a plug-in: its engine tool and the host's paint tool.
class VARNELPLUGINSINT_EXPORT IToolWidget
{
public:
    IToolWidget() = default;
    IToolWidget(const IToolWidget&) = default;
    IToolWidget& operator=(const IToolWidget&) = default;

    virtual PictureCore::IToolsId::Value GetId() const = 0;
    virtual std::shared_ptr<IPaintTool> GetPaintTool() const = 0;
    virtual ~IToolWidget();
};

} // namespace Zantro::Varnel
