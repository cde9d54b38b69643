/*
 * Pairs a face outline with the strength of the thinning. The strength starts at 0 and has no
 * constructor argument, so settings built from an outline stay empty until SetStrength() is
 * called. Emptiness depends on the strength, comparison on both fields.
 */
#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of face thinning along the face outline.
class EFFECTPARAMS_EXPORT SettingsEffectFaceThinning : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectFaceThinning(const Face::Outline& outline = Face::Outline()) : outline_(outline) {}

    const Face::Outline& GetFaceOutline() const { return outline_; }
    // Sets the same field that GetFaceOutline() returns, despite the different wording of the two
    // names.
    void SetFaceContour(const Face::Outline& outline) { outline_ = outline; }
    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }

    bool operator==(const SettingsEffectFaceThinning& other) const;
    bool operator!=(const SettingsEffectFaceThinning& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength within the tolerance of 0.
    bool IsEmpty() const override;

private:
    Face::Outline outline_;
    double strength_ = 0.0;
};

} // namespace Zantro::Proc
