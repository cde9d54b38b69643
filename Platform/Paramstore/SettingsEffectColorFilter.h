#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// A coloured glass laid over the photo: each colour is multiplied by the glass colour, by the density.
class PARAMSTORE_EXPORT SettingsEffectColorFilter : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectColorFilter();
    SettingsEffectColorFilter(const SettingsEffectColorFilter&) = default;
    SettingsEffectColorFilter& operator=(const SettingsEffectColorFilter&) = default;
    ~SettingsEffectColorFilter() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // The glass colour.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    // How much of the glass shows, 0 to 100.
    int GetDensity() const { return density_; }
    void SetDensity(int value) { density_ = value; }

    bool operator==(const SettingsEffectColorFilter& other) const;
    bool operator!=(const SettingsEffectColorFilter& other) const { return !(*this == other); }

private:
    Color color_;
    int density_;
};

} // namespace Zantro::Proc
