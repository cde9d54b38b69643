#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <cstdint>
#include <string>

namespace Zantro::PictureCore {

namespace TextInfoDetails {

// How a text block looks. Colours are 32-bit: red in the lowest byte, opacity in the highest.
struct PICTURECORE_EXPORT RenderingType
{
    enum Alignment : int
    {
        ALIGN_LEFT = 0,
        ALIGN_CENTER = 1,
        ALIGN_RIGHT = 2,
    };
    enum Style : int
    {
        STYLE_BOLD = 1,
        STYLE_ITALIC = 2,
        STYLE_UNDERLINE = 4,
    };
    enum Wave : int
    {
        WAVE_NONE = 0,
        WAVE_ARC = 1,
        WAVE_WAVE = 3,
        WAVE_FISH_EYE = 6,
    };
    static constexpr int FONT_SIZE_MIN = 1;
    static constexpr int FONT_SIZE_MAX = 2000;

    std::uint32_t textColor = 0xFF000000;
    std::uint32_t outlineColor = 0xFFFFFFFF;
    double shearX = 0.0;
    double shearY = 0.0;
    // Degrees about the Y and the X axis.
    double perspectiveX = 0.0;
    double perspectiveY = 0.0;
    double outlineThickness = 0.0;
    std::uint32_t borderColor = 0;
    double borderThickness = 0.0;
    std::uint32_t backgroundColor = 0;
    // UTF-8, one line per line break.
    std::string text;
    int alignment = ALIGN_CENTER;
    std::string fontFamily;
    int fontSize = 48;
    int style = 0;
    double directionAngle = 0.0;
    int wave = WAVE_NONE;
    // -1 to 1.
    double waveStrength = 0.0;
    // Item units; within 1e-5 of zero while the text is not measured yet.
    double naturalWidth = 0.0;
    double naturalHeight = 0.0;

    // False when a field that changes the laid-out size, other than the font size, differs.
    bool IsEqualSize(const RenderingType& other) const;
    void Normalize();
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node);
};

} // namespace TextInfoDetails

// One text block.
class PICTURECORE_EXPORT TextInfo : public ShapeInfoKind<TextInfo, SHAPE_TYPE_TEXT>
{
public:
    static const char* CLASS_ID;

    explicit TextInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    TextInfoDetails::RenderingType rendering;
};

} // namespace Zantro::PictureCore
