#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Takes a frame's alpha out as a one-byte grey frame; a frame without alpha gives a null frame.
class PARAMSTORE_EXPORT SettingsEffectAlphaExtractor : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectAlphaExtractor() = default;
    SettingsEffectAlphaExtractor(const SettingsEffectAlphaExtractor&) = default;
    SettingsEffectAlphaExtractor& operator=(const SettingsEffectAlphaExtractor&) = default;
    ~SettingsEffectAlphaExtractor() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Any two objects of the class: there is nothing to set.
    bool IsEqualTo(const SettingsBase& other) const override;

    bool operator==(const SettingsEffectAlphaExtractor&) const { return true; }
    bool operator!=(const SettingsEffectAlphaExtractor&) const { return false; }
};

} // namespace Zantro::Proc
