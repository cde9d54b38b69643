#include "ItemModelTexturesEffectPreset.h"

#include <EffectParams/SettingsEffectTexture.h>

#include <PictureCore/EffectsSettings.h>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using Proc::SettingsEffectTexture;

// The texture settings of the first texture effect of effects, or null.
SettingsEffectTexture* FindTexture(const PictureCore::EffectSettingsList& effects)
{
    const auto effect = PictureCore::IEffectSettings::Find(effects, SettingsEffectTexture::CLASS_ID);
    return effect ? dynamic_cast<SettingsEffectTexture*>(&effect->GetSettings()) : nullptr;
}

} // namespace

bool ItemModelTexturesEffectPreset::IsResourceReady() const
{
    const SettingsEffectTexture* texture = FindTexture(GetEffects());
    return texture && !Proc::SettingsEffectVideoGenerator(texture->GetTexture()).GetFolderPath().empty();
}

bool ItemModelTexturesEffectPreset::IsDownloadable() const
{
    return true;
}

void ItemModelTexturesEffectPreset::SetDownloadedResource(const std::string& folder)
{
    // A preview of its own needs the pack too, or its thumbnail cannot be drawn.
    for (PictureCore::EffectsSettings* settings : {&Settings(), &GetPreviewSettings()}) {
        SettingsEffectTexture* texture = FindTexture(settings->Effects());
        if (!texture)
            continue;
        Proc::SettingsEffectVideoGenerator generator = texture->GetTexture();
        generator.SetFolderPath(folder);
        texture->SetTexture(generator);
    }
}

} // namespace Zantro::Varnel::VarnelEffects
