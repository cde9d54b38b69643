/*
 * Holds a palette, an alpha and a position for blending. The palette comes in through a
 * constructor or SetPalette, the other values only through their setters. Equality covers all four
 * fields, while emptiness looks at fewer.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Zantro::Proc {

// Settings of blending a palette over the picture.
class EFFECTPARAMS_EXPORT SettingsEffectBlendPalette : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    using ColorMap = std::map<std::uint8_t, Color>;

    // Starts with no entries, so IsEmpty is true until a palette is set.
    SettingsEffectBlendPalette() = default;
    explicit SettingsEffectBlendPalette(const ColorMap& palette) : palette_(palette) {}
    // Takes over the entries and leaves the argument empty.
    explicit SettingsEffectBlendPalette(ColorMap&& palette) : palette_(std::move(palette)) { palette.clear(); }

    // The reference is to the member itself, so a later SetPalette changes what it shows.
    const ColorMap& GetPalette() const { return palette_; }
    // Replaces the whole palette; old entries are not merged with the new ones.
    void SetPalette(const ColorMap& palette) { palette_ = palette; }
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int alpha) { alpha_ = alpha; }
    int GetPositionX() const { return positionX_; }
    void SetPositionX(int x) { positionX_ = x; }
    int GetPositionY() const { return positionY_; }
    void SetPositionY(int y) { positionY_ = y; }

    bool operator==(const SettingsEffectBlendPalette& other) const;
    bool operator!=(const SettingsEffectBlendPalette& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No palette entry; alpha and position do not count.
    bool IsEmpty() const override;

private:
    // The 8-bit key limits this to 256 entries, one colour per index.
    ColorMap palette_;
    int alpha_ = 255;
    int positionX_ = 0;
    int positionY_ = 0;
};

} // namespace Zantro::Proc
