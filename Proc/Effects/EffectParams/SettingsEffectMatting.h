#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of refining the transparency of a cut-out edge; there is nothing to set.
class EFFECTPARAMS_EXPORT SettingsEffectMatting : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    bool operator==(const SettingsEffectMatting&) const { return true; }
    bool operator!=(const SettingsEffectMatting& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Equal to every other matting settings object.
    bool IsEqualTo(const SettingsBase& other) const override;
};

} // namespace Zantro::Proc
