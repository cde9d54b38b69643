#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Reduces every sample to a number of evenly spread levels.
class PARAMSTORE_EXPORT SettingsEffectPosterize : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectPosterize(int colorsNumber = 0, bool indexOutput = false);
    SettingsEffectPosterize(const SettingsEffectPosterize&) = default;
    SettingsEffectPosterize& operator=(const SettingsEffectPosterize&) = default;
    ~SettingsEffectPosterize() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No level.
    bool IsEmpty() const override;

    // Levels per sample, 1 to 256.
    int GetColorsNumber() const { return colorsNumber_; }
    void SetColorsNumber(int number) { colorsNumber_ = number; }
    // True: the result's plane 0 holds each sample's level number (0 to levels - 1) instead
    // of the level's value; the other planes are copied.
    bool IsIndexOutput() const { return indexOutput_; }
    void SetIndexOutput(bool indexOutput) { indexOutput_ = indexOutput; }

    bool operator==(const SettingsEffectPosterize& other) const;
    bool operator!=(const SettingsEffectPosterize& other) const { return !(*this == other); }

private:
    int colorsNumber_;
    bool indexOutput_;
};

} // namespace Zantro::Proc
