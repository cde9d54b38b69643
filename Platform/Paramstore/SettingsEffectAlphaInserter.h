#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Makes plane 0 of the second input the alpha of the first; a first input without alpha moves to its format's alpha
// form.
class PARAMSTORE_EXPORT SettingsEffectAlphaInserter : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectAlphaInserter() = default;
    SettingsEffectAlphaInserter(const SettingsEffectAlphaInserter&) = default;
    SettingsEffectAlphaInserter& operator=(const SettingsEffectAlphaInserter&) = default;
    ~SettingsEffectAlphaInserter() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Any two objects of the class: there is nothing to set.
    bool IsEqualTo(const SettingsBase& other) const override;

    bool operator==(const SettingsEffectAlphaInserter&) const { return true; }
    bool operator!=(const SettingsEffectAlphaInserter&) const { return false; }
};

} // namespace Zantro::Proc
