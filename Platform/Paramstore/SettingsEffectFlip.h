/*
 * Describes a mirror operation by two independent flags and lets consecutive flips be combined.
 * Merge changes this object in place and takes the later one as const, and the result may be empty
 * when the two cancel out.
 */
#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Mirrors a frame: horizontally swaps left and right, vertically top and bottom.
class PARAMSTORE_EXPORT SettingsEffectFlip : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // A default object flips nothing and is empty.
    explicit SettingsEffectFlip(bool horizontal = false, bool vertical = false);
    SettingsEffectFlip(const SettingsEffectFlip&) = default;
    SettingsEffectFlip& operator=(const SettingsEffectFlip&) = default;
    ~SettingsEffectFlip() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Neither direction is flipped.
    bool IsEmpty() const override;
    // Holds for every combination of flags, since two flips in a row equal one flip or none.
    bool IsMergeable() const override { return true; }
    void Merge(const SettingsBase& later) override;

    bool GetHorizontalFlip() const { return horizontal_; }
    void SetHorizontalFlip(bool flip) { horizontal_ = flip; }
    bool GetVerticalFlip() const { return vertical_; }
    void SetVerticalFlip(bool flip) { vertical_ = flip; }

    bool operator==(const SettingsEffectFlip& other) const;
    bool operator!=(const SettingsEffectFlip& other) const { return !(*this == other); }

private:
    bool horizontal_;
    bool vertical_;
};

} // namespace Zantro::Proc
