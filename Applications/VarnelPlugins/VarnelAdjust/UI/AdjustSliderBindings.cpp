/*
 * Ties the adjust sliders to the effect parameters they drive, all held in one mask-blender
 * package. The package starts with no effects of its own; each adjuster then pairs a slider with a
 * setter and a getter for one parameter, and adjusters of the same effect class share one entry in
 * the blender. For a painting run the blender is copied into a fresh package. The blur sliders'
 * amounts need radii as well, which a separate step fills in on a blender that already holds the
 * amounts.
 */
#include "AdjustSliderBindings.h"

#include "OneAdjustEffectSettingsWidget.h"

#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectInverseDiffusion.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectVibrance.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectSmartBlur.h>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

using namespace PictureCore;
using Adjuster = AdjustEffectSettings::Adjuster;

// S and Wrapper are named by the caller, while Value is deduced from both member pointers. Setter
// and getter must therefore agree on the type: a setter taking double beside a getter returning
// int does not compile.
template <class S, class Wrapper, class Value>
Adjuster Bind(const char* name, OneAdjustEffectSettingsWidget* slider, void (S::*set)(Value), Value (S::*get)() const)
{
    return Adjuster(name, slider, Setter<S, Wrapper, Value>(set), Getter<S, Value>(get));
}

// Used for the luma and the chroma radius alike, so the slider changes only the amount of blur.
constexpr int BLUR_RADIUS = 100;

} // namespace

boost::intrusive_ptr<IEffectSettings> CreateMaskBlenderPackage()
{
    SettingsEffectMaskBlender blender;
    blender.SetUseExternalMask(true);
    blender.SetSwapFramesIfMaskFound(true);
    return EffectSettingsImpl<SettingsEffectMaskBlender, EffectsPackageWithBrushSettings>::Create(blender);
}

// Works on a copy, so the caller's blender stays as it is. Only the external mask flag is forced
// on; the swap flag and the effects keep whatever values the given blender carries.
EffectsSettings SliderPackage(const SettingsEffectMaskBlender& sliders)
{
    SettingsEffectMaskBlender blender(sliders);
    blender.SetUseExternalMask(true);
    return EffectsSettings(
        EffectSettingsImpl<SettingsEffectMaskBlender, EffectsPackageWithBrushSettings>::Create(blender));
}

AdjustEffectSettings CreateAdjustSettings(const AdjustSliders& s)
{
    using Proc::SettingsEffectBalanceLuma;
    using Proc::SettingsEffectColorBalance;
    using Proc::SettingsEffectSmartBlur;
    using Proc::SettingsEffectTintTemperature;
    // Setters that share an effect class build on each other's result. With brightness 20 and
    // contrast 10, the first setter creates the colour balance entry holding 20, and the second
    // clones that entry and changes only the contrast, so both values survive. The blur slider
    // appears twice for the same reason: at 30 it writes 30 as luma blur and then 30 as chroma
    // blur into one smart blur entry. Exposure has an entry apart from brightness, because its
    // class is a different one.
    return AdjustEffectSettings(
        CreateMaskBlenderPackage(),
        {
            Bind<SettingsEffectColorBalance, ColorBalanceSettings>("Brightness", s.brightness,
                                                                   &SettingsEffectColorBalance::SetBrightness,
                                                                   &SettingsEffectColorBalance::GetBrightness),
            Bind<SettingsEffectColorBalance, ColorBalanceSettings>("Contrast", s.contrast,
                                                                   &SettingsEffectColorBalance::SetContrast,
                                                                   &SettingsEffectColorBalance::GetContrast),
            Bind<SettingsEffectColorBalance, ColorBalanceSettings>("Hue", s.hue, &SettingsEffectColorBalance::SetHue,
                                                                   &SettingsEffectColorBalance::GetHue),
            Bind<Proc::SettingsEffectColorBalanceAuto, ColorBalanceAutoSettings>(
                "Exposure", s.exposure, &Proc::SettingsEffectColorBalanceAuto::SetExposure,
                &Proc::SettingsEffectColorBalanceAuto::GetExposure),
            Bind<SettingsEffectBalanceLuma, BalanceLumaSettings>(
                "Shadows", s.shadows, &SettingsEffectBalanceLuma::SetShadows, &SettingsEffectBalanceLuma::GetShadows),
            Bind<SettingsEffectBalanceLuma, BalanceLumaSettings>("Highlights", s.highlights,
                                                                 &SettingsEffectBalanceLuma::SetHighlights,
                                                                 &SettingsEffectBalanceLuma::GetHighlights),
            Bind<SettingsEffectSmartBlur, SmartBlurSettings>("Blur", s.blur, &SettingsEffectSmartBlur::SetLumaBlur,
                                                             &SettingsEffectSmartBlur::GetLumaBlur),
            Bind<SettingsEffectSmartBlur, SmartBlurSettings>("Blur", s.blur, &SettingsEffectSmartBlur::SetChromaBlur,
                                                             &SettingsEffectSmartBlur::GetChromaBlur),
            Bind<Proc::SettingsEffectInverseDiffusion, InverseDiffusionSettings>(
                "Sharpness", s.sharpen, &Proc::SettingsEffectInverseDiffusion::SetAmplitude,
                &Proc::SettingsEffectInverseDiffusion::GetAmplitude),
            Bind<SettingsEffectTintTemperature, TintTemperatureSettings>(
                "Temperature", s.temperature, &SettingsEffectTintTemperature::SetTemperature,
                &SettingsEffectTintTemperature::GetTemperature),
            Bind<SettingsEffectTintTemperature, TintTemperatureSettings>(
                "Tint", s.tint, &SettingsEffectTintTemperature::SetTint, &SettingsEffectTintTemperature::GetTint),
            Bind<Proc::SettingsEffectDetailsEnhance, DetailsEnhanceSettings>(
                "Details", s.details, &Proc::SettingsEffectDetailsEnhance::SetStrength,
                &Proc::SettingsEffectDetailsEnhance::GetStrength),
            Bind<Proc::SettingsEffectVibrance, VibranceSettings>("Vibrance", s.saturation,
                                                                 &Proc::SettingsEffectVibrance::SetStrength,
                                                                 &Proc::SettingsEffectVibrance::GetStrength),
        });
}

// Runs after the setters have written the blur amounts, since it decides by them. A blender
// without a smart blur entry is left untouched, and no entry is created for it.
void ApplyBlurRadius(SettingsEffectMaskBlender& blender)
{
    const boost::intrusive_ptr<const IEffectSettings> found =
        blender.GetBackgroundEffect(Proc::SettingsEffectSmartBlur::CLASS_ID);
    if (!found)
        return;
    // Plain auto makes a copy of the settings, so the edits below do not touch the entry found.
    // The cast throws std::bad_cast if the entry holds settings of another type.
    auto blur = dynamic_cast<const Proc::SettingsEffectSmartBlur&>(found->GetSettings());
    // Both amounts must be zero to skip: luma 0 with chroma 30 still goes on, and both radii
    // become 100.
    if (blur.GetLumaBlur() == 0 && blur.GetChromaBlur() == 0)
        return;
    blur.SetLumaRadius(BLUR_RADIUS);
    blur.SetChromaRadius(BLUR_RADIUS);
    // The entry found is const, so a clone takes the new settings and is then put back under the
    // same effect class.
    const boost::intrusive_ptr<IEffectSettings> entry = found->Clone();
    entry->SetSettings(blur);
    blender.SetEffectImpl(entry, true);
}

} // namespace Zantro::Varnel::VarnelAdjust
