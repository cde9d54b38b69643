#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Darkens the photo towards its corners: untouched within the inner radius, fully the vignette colour at the outer one.
class PARAMSTORE_EXPORT SettingsEffectVignetteFilter : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectVignetteFilter();
    SettingsEffectVignetteFilter(const SettingsEffectVignetteFilter&) = default;
    SettingsEffectVignetteFilter& operator=(const SettingsEffectVignetteFilter&) = default;
    ~SettingsEffectVignetteFilter() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // Inner radius, in percent of half the diagonal.
    double GetRInternal() const { return rInternal_; }
    void SetRInternal(double value) { rInternal_ = value; }
    // Outer radius, in percent of half the diagonal.
    double GetRExternal() const { return rExternal_; }
    void SetRExternal(double value) { rExternal_ = value; }
    // The colour of the corners.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }

    bool operator==(const SettingsEffectVignetteFilter& other) const;
    bool operator!=(const SettingsEffectVignetteFilter& other) const { return !(*this == other); }

private:
    double rInternal_;
    double rExternal_;
    Color color_;
};

} // namespace Zantro::Proc
