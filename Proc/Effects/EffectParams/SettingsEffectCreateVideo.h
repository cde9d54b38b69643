#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of a new frame of one colour, sizes in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectCreateVideo : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectCreateVideo() = default;
    SettingsEffectCreateVideo(int width, int height, const Color& color) : width_(width), height_(height), color_(color)
    {}

    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    int GetHeight() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    // A colour whose alpha is not 255 makes a frame with an alpha channel.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    bool operator==(const SettingsEffectCreateVideo& other) const
    {
        return width_ == other.width_ && height_ == other.height_ && color_ == other.color_;
    }
    bool operator!=(const SettingsEffectCreateVideo& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Width and height both 0.
    bool IsEmpty() const override;

private:
    int width_ = 0;
    int height_ = 0;
    Color color_{0, 0, 0, 255};
};

} // namespace Zantro::Proc
