#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QPainterPath>
#include <QRectF>

#include <vector>

namespace Zantro::PictureCore {
class CollageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

// The geometry of one collage description: its frame, and one rectangle and rounded outline per
// cell, in pixels of the collage frame.
class VARNELCOLLAGE_EXPORT ICollageHelper
{
public:
    virtual ~ICollageHelper();
    // The held description; null before the first one is set.
    virtual PictureCore::CollageInfo* GetInfo() = 0;
    virtual const PictureCore::CollageInfo* GetInfo() const = 0;
    virtual PictureCore::CollageInfo* GetCollageInfo() = 0;
    virtual const PictureCore::CollageInfo* GetCollageInfo() const = 0;
    virtual QRectF GetRect() const = 0;
    virtual const std::vector<QPainterPath>& GetCellPaths() = 0;
};

} // namespace Zantro::Varnel::VarnelCollage
