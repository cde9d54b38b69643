#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QString>

namespace Zantro::Varnel {

// Connector ids that the workspace window library adds to the framework's; each value is its name.
struct VARNELUI_EXPORT IObjectsConnectorID
{
    static const QString CHANGE_TAB_PANEL_DEFAULT;
    static const QString SHARE_FILE;
    static const QString START_ACTIVATE_TOOL_WIDGET;
};

} // namespace Zantro::Varnel
