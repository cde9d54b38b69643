#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>
#include <Paramstore/SettingsResizer.h>

#include <string>

namespace Zantro::Proc {

// Settings of pixelation: the picture scaled down and up again.
class EFFECTPARAMS_EXPORT SettingsEffectPixelate : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }
    SettingsResizer::ResizeMethods GetMethodDownscale() const { return methodDownscale_; }
    void SetMethodDownscale(SettingsResizer::ResizeMethods method) { methodDownscale_ = method; }
    SettingsResizer::ResizeMethods GetMethodUpscale() const { return methodUpscale_; }
    void SetMethodUpscale(SettingsResizer::ResizeMethods method) { methodUpscale_ = method; }

    // Strengths strictly closer than the tolerance, and the same methods.
    bool operator==(const SettingsEffectPixelate& other) const;
    bool operator!=(const SettingsEffectPixelate& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength below the tolerance; every negative strength counts.
    bool IsEmpty() const override;

private:
    double strength_ = 0.0;
    SettingsResizer::ResizeMethods methodDownscale_ = SettingsResizer::ResizeMethods(1);
    SettingsResizer::ResizeMethods methodUpscale_ = SettingsResizer::ResizeMethods(4);
};

} // namespace Zantro::Proc
