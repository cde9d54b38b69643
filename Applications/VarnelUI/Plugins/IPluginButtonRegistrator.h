#pragma once

#include <VarnelUI/VarnelUIExport.h>

class QString;

namespace Zantro::Varnel {

// Where the plug-ins controller hands the tools of the loaded plug-ins: the tool selector bar.
class VARNELUI_EXPORT IPluginButtonRegistrator
{
public:
    IPluginButtonRegistrator() = default;
    IPluginButtonRegistrator(const IPluginButtonRegistrator&) = default;
    IPluginButtonRegistrator& operator=(const IPluginButtonRegistrator&) = default;

    // name: the panel name, such as "crop"; placement: where in the bar the button belongs.
    virtual void RegisterButton(const QString& name, int toolId, int placement) = 0;
    // The button selected first: an explicit choice that automatic defaults do not replace.
    virtual void SetDefaultButton(int toolId) = 0;
    virtual ~IPluginButtonRegistrator();
};

} // namespace Zantro::Varnel
