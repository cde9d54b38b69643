#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IToolWidget.h>

#include <memory>

namespace Zantro::Varnel {

// Base of every tool panel: the engine tool it belongs to and the plug-in's paint tool, which the
// panel holds weakly because the plug-in owns it.
class VARNELUTIL_EXPORT ToolWidget : public IToolWidget
{
public:
    ToolWidget(const ToolWidget& other);
    // Behaves as the copy: the source keeps its paint tool.
    ToolWidget(ToolWidget&& other);
    ~ToolWidget() override;

    PictureCore::IToolsId::Value GetId() const override;
    // Throws std::logic_error "The PaintTool is not defined." (with the call stack) once the
    // plug-in has dropped its paint tool; never returns an empty pointer.
    std::shared_ptr<IPaintTool> GetPaintTool() const override;

protected:
    ToolWidget(PictureCore::IToolsId::Value id, const std::weak_ptr<IPaintTool>& paintTool);

private:
    PictureCore::IToolsId::Value id_;
    std::weak_ptr<IPaintTool> paintTool_;
};

} // namespace Zantro::Varnel
