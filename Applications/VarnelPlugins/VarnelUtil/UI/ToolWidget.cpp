/*
 * Stores a tool id and a weak reference to a paint tool, which is turned into an owning pointer on
 * request.
 */
#include "ToolWidget.h"

#include <Interfaces/AppendCallStack.h>

#include <boost/throw_exception.hpp>

namespace Zantro::Varnel {

ToolWidget::ToolWidget(PictureCore::IToolsId::Value id, const std::weak_ptr<IPaintTool>& paintTool)
    : id_(id), paintTool_(paintTool)
{}

ToolWidget::ToolWidget(const ToolWidget& other) = default;

// The cast selects the copy constructor, so the weak pointer is not emptied.
ToolWidget::ToolWidget(ToolWidget&& other) : ToolWidget(static_cast<const ToolWidget&>(other)) {}

ToolWidget::~ToolWidget() = default;

PictureCore::IToolsId::Value ToolWidget::GetId() const
{
    return id_;
}

std::shared_ptr<IPaintTool> ToolWidget::GetPaintTool() const
{
    // Locked once and returned, so the tool stays alive while the caller holds the result.
    std::shared_ptr<IPaintTool> paintTool = paintTool_.lock();
    if (!paintTool)
        BOOST_THROW_EXCEPTION(AppendCallStack(std::logic_error("The PaintTool is not defined.")));
    return paintTool;
}

} // namespace Zantro::Varnel
