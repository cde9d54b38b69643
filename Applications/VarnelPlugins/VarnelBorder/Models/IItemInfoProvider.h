#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <QMetaType>

namespace Zantro::PictureCore {
class BorderInfo;
}

namespace Zantro::Varnel::VarnelBorder {

// The border description of a list entry, and the one its thumbnail is drawn from.
class VARNELBORDER_EXPORT IItemInfoProvider
{
public:
    using Ptr = IItemInfoProvider*;

    virtual ~IItemInfoProvider();
    virtual PictureCore::BorderInfo& GetInfo() = 0;
    virtual const PictureCore::BorderInfo& GetInfo() const = 0;
    virtual const PictureCore::BorderInfo& GetPreviewInfo() const = 0;
};

} // namespace Zantro::Varnel::VarnelBorder

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelBorder::IItemInfoProvider::Ptr)
