#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the effect that leaves frames unchanged.
class EFFECTPARAMS_EXPORT SettingsEffectEmpty : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    bool operator==(const SettingsEffectEmpty&) const { return true; }
    bool operator!=(const SettingsEffectEmpty& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Equal to every other empty settings object.
    bool IsEqualTo(const SettingsBase& other) const override;
    // Always.
    bool IsEmpty() const override;
};

} // namespace Zantro::Proc
