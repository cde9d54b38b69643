#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <cstdint>
#include <string>

namespace Zantro::PictureCore {

// A border around the image. The visible flag is its enabled flag: a record with it clear
// stands for no border. Rendering enlarges the image by the border.
class PICTURECORE_EXPORT BorderInfo : public ShapeInfoKind<BorderInfo, SHAPE_TYPE_BORDER>
{
public:
    static const char* CLASS_ID;
    static constexpr int RENDERING_TYPE_MAX = 8;

    explicit BorderInfo(int toolId = -1);

    // The painter style of a catalogue's "BorderShape" text, -1 for a text it does not name:
    // "Border2D" is the letterbox (0, bars across the top and bottom), "BorderDouble" 1,
    // "BorderSimple" the even frame (2), "Corner" 3, "Polaroid" 4, "PostageStamp" 5, "Rect" 6,
    // "RectDouble" 7 and "RectDoubleCrossed" 8.
    static int RenderingTypeOf(const std::string& borderShape);

    std::string GetClassId() const override { return CLASS_ID; }
    bool IsEnabled() const { return IsVisible(); }
    void SetEnabled(bool value) { SetVisible(value); }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    // Reads its own keys, or the catalogue's ("BorderShape", "PresetID", "Width", "WidthExtra",
    // "Radius", "Color", "OutlineColor") where those are missing.
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    // The catalogue name.
    std::string name;
    // The painter style, 0 to RENDERING_TYPE_MAX.
    int renderingType = 0;
    // Measured against the image's shorter side.
    double radius = 0.0;
    double width = 0.0;
    double widthExtra = 0.0;
    // Red in the lowest byte, opacity in the highest.
    std::uint32_t color = 0xFFFFFFFF;
    std::uint32_t colorOutline = 0xFF000000;
};

} // namespace Zantro::PictureCore

Q_DECLARE_METATYPE(Zantro::PictureCore::BorderInfo)
