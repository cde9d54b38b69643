/*
 * Carries a crop rectangle as a top-left corner and a size, which the constructor and setters
 * store without checking them against each other or a frame. A default object is empty until both
 * width and height are set.
 */
#pragma once

#include <Paramstore/SettingsBase.h>

#include <cstdint>

namespace Zantro::Proc {

// Cuts the frame to a rectangle of it.
class PARAMSTORE_EXPORT SettingsEffectCrop : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Being explicit, it keeps a lone integer from turning into a crop by itself.
    explicit SettingsEffectCrop(std::uint32_t x = 0, std::uint32_t y = 0, std::uint32_t width = 0,
                                std::uint32_t height = 0);
    SettingsEffectCrop(const SettingsEffectCrop&) = default;
    SettingsEffectCrop& operator=(const SettingsEffectCrop&) = default;
    ~SettingsEffectCrop() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No area.
    bool IsEmpty() const override;

    // Left column of the rectangle.
    std::uint32_t GetX() const { return x_; }
    void SetX(std::uint32_t x) { x_ = x; }
    // Top row.
    std::uint32_t GetY() const { return y_; }
    void SetY(std::uint32_t y) { y_ = y; }
    // In pixels.
    std::uint32_t GetWidth() const { return width_; }
    void SetWidth(std::uint32_t width) { width_ = width; }
    std::uint32_t GetHeight() const { return height_; }
    void SetHeight(std::uint32_t height) { height_ = height; }

    bool operator==(const SettingsEffectCrop& other) const;
    bool operator!=(const SettingsEffectCrop& other) const { return !(*this == other); }

private:
    // Unsigned, so a corner left of or above the frame cannot be expressed; -1 would be stored as
    // 4294967295.
    std::uint32_t x_;
    std::uint32_t y_;
    std::uint32_t width_;
    std::uint32_t height_;
};

} // namespace Zantro::Proc
