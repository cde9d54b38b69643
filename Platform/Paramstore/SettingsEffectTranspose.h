/*
 * Declares a quarter-turn setting that, besides the usual cloning and comparing, can absorb a
 * later one of its class. Merge and the two step methods change the object in place and wrap the
 * result, while SetAngle overwrites it.
 */
#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Turns a frame by quarter turns.
class PARAMSTORE_EXPORT SettingsEffectTranspose : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Clockwise quarter turns.
    enum Rotation : int
    {
        // The values are the numbers of turns, and the modulo arithmetic relies on them staying 0
        // to 3 in this order.
        ROTATION_0 = 0,
        ROTATION_90 = 1,
        ROTATION_180 = 2,
        ROTATION_270 = 3,
    };

    explicit SettingsEffectTranspose(Rotation rotation = ROTATION_0);
    SettingsEffectTranspose(const SettingsEffectTranspose&) = default;
    SettingsEffectTranspose& operator=(const SettingsEffectTranspose&) = default;
    ~SettingsEffectTranspose() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No turn.
    bool IsEmpty() const override;
    bool IsMergeable() const override { return true; }
    // Adds the later turn to this one; the argument is left unchanged.
    void Merge(const SettingsBase& later) override;

    Rotation GetRotation() const { return rotation_; }
    // Replaces the current turn instead of adding to it, and stores the value without wrapping.
    void SetAngle(Rotation rotation) { rotation_ = rotation; }
    // One more quarter turn clockwise, or counter-clockwise.
    void AddAngle90();
    void SubAngle90();

    bool operator==(const SettingsEffectTranspose& other) const { return rotation_ == other.rotation_; }
    bool operator!=(const SettingsEffectTranspose& other) const { return !(*this == other); }

private:
    Rotation rotation_;
};

} // namespace Zantro::Proc
