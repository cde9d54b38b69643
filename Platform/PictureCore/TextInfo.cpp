/*
 * Compares, bounds and stores the look of a text block. A stored record is read key by key into a
 * RenderingType, with a default for what is absent, and Normalize then brings the fields into
 * range. TextInfo puts this behind the base shape: in each step the base's part runs first, then
 * the rendering's, which has a child node of its own. The key strings used for writing and reading
 * have to match, or a field comes back as its default.
 */
#include "TextInfo.h"

#include "Internal/RecordFields.h"

#include <tuple>

namespace Zantro::PictureCore {

using Internal::ClampFinite;
using Internal::GetColor;

namespace TextInfoDetails {

bool RenderingType::IsEqualSize(const RenderingType& other) const
{
    // std::tie gathers references, so no string is copied. The comparison is exact, even for
    // doubles. Two blocks that differ just in colour or font size count as equal here, so a caller
    // that cares about the font size must compare it itself.
    auto layout = [](const RenderingType& r) {
        return std::tie(r.shearX, r.shearY, r.perspectiveX, r.perspectiveY, r.outlineThickness, r.borderThickness,
                        r.text, r.alignment, r.fontFamily, r.style, r.directionAngle, r.wave, r.waveStrength);
    };
    return layout(*this) == layout(other);
}

void RenderingType::Normalize()
{
    constexpr double shear = 10.0;
    shearX = ClampFinite(shearX, -shear, shear, 0.0);
    shearY = ClampFinite(shearY, -shear, shear, 0.0);
    // Kept short of 90 degrees, where the text would be seen edge on and shrink to a line.
    perspectiveX = ClampFinite(perspectiveX, -89.0, 89.0, 0.0);
    perspectiveY = ClampFinite(perspectiveY, -89.0, 89.0, 0.0);
    outlineThickness = ClampFinite(outlineThickness, 0.0, 1000.0, 0.0);
    borderThickness = ClampFinite(borderThickness, 0.0, 1000.0, 0.0);
    if (alignment < ALIGN_LEFT || alignment > ALIGN_RIGHT)
        alignment = ALIGN_CENTER;
    fontSize = std::clamp(fontSize, FONT_SIZE_MIN, FONT_SIZE_MAX);
    // Drops unknown bits and keeps the known ones: 13 (8 + 4 + 1) becomes 5, bold and underlined.
    style &= STYLE_BOLD | STYLE_ITALIC | STYLE_UNDERLINE;
    // fmod keeps the sign, so -450 gives -90 and 725 gives 5. The bounding comes first because
    // fmod of an infinity is NaN.
    directionAngle = std::fmod(ClampFinite(directionAngle, -1.0e6, 1.0e6, 0.0), 360.0);
    // The values have gaps (0, 1, 3, 6), so a range check would let 2, 4 and 5 through.
    if (wave != WAVE_NONE && wave != WAVE_ARC && wave != WAVE_WAVE && wave != WAVE_FISH_EYE)
        wave = WAVE_NONE;
    waveStrength = ClampFinite(waveStrength, -1.0, 1.0, 0.0);
    // Not measured: the text tool measures it again before showing it.
    naturalWidth = ClampFinite(naturalWidth, 0.0, 1.0e6, 0.0);
    naturalHeight = ClampFinite(naturalHeight, 0.0, 1.0e6, 0.0);
}

void RenderingType::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    // Widened because an opaque colour exceeds a signed 32-bit int: 0xFF000000 is stored as
    // 4278190080, not as a negative number.
    node->Set("textColor", std::int64_t(textColor));
    node->Set("outlineColor", std::int64_t(outlineColor));
    node->Set("shearX", shearX);
    node->Set("shearY", shearY);
    node->Set("perspectiveX", perspectiveX);
    node->Set("perspectiveY", perspectiveY);
    node->Set("outlineThickness", outlineThickness);
    node->Set("borderColor", std::int64_t(borderColor));
    node->Set("borderThickness", borderThickness);
    node->Set("backgroundColor", std::int64_t(backgroundColor));
    node->Set("text", text);
    node->Set("alignment", alignment);
    node->Set("fontFamily", fontFamily);
    node->Set("fontSize", fontSize);
    node->Set("style", style);
    node->Set("directionAngle", directionAngle);
    node->Set("wave", wave);
    node->Set("waveStrength", waveStrength);
    node->Set("naturalWidth", naturalWidth);
    node->Set("naturalHeight", naturalHeight);
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    // Fallbacks taken from a fresh object follow the header's initialisers; the literal ones below
    // must be kept equal to them by hand.
    const RenderingType defaults;
    textColor = GetColor(node, "textColor", defaults.textColor);
    outlineColor = GetColor(node, "outlineColor", defaults.outlineColor);
    shearX = node->Get("shearX", 0.0);
    shearY = node->Get("shearY", 0.0);
    perspectiveX = node->Get("perspectiveX", 0.0);
    perspectiveY = node->Get("perspectiveY", 0.0);
    outlineThickness = node->Get("outlineThickness", 0.0);
    borderColor = GetColor(node, "borderColor", defaults.borderColor);
    borderThickness = node->Get("borderThickness", 0.0);
    backgroundColor = GetColor(node, "backgroundColor", defaults.backgroundColor);
    text = node->Get("text", "");
    alignment = node->Get("alignment", defaults.alignment);
    fontFamily = node->Get("fontFamily", "");
    // Read wide: a huge number must clamp, not wrap.
    fontSize = int(
        std::clamp<std::int64_t>(node->Get<std::int64_t>("fontSize", defaults.fontSize), FONT_SIZE_MIN, FONT_SIZE_MAX));
    style = node->Get("style", 0);
    directionAngle = node->Get("directionAngle", 0.0);
    wave = node->Get("wave", int(WAVE_NONE));
    waveStrength = node->Get("waveStrength", 0.0);
    naturalWidth = node->Get("naturalWidth", 0.0);
    naturalHeight = node->Get("naturalHeight", 0.0);
}

} // namespace TextInfoDetails

const char* TextInfo::CLASS_ID = "TextInfo";

TextInfo::TextInfo(int toolId) : ShapeInfoKind(toolId) {}

void TextInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    rendering.Normalize();
}

void TextInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    rendering.Serialize(node->CreateChild("rendering"));
}

void TextInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    // Without this reset, an object that is read into twice would keep its earlier look when the
    // node has no rendering child.
    rendering = {};
    if (const auto child = node->GetChild("rendering"))
        rendering.Deserialize(child);
}

} // namespace Zantro::PictureCore
