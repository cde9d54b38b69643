#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace Zantro::Varnel {

// One panel (tool tab) that a plug-in offers.
struct VARNELPLUGINSINT_EXPORT PhotoPluginItem
{
    // The engine tool the panel belongs to, a PictureCore::IToolsId::Value.
    std::int32_t toolId = 0;
    // The tool's name, such as "adjust" or "effects".
    QString name;
    // Builds a new panel widget without a parent on every call; the host adopts it.
    std::function<QWidget*()> widgetFactory;
};

} // namespace Zantro::Varnel
