#pragma once

#include <PictureCore/IEffectSettings.h>

namespace Zantro::PictureCore {

// Tags naming the role of a settings object in the engine: EffectSettingsImpl<SettingsEffectX, XSettings>.
struct EmptySettings
{};
struct ColorspaceConverterSettings
{};
struct ResizeSettings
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

// Creates the engine's settings wrapper of a typed settings value. `P` is the settings class
// (it must be copyable and derive from Proc::SettingsBase).
template <class P, class S>
class EffectSettingsImpl
{
public:
    static boost::intrusive_ptr<IEffectSettings> Create(const P& settings)
    {
        return IEffectSettings::CreateEffectSettings(settings);
    }
    static boost::intrusive_ptr<IEffectSettings> Create() { return Create(P()); }
};

} // namespace Zantro::PictureCore
