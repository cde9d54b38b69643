#include "UOMItems.h"

namespace Zantro::Varnel {

using Settings = PictureCore::ResizeSettings;

// The resize panel shows each name translated in the context "UOM".
const std::map<UOMItems::SizeUOM, UOMItems::UOMInfo> UOMItems::s_items{
    {Settings::UOM_PIXELS, {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "pixels")), QStringLiteral("pixels"), -1.0}},
    {Settings::UOM_PERCENTS, {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "percents")), QStringLiteral("percents"), -1.0}},
    {Settings::UOM_CENTIMETERS, {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "cm")), QStringLiteral("cm"), 300.0}},
    {Settings::UOM_INCHES, {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "inches")), QStringLiteral("inches"), 300.0}},
};

UOMItems::~UOMItems() = default;

UOMItems::UOMInfo UOMItems::GetInfo(SizeUOM unit)
{
    const auto it = s_items.find(unit);
    return it == s_items.end() ? UOMInfo{} : it->second;
}

} // namespace Zantro::Varnel
