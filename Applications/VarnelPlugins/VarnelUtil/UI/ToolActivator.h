#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QToolButton>

namespace Zantro::Varnel {

// The hidden, checkable button that stands in a paint tool's exclusive group for a paint mode
// without a visible button; checking it from code switches the canvas to that mode.
class VARNELUTIL_EXPORT ToolActivator : public QToolButton
{
public:
    explicit ToolActivator(QWidget* parent = nullptr);
    ~ToolActivator() override;
};

} // namespace Zantro::Varnel
