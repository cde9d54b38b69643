/*
 * Carries two colours that start as opaque black and opaque white. Setters replace them
 * independently, and equality looks at both.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of split toning: the shadow and the highlight colour.
class EFFECTPARAMS_EXPORT SettingsEffectSplitToning : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    const Color& GetColorFirst() const { return colorFirst_; }
    void SetColorFirst(const Color& color) { colorFirst_ = color; }
    const Color& GetColorSecond() const { return colorSecond_; }
    void SetColorSecond(const Color& color) { colorSecond_ = color; }

    bool operator==(const SettingsEffectSplitToning& other) const
    {
        // The colours are compared by position, so the same pair in swapped order is unequal.
        return colorFirst_ == other.colorFirst_ && colorSecond_ == other.colorSecond_;
    }
    bool operator!=(const SettingsEffectSplitToning& other) const { return !(*this == other); }

    // Returns a reference to the static CLASS_ID, which is the same for all objects of this class.
    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;

private:
    // Parameters of a default object, which has no constructor of its own to set them.
    Color colorFirst_{0, 0, 0, 255};
    Color colorSecond_{255, 255, 255, 255};
};

} // namespace Zantro::Proc
