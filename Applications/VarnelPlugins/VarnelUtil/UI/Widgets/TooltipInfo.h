#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

#include <string>

namespace Zantro::Varnel {

// How a tool panel describes the info tip of a titled block. The three texts are static strings,
// untranslated and not owned; the owner sets every field before handing the record over.
struct VARNELUTIL_EXPORT TooltipInfo
{
    TooltipInfo();
    TooltipInfo(const TooltipInfo& other);
    TooltipInfo(TooltipInfo&& other) noexcept;
    ~TooltipInfo();

    QString name;
    const char* context = nullptr;
    const char* title = nullptr;
    const char* text = nullptr;
    int offsetX = 0;
    int offsetY = 0;
    std::string toolName;
    std::string statisticName;
    bool addToMenu = false;
};

} // namespace Zantro::Varnel
