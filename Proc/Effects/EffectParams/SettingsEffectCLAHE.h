/*
 * Holds a single clip limit, given at construction or through the setter. That one number decides
 * both equality and emptiness.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of contrast-limited adaptive histogram equalisation.
class EFFECTPARAMS_EXPORT SettingsEffectCLAHE : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Also serves as the default constructor, which yields empty settings because the limit is
    // 0.0. Being explicit, it keeps a bare double from turning into settings unnoticed.
    explicit SettingsEffectCLAHE(double clipLimit = 0.0) : clipLimit_(clipLimit) {}

    double GetClipLimit() const { return clipLimit_; }
    void SetClipLimit(double clipLimit) { clipLimit_ = clipLimit; }

    bool operator==(const SettingsEffectCLAHE& other) const { return FuzzyEqual(clipLimit_, other.clipLimit_); }
    bool operator!=(const SettingsEffectCLAHE& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A clip limit within the tolerance of 0.
    bool IsEmpty() const override;

private:
    // Has no initialiser here because the constructor sets it.
    double clipLimit_;
};

} // namespace Zantro::Proc
