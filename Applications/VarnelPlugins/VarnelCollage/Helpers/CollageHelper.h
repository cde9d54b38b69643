#pragma once

#include <VarnelCollage/Helpers/ICollageHelper.h>

#include <memory>

namespace Zantro::Varnel::VarnelCollage {

// Lays out the cells of a collage description: a border and gaps of one pixel spacing, cells
// spanning the grid positions of their first and last index, corners rounded by the rounding.
class VARNELCOLLAGE_EXPORT CollageHelper : public ICollageHelper
{
public:
    CollageHelper();
    explicit CollageHelper(const PictureCore::CollageInfo& info);
    ~CollageHelper() override;

    PictureCore::CollageInfo* GetInfo() override;
    const PictureCore::CollageInfo* GetInfo() const override;
    PictureCore::CollageInfo* GetCollageInfo() override;
    const PictureCore::CollageInfo* GetCollageInfo() const override;
    QRectF GetRect() const override;
    const std::vector<QPainterPath>& GetCellPaths() override;

    // Takes a copy of info; the layout is rebuilt only when the grid or the spacing changed, the
    // outlines only when the rounding changed. Spacing and rounding are clamped to 0..1. A grid
    // that is not well formed (CollageGridInfo::IsWellFormed) is refused with
    // std::invalid_argument and the held description stays.
    void SetCollageInfo(const PictureCore::CollageInfo& info);

    double GetSpacing() const;
    const std::vector<QRectF>& GetCellRects() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
