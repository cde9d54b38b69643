#include <VarnelUtil/UI/Widgets/TooltipInfo.h>

namespace Zantro::Varnel {

TooltipInfo::TooltipInfo() = default;

TooltipInfo::TooltipInfo(const TooltipInfo& other) = default;

// Only the name is taken over; the other fields are copied.
TooltipInfo::TooltipInfo(TooltipInfo&& other) noexcept
    : name(std::move(other.name)), context(other.context), title(other.title), text(other.text), offsetX(other.offsetX),
      offsetY(other.offsetY), toolName(other.toolName), statisticName(other.statisticName), addToMenu(other.addToMenu)
{}

TooltipInfo::~TooltipInfo() = default;

} // namespace Zantro::Varnel
