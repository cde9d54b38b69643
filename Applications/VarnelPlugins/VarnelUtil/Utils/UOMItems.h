#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ResizeSettings.h>

#include <QString>

#include <map>

namespace Zantro::Varnel {

// The size units the resize tool offers, with the texts its style sheets and tabs are built from.
class VARNELUTIL_EXPORT UOMItems
{
public:
    struct UOMInfo
    {
        // Identifier of the unit in style-sheet and resource names.
        QString name;
        // Source text of the unit's title, translated in the context "UOM_Title".
        QString title;
        // Pixels per inch that go with the unit; -1 where none applies.
        double resolution = 0.0;
    };

    using SizeUOM = PictureCore::ResizeSettings::SizeUOM;

    // Every unit, in the order the tool lists them.
    static const std::map<SizeUOM, UOMInfo> s_items;

    // The unit's row; two empty texts and 0 for a unit that is not listed.
    static UOMInfo GetInfo(SizeUOM unit);

    UOMItems() = default;
    UOMItems(const UOMItems&) = default;
    UOMItems& operator=(const UOMItems&) = default;
    virtual ~UOMItems();
};

} // namespace Zantro::Varnel
