/*
 * Carries the chosen grey conversion method, which alone decides equality and emptiness.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of the grey conversion.
class EFFECTPARAMS_EXPORT SettingsEffectGrayscale : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // 0 converts nothing; the other values are the grey effect's methods.
    enum Method : std::int32_t
    {
        NoConversion = 0,
    };

    // Default-built settings hold NoConversion and so stay empty until SetMethod stores another
    // value. Being explicit, the constructor keeps a bare Method from turning into settings
    // unnoticed.
    explicit SettingsEffectGrayscale(Method method = NoConversion) : method_(method) {}

    Method GetMethod() const { return method_; }
    void SetMethod(Method method) { method_ = method; }

    bool operator==(const SettingsEffectGrayscale& other) const { return method_ == other.method_; }
    bool operator!=(const SettingsEffectGrayscale& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Method 0.
    bool IsEmpty() const override;

private:
    // Has no initialiser of its own, so a further constructor would have to set it.
    Method method_;
};

} // namespace Zantro::Proc
