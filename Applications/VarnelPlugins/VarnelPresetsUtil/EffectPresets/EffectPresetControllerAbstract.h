#pragma once

#include <VarnelPresetsUtil/EffectPresets/IEffectPresetController.h>

#include <QSize>

#include <map>
#include <memory>
#include <string>

namespace Zantro::Varnel::VarnelPresets {

class IIntensitySetting;

// Everything of a preset controller except changing the image: reading and writing its entry of
// a preset file, its sliders, intensity and flags, and usage events. A subclass applies and
// resets (EffectPresetControllerBase) and a tool adds the thumbnail and its event names.
//
// A preset entry: "name", "id" (default: the name), "popular", "image", "previewCropPolicy",
// "previewFitPolicy", and the effect list ("EFFECTS") either in the entry itself or in its
// "settings" child, with an optional "settings_preview" child for thumbnails.
class VARNELPRESETSUTIL_EXPORT EffectPresetControllerAbstract : public virtual IEffectPresetController
{
public:
    EffectPresetControllerAbstract();
    // A new user preset made from source: its effects, name, intensity and current sliders
    // (which become the copy's defaults), with a new id and no group or flags.
    EffectPresetControllerAbstract(const EffectPresetControllerAbstract& source);
    EffectPresetControllerAbstract& operator=(const EffectPresetControllerAbstract&) = delete;
    ~EffectPresetControllerAbstract() override;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    // Also brings the preset back to its default sliders, not applied, without a reset index.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void InitDefaultSettings(const SliderSetting::List& settings) override;
    void InitIntensity(const PictureUtil::ConstSerializerPtr& node) override;
    void Load(const PictureCore::EffectSettingsConstList& effects) override;
    PictureCore::EffectSettingsConstList GetEffectInfo(bool defaults) const override;
    void SetResetIndex(unsigned int index) override;
    const std::string& GetName() const override;
    void SetName(const std::string& name) override;
    void SetGroupInfo(const std::string& group, bool editable) override;
    const std::string& GetID() const override;
    bool IsApplied() const override;
    void SetApplied(bool applied, bool act) override;
    void SaveChanges() override;
    bool IsFavourite() const override;
    void SetFavourite(bool favourite) override;
    bool IsPopular() const override;
    int IntensityMin() const override;
    int IntensityMax() const override;
    int GetIntensity() const override;
    void SetIntensity(int value, bool apply) override;
    void SetIntensityFromEffectSettings(const PictureCore::EffectsSettings& settings) override;
    void IntensityChangeEnd() override;
    IntensitySettingType GetIntensitySettingType() const override;
    bool ApplySettingsOnProgress() const override;
    bool IsDownloadable() const override;
    void SetDownloadedResource(const std::string& path) override;
    SliderSetting::List GetSettings() const override;
    bool SetSettingsValues(const SliderSetting::List& settings) override;
    bool ResetSettingsValues() override;
    SliderSetting::List GetSettingsDefault() const override;

protected:
    virtual void ApplyInternal() = 0;
    virtual void ResetInternal() = 0;
    // Usage event names; empty (nothing tracked) unless a tool names them.
    virtual std::string GetStatisticEventNameClick() const;
    virtual std::string GetStatisticEventNameApply() const;
    virtual std::string GetStatisticEventNameReset() const;
    virtual std::string GetStatisticEventNameFavoriteAdd() const;
    virtual std::string GetStatisticEventNameFavoriteRemove() const;
    // The group and preset names under KEY_EFFECT_GROUP and KEY_EFFECT_NAME.
    virtual std::map<std::string, std::string> GetStatisticParamList() const;
    // Nothing for an empty name or without an open image.
    virtual void TrackEvent(const std::string& name) const;

    // Writes "name", "id", "popular" and the effects with the default slider values.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    // GetEffectInfo's list, the preset's own effect objects.
    PictureCore::EffectSettingsList GetEffectInfoInternal(bool defaults) const;
    // Sliders back to the defaults.
    void ResetSettings();
    // The preview effects rendered on the history position `position` into a thumbnail of
    // size; a null image without an open image.
    QImage GetImagePreviewInternal(QSize size, unsigned int position) const;

    // The intensity control; null until InitIntensity.
    IIntensitySetting* GetIntensitySetting() const;
    unsigned int GetResetIndex() const;
    const std::string& GetGroupName() const;
    bool IsEditable() const;
    // The name of the preset's thumbnail picture.
    const std::string& GetImageName() const;
    const PictureCore::EffectsSettings& GetSettingsPackage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelPresets
