#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/IDownloadable.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/Preview.h>

#include <QMetaType>

#include <string>

namespace Zantro::PictureCore {
class EffectsSettings;
}

namespace Zantro::Varnel::VarnelPresets {
class IIntensitySetting;
}

namespace Zantro::Varnel::VarnelEffects {

// One preset of the effects tool: its effects, its preview, its intensity and its marks. The
// effect settings objects are shared: GetEffects hands out new lists of the same objects, which
// the applier changes in place while the intensity is dragged.
class VARNELEFFECTS_EXPORT IItemModelEffectPreset : public IDownloadable
{
public:
    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetId() const = 0;
    virtual bool IsApplied() const = 0;
    virtual bool IsFavourite() const = 0;
    virtual bool IsPopular() const = 0;
    virtual void SetApplied(bool applied) = 0;
    virtual void SetFavourite(bool favourite) = 0;
    virtual void SetIntensity(int value) = 0;
    virtual PictureCore::EffectSettingsConstList GetEffectsConst() const = 0;
    virtual PictureCore::EffectSettingsList GetEffects() const = 0;
    virtual PictureCore::EffectsSettings& GetPreviewSettings() = 0;
    virtual PictureCore::PreviewParams& GetPreviewParams() = 0;
    // Never null.
    virtual VarnelPresets::IIntensitySetting* GetIntensitySetting() const = 0;
    // The intensity returns to the value the preset's own settings give.
    virtual void LoadIntensity() = 0;
    virtual void LoadIntensityFrom(const PictureCore::EffectsSettings& entry) = 0;
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::IItemModelEffectPreset*)
