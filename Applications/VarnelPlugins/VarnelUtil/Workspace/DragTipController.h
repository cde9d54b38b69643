#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

namespace Zantro::Varnel {

// On/off state of the hint that explains how to move a zoomed image; subclasses show it.
class VARNELUTIL_EXPORT DragTipController
{
public:
    DragTipController();
    DragTipController(const DragTipController& other);
    DragTipController& operator=(const DragTipController& other);
    virtual ~DragTipController();

    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    // Shows the hint now when show is true and the hint is enabled.
    virtual void ShowTip(bool show) = 0;

private:
    bool enabled = true;
};

} // namespace Zantro::Varnel
