#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of filling a region from its surroundings.
class EFFECTPARAMS_EXPORT SettingsEffectInpaint : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Size of the surrounding area searched for source patches.
    double GetLookupSize() const { return lookupSize_; }
    void SetLookupSize(double size) { lookupSize_ = size; }
    // In pixels.
    int GetPatchSize() const { return patchSize_; }
    void SetPatchSize(int size) { patchSize_ = size; }

    // Lookup sizes strictly closer than the tolerance, and the same patch size.
    bool operator==(const SettingsEffectInpaint& other) const;
    bool operator!=(const SettingsEffectInpaint& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    double lookupSize_ = 0.0;
    int patchSize_ = 11;
};

} // namespace Zantro::Proc
