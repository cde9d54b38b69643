#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <array>
#include <cstdint>

namespace Zantro::PictureCore {

namespace PixmapInfoDetails {

// How a pasted image looks.
struct RenderingType
{
    enum ShadowDirection : int
    {
        SHADOW_NONE = 0,
        // Right or down.
        SHADOW_FORWARD = 1,
        // Left or up.
        SHADOW_BACKWARD = 2,
    };

    // Red, green, blue, alpha.
    std::array<std::uint8_t, 4> outlineColor{0, 0, 0, 255};
    // Within 1e-5 of zero: no outline.
    double outlineThickness = 0.0;
    // The image has no transparency mask.
    bool rectangular = true;
    // Within 1e-5 of zero: square corners.
    double rounding = 0.0;
    bool shadowEnabled = false;
    std::array<std::uint8_t, 3> shadowColor{0, 0, 0};
    double shadowBlur = 0.0;
    int shadowDirectionX = SHADOW_NONE;
    int shadowDirectionY = SHADOW_NONE;
    std::uint8_t opacity = 255;
};

} // namespace PixmapInfoDetails

// A pasted image; its pixels are the shape's frame.
class PICTURECORE_EXPORT PixmapInfo : public ShapeInfoKind<PixmapInfo, SHAPE_TYPE_PIXMAP>
{
public:
    static const char* CLASS_ID;

    explicit PixmapInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    ScaleType scale;
    PixmapInfoDetails::RenderingType rendering;
};

} // namespace Zantro::PictureCore
