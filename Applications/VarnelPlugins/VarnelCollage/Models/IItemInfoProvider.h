#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QMetaType>

namespace Zantro::PictureCore {
class CollageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

// The collage description of a layout, and the one its preview is drawn from.
class VARNELCOLLAGE_EXPORT IItemInfoProvider
{
public:
    using Ptr = IItemInfoProvider*;

    virtual ~IItemInfoProvider();
    virtual PictureCore::CollageInfo& GetInfo() = 0;
    virtual const PictureCore::CollageInfo& GetInfo() const = 0;
    virtual const PictureCore::CollageInfo& GetPreviewInfo() const = 0;
};

} // namespace Zantro::Varnel::VarnelCollage

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelCollage::IItemInfoProvider::Ptr)
