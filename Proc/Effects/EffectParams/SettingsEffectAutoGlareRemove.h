/*
 * Wraps a face as the settings of glare removal. Equality and emptiness are both delegated to
 * Face, so a change to its rules changes these settings too.
 */
#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of glare removal from the skin of a face.
class EFFECTPARAMS_EXPORT SettingsEffectAutoGlareRemove : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectAutoGlareRemove() = default;
    explicit SettingsEffectAutoGlareRemove(const Face& face) : face_(face) {}

    // Refers to the member itself: a later SetFace shows through the reference, which must not
    // outlive this object.
    const Face& GetFace() const { return face_; }
    void SetFace(const Face& face) { face_ = face; }

    bool operator==(const SettingsEffectAutoGlareRemove& other) const { return face_ == other.face_; }
    bool operator!=(const SettingsEffectAutoGlareRemove& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // An empty face.
    bool IsEmpty() const override;

private:
    Face face_;
};

} // namespace Zantro::Proc
