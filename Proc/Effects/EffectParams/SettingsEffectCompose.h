#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of combining two inputs by an operator.
class EFFECTPARAMS_EXPORT SettingsEffectCompose : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The values are the compose effect's; -1 is the default.
    enum Operator : std::int32_t
    {
    };

    explicit SettingsEffectCompose(Operator op = Operator(-1)) : operator_(op) {}

    Operator GetOperator() const { return operator_; }
    void SetOperator(Operator op) { operator_ = op; }

    bool operator==(const SettingsEffectCompose& other) const { return operator_ == other.operator_; }
    bool operator!=(const SettingsEffectCompose& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    Operator operator_;
};

} // namespace Zantro::Proc
