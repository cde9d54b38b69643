#pragma once

#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingType.h>
#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>
#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureUtilInt/ISerializable.h>
#include <PictureUtilInt/ISerializer.h>

#include <CoreIface/IRefCountable.h>

#include <QImage>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::PictureCore {
class EffectsSettings;
}

namespace Zantro::Varnel::VarnelPresets {

// One entry of a tool's preset list: its effects, sliders and intensity, and the flags the list
// shows. The preset model and the tool panels hold it; GUI thread only.
//
// Names used elsewhere for the same members: GetImagePreview for GetPreviewImage.
class VARNELPRESETSUTIL_EXPORT IEffectPresetController : public IWorkspaceUser,
                                                         public virtual IRefCountable,
                                                         public virtual PictureUtil::ISerializable
{
public:
    ~IEffectPresetController() override;

    // The tool's slider definitions: each one whose first effect the preset holds joins the
    // preset's sliders, with its value read from the preset.
    virtual void InitDefaultSettings(const SliderSetting::List& settings) = 0;
    // The intensity described by an intensity node (null: none).
    virtual void InitIntensity(const PictureUtil::ConstSerializerPtr& node) = 0;
    // The image already carries this preset: marks it applied and reads the sliders from effects.
    virtual void Load(const PictureCore::EffectSettingsConstList& effects) = 0;
    // The preset's effects with the default (defaults) or current slider values written in.
    virtual PictureCore::EffectSettingsConstList GetEffectInfo(bool defaults) const = 0;
    // The history position a reset returns to; -1 for none.
    virtual void SetResetIndex(unsigned int index) = 0;
    virtual const std::string& GetName() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetGroupInfo(const std::string& group, bool editable) = 0;
    virtual const std::string& GetID() const = 0;
    virtual bool IsApplied() const = 0;
    // Marks the preset; with act also applies it to the image or takes it off again.
    virtual void SetApplied(bool applied, bool act) = 0;
    // Commits the applied preset's changes as they stand.
    virtual void SaveChanges() = 0;
    virtual bool IsFavourite() const = 0;
    virtual void SetFavourite(bool favourite) = 0;
    virtual bool IsPopular() const = 0;
    virtual int IntensityMin() const = 0;
    virtual int IntensityMax() const = 0;
    virtual int GetIntensity() const = 0;
    // With apply, the change is previewed on the image until IntensityChangeEnd.
    virtual void SetIntensity(int value, bool apply) = 0;
    virtual void SetIntensityFromEffectSettings(const PictureCore::EffectsSettings& settings) = 0;
    virtual void IntensityChangeEnd() = 0;
    virtual IntensitySettingType GetIntensitySettingType() const = 0;
    // Whether the model re-applies the preset while its sliders move.
    virtual bool ApplySettingsOnProgress() const = 0;
    virtual bool IsDownloadable() const = 0;
    virtual void SetDownloadedResource(const std::string& path) = 0;
    // The thumbnail; the tool's controller supplies it.
    virtual QImage GetPreviewImage() const = 0;
    virtual SliderSetting::List GetSettings() const = 0;
    // Takes the values (only) of settings; true when one differed.
    virtual bool SetSettingsValues(const SliderSetting::List& settings) = 0;
    // Back to the default slider values and the preset's own intensity; true when a slider changed.
    virtual bool ResetSettingsValues() = 0;
    virtual SliderSetting::List GetSettingsDefault() const = 0;
};

using EffectPresetControllerPtr = boost::intrusive_ptr<IEffectPresetController>;

} // namespace Zantro::Varnel::VarnelPresets
