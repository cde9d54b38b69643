#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

namespace Zantro::Varnel {

class IToolTipProvider;

// The host's tip manager.
class VARNELPLUGINSINT_EXPORT IToolTip
{
public:
    IToolTip() = default;
    IToolTip(const IToolTip&) = default;
    IToolTip& operator=(const IToolTip&) = default;

    // Shows the provider's tip in place of the one shown before; null removes it. Ignored while
    // tips are disabled.
    virtual void SetToolTipProvider(IToolTipProvider* provider) = 0;
    // Disabling hides a tip that is on screen.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() = 0;
    virtual ~IToolTip();
};

} // namespace Zantro::Varnel
