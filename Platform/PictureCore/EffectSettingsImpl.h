#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/ResizeSettings.h>

#include <string>
#include <type_traits>

namespace Zantro::PictureCore {

// Roles of a settings object in the engine: EffectSettingsImpl<SettingsEffectX, XSettings>. A role
// with data of its own (ResizeSettings) is a class of its own; the others are tags.
struct EmptySettings
{
    // SettingsEffectEmpty's class id (the effect settings library links the engine, not the
    // other way round). An entry of nothing but it clears the selection.
    static PICTURECORE_EXPORT const std::string CLASS_ID;
};
struct ColorspaceConverterSettings
{};
struct CropSettings
{};
struct FlipSettings
{};
struct RotateSettings
{};
struct TransposeSettings
{};
struct AutoEnhanceSettings
{};
struct WhiteBalanceSettings
{};
struct ReplaceChromaSettings
{};
struct ReduceLocalLumaSettings
{};
struct EffectsPackageWithBrushSettings
{};
struct ColorBalanceSettings
{};
struct ColorBalanceAutoSettings
{};
struct BalanceLumaSettings
{};
struct SmartBlurSettings
{};
struct InverseDiffusionSettings
{};
struct TintTemperatureSettings
{};
struct DetailsEnhanceSettings
{};
struct VibranceSettings
{};
struct DeepEnhancerSettings
{};
struct InpaintSettings
{
    // SettingsEffectInpaint's class id. An entry with it fills the selection from its
    // surroundings and ends the selection.
    static PICTURECORE_EXPORT const std::string CLASS_ID;
};

// Creates the engine's settings wrapper of a typed settings value. `P` is the settings class
// (it must be copyable and derive from Proc::SettingsBase). A role class gives its own wrapper.
template <class P, class S>
class EffectSettingsImpl
{
    static constexpr bool HAS_ROLE_CLASS = std::is_base_of_v<IEffectSettings, S>;

public:
    using Result = std::conditional_t<HAS_ROLE_CLASS, S, IEffectSettings>;

    static boost::intrusive_ptr<Result> Create(const P& settings)
    {
        if constexpr (HAS_ROLE_CLASS)
            return S::Create(settings);
        else
            return IEffectSettings::CreateEffectSettings(settings);
    }
    static boost::intrusive_ptr<Result> Create() { return Create(P()); }
};

} // namespace Zantro::PictureCore
