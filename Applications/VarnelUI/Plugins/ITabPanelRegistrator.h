#pragma once

#include <VarnelUI/VarnelUIExport.h>

namespace Zantro::Varnel {

struct PhotoPluginItem;

// Where the plug-ins controller hands the panels of the loaded plug-ins: the page stack.
class VARNELUI_EXPORT ITabPanelRegistrator
{
public:
    ITabPanelRegistrator() = default;
    ITabPanelRegistrator(const ITabPanelRegistrator&) = default;
    ITabPanelRegistrator& operator=(const ITabPanelRegistrator&) = default;

    virtual void RegisterTabPanel(const PhotoPluginItem& item) = 0;
    // The page shown first: an explicit choice that automatic defaults do not replace.
    virtual void SetDefaultTab(int toolId) = 0;
    virtual ~ITabPanelRegistrator();
};

} // namespace Zantro::Varnel
