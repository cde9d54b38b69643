#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

namespace Zantro::Varnel {

// Names of the Qt dynamic properties the framework sets on its widgets, menus and items.
class VARNELPLUGINSINT_EXPORT PropertyConstants
{
public:
    static const char* const NAME;
    static const char* const UI_INTERACTION;
    // The click position relative to the image, set on the canvas context menu while it runs.
    static const char* const MENU_POSITION;
    static const char* const FILL_COLOR;
    static const char* const MODE;
    static const char* const TOOLTIP;
    static const char* const STATE;
    static const char* const HOVERED;
    // Set to true on the scene's canvas item.
    static const char* const MAIN_CANVAS;
    static const char* const ORDER;
    static const char* const TYPE;
    // The int by which the main program orders the dynamic actions of its help menu.
    static const char* const DYNAMIC_MENU_ACTION_PRIORITY;
};

} // namespace Zantro::Varnel
