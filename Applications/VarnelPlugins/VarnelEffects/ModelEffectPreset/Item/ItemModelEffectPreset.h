#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/IItemModelEffectPreset.h>

#include <PictureUtilInt/ISerializer.h>

#include <memory>

namespace Zantro::Varnel::VarnelEffects {

// A preset of the effects catalogue whose effects need nothing else. Built from the catalogue
// entry and the intensity node that applies to it (its own or its group's); the constructor
// throws std::invalid_argument naming the effect's class id when an effect of the entry cannot
// be created or read.
class VARNELEFFECTS_EXPORT ItemModelEffectPreset : public IItemModelEffectPreset
{
public:
    ItemModelEffectPreset(const PictureUtil::ConstSerializerPtr& entry,
                          const PictureUtil::ConstSerializerPtr& intensity);
    ItemModelEffectPreset(const ItemModelEffectPreset&) = delete;
    ItemModelEffectPreset& operator=(const ItemModelEffectPreset&) = delete;
    ~ItemModelEffectPreset() override;

    bool IsResourceReady() const override;
    bool IsDownloadable() const override;
    // A plain preset has nothing to download: throws std::runtime_error.
    void SetDownloadedResource(const std::string& folder) override;

    const std::string& GetName() const override;
    const std::string& GetId() const override;
    bool IsApplied() const override;
    bool IsFavourite() const override;
    bool IsPopular() const override;
    void SetApplied(bool applied) override;
    void SetFavourite(bool favourite) override;
    void SetIntensity(int value) override;
    PictureCore::EffectSettingsConstList GetEffectsConst() const override;
    PictureCore::EffectSettingsList GetEffects() const override;
    PictureCore::EffectsSettings& GetPreviewSettings() override;
    PictureCore::PreviewParams& GetPreviewParams() override;
    VarnelPresets::IIntensitySetting* GetIntensitySetting() const override;
    void LoadIntensity() override;
    void LoadIntensityFrom(const PictureCore::EffectsSettings& entry) override;

protected:
    // The item's own settings, whose effects the texture preset finds its texture in.
    PictureCore::EffectsSettings& Settings();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects
