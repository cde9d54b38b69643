#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/ItemModelEffectPreset.h>

namespace Zantro::Varnel::VarnelEffects {

// A preset whose texture effect reads its images from a downloadable folder: it cannot be
// rendered until the folder is there.
class VARNELEFFECTS_EXPORT ItemModelTexturesEffectPreset : public ItemModelEffectPreset
{
public:
    using ItemModelEffectPreset::ItemModelEffectPreset;

    // Whether the texture effect has its folder. False without a texture effect.
    bool IsResourceReady() const override;
    bool IsDownloadable() const override;
    // Gives the texture effects of the settings and of the preview settings the folder. Does
    // nothing without a texture effect.
    void SetDownloadedResource(const std::string& folder) override;
};

} // namespace Zantro::Varnel::VarnelEffects
