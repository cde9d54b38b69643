/*
 * Keeps one constant table from size unit to texts and resolution, and looks rows up in it.
 * QT_TRANSLATE_NOOP only marks a text for translation, so the table holds the source texts.
 */
#include "UOMItems.h"

namespace Zantro::Varnel {

using Settings = PictureCore::ResizeSettings;

// The resize panel shows each name translated in the context "UOM", each title in "UOM_Title".
const std::map<UOMItems::SizeUOM, UOMItems::UOMInfo> UOMItems::s_items{
    {Settings::UOM_PIXELS,
     {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "pixels")), QStringLiteral(QT_TRANSLATE_NOOP("UOM_Title", "pixels")),
      -1.0}},
    {Settings::UOM_PERCENTS,
     {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "percents")), QStringLiteral(QT_TRANSLATE_NOOP("UOM_Title", "percents")),
      -1.0}},
    {Settings::UOM_CENTIMETERS,
     {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "cm")), QStringLiteral(QT_TRANSLATE_NOOP("UOM_Title", "cm")), 300.0}},
    {Settings::UOM_INCHES,
     {QStringLiteral(QT_TRANSLATE_NOOP("UOM", "inches")), QStringLiteral(QT_TRANSLATE_NOOP("UOM_Title", "inches")),
      300.0}},
};

UOMItems::~UOMItems() = default;

UOMItems::UOMInfo UOMItems::GetInfo(SizeUOM unit)
{
    // The resolution 0 of an unlisted unit differs from the -1 of pixels and percents, so a caller
    // can tell the two cases apart.
    const auto it = s_items.find(unit);
    return it == s_items.end() ? UOMInfo{} : it->second;
}

} // namespace Zantro::Varnel
