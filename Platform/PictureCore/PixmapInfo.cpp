/*
 * Stores the scale and rendering style of a pixmap shape as flat serializer fields and reads them
 * back. Byte arrays such as colours travel as one packed integer. Deserialize fills missing fields
 * with defaults but leaves most ranges unchecked; Normalize limits the measures and shadow
 * directions.
 */
#include "PixmapInfo.h"

#include "Internal/RecordFields.h"

namespace Zantro::PictureCore {

using Internal::ClampFinite;

namespace {

// Puts byte i at bits 8 * i, so {1, 2, 3, 4} is stored as 67305985. N must not exceed 8. The
// 64-bit type keeps a four-byte value positive even when its last byte is 128 or more.
template <std::size_t N>
void SetBytes(const boost::intrusive_ptr<PictureUtil::ISerializer>& node, const std::string& key,
              const std::array<std::uint8_t, N>& bytes)
{
    std::int64_t packed = 0;
    for (std::size_t i = 0; i < N; ++i)
        packed |= std::int64_t(bytes[i]) << (8 * i);
    node->Set(key, packed);
}

// Must mirror the byte order of SetBytes. The fallback is packed the same way, so a missing key
// unpacks to exactly the fallback bytes; bits above the N bytes are ignored.
template <std::size_t N>
std::array<std::uint8_t, N> GetBytes(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node,
                                     const std::string& key, const std::array<std::uint8_t, N>& fallback)
{
    std::int64_t packedFallback = 0;
    for (std::size_t i = 0; i < N; ++i)
        packedFallback |= std::int64_t(fallback[i]) << (8 * i);
    const std::int64_t packed = node->Get<std::int64_t>(key, packedFallback);
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = std::uint8_t(packed >> (8 * i));
    return bytes;
}

} // namespace

const char* PixmapInfo::CLASS_ID = "PixmapInfo";

PixmapInfo::PixmapInfo(int toolId) : ShapeInfoKind(toolId) {}

void PixmapInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    Internal::NormalizeScale(scale.x, scale.y);
    rendering.outlineThickness = ClampFinite(rendering.outlineThickness, 0.0, 1000.0, 0.0);
    rendering.rounding = ClampFinite(rendering.rounding, 0.0, 1000.0, 0.0);
    rendering.shadowBlur = ClampFinite(rendering.shadowBlur, 0.0, 1000.0, 0.0);
    // A direction outside the enum's range means no shadow offset on that axis; it is not moved to
    // the nearest valid value, which would pick a direction nobody stored.
    auto direction = [](int value) {
        return value >= PixmapInfoDetails::RenderingType::SHADOW_NONE &&
                       value <= PixmapInfoDetails::RenderingType::SHADOW_BACKWARD
                   ? value
                   : int(PixmapInfoDetails::RenderingType::SHADOW_NONE);
    };
    rendering.shadowDirectionX = direction(rendering.shadowDirectionX);
    rendering.shadowDirectionY = direction(rendering.shadowDirectionY);
}

void PixmapInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("scaleX", scale.x);
    node->Set("scaleY", scale.y);
    SetBytes(node, "outlineColor", rendering.outlineColor);
    node->Set("outlineThickness", rendering.outlineThickness);
    node->Set("rectangular", rendering.rectangular);
    node->Set("rounding", rendering.rounding);
    node->Set("shadowEnabled", rendering.shadowEnabled);
    SetBytes(node, "shadowColor", rendering.shadowColor);
    node->Set("shadowBlur", rendering.shadowBlur);
    node->Set("shadowDirectionX", rendering.shadowDirectionX);
    node->Set("shadowDirectionY", rendering.shadowDirectionY);
    // Written as a plain number; Deserialize reads it back through a wider type.
    node->Set("opacity", int(rendering.opacity));
}

void PixmapInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    // A default-constructed style supplies the fallbacks, so a record lacking a field gets the
    // same value as a new shape.
    const PixmapInfoDetails::RenderingType defaults;
    scale.x = node->Get("scaleX", 1.0);
    scale.y = node->Get("scaleY", 1.0);
    rendering.outlineColor = GetBytes(node, "outlineColor", defaults.outlineColor);
    rendering.outlineThickness = node->Get("outlineThickness", defaults.outlineThickness);
    rendering.rectangular = node->Get("rectangular", defaults.rectangular);
    rendering.rounding = node->Get("rounding", defaults.rounding);
    rendering.shadowEnabled = node->Get("shadowEnabled", defaults.shadowEnabled);
    rendering.shadowColor = GetBytes(node, "shadowColor", defaults.shadowColor);
    rendering.shadowBlur = node->Get("shadowBlur", defaults.shadowBlur);
    rendering.shadowDirectionX = node->Get("shadowDirectionX", defaults.shadowDirectionX);
    rendering.shadowDirectionY = node->Get("shadowDirectionY", defaults.shadowDirectionY);
    // Clamped before narrowing: 300 becomes 255, where a bare cast to a byte would wrap to 44.
    rendering.opacity = std::uint8_t(std::clamp<std::int64_t>(node->Get<std::int64_t>("opacity", 255), 0, 255));
}

} // namespace Zantro::PictureCore
