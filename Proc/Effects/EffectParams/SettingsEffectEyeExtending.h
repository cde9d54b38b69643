/*
 * Pairs the contours of the eyes with the strength of the widening. The contours can come through
 * the constructor, but the strength only through its setter, so an object built from eyes alone
 * has strength 0. Both fields take part in the comparison, while emptiness depends on the eyes.
 */
#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of eye widening.
class EFFECTPARAMS_EXPORT SettingsEffectEyeExtending : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Serves as the default constructor too; explicit prevents a silent conversion from Face::Eyes
    // to settings.
    explicit SettingsEffectEyeExtending(const Face::Eyes& eyes = Face::Eyes()) : eyes_(eyes) {}

    const Face::Eyes& GetEyes() const { return eyes_; }
    void SetEyes(const Face::Eyes& eyes) { eyes_ = eyes; }
    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }

    bool operator==(const SettingsEffectEyeExtending& other) const;
    bool operator!=(const SettingsEffectEyeExtending& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Either eye contour missing, whatever the strength.
    bool IsEmpty() const override;

private:
    Face::Eyes eyes_;
    double strength_ = 0.0;
};

} // namespace Zantro::Proc
