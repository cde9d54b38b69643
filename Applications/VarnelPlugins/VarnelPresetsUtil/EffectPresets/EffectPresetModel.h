#pragma once

#include <VarnelPresetsUtil/EffectPresets/GroupedSequentalModel.h>
#include <VarnelPresetsUtil/EffectPresets/IEffectPresetController.h>
#include <VarnelPresetsUtil/EffectPresets/IEffectPresetControllerFactory.h>
#include <VarnelPresetsUtil/EffectPresets/PresetGroupInfo.h>
#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>
#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>

#include <ConfStore/IParserConfigGroup.h>
#include <Interfaces/IWorkspaceUser.h>

#include <QStringList>

#include <memory>
#include <string>

namespace Zantro::PictureCore {
class EffectsSettings;
}

namespace Zantro::Varnel {
extern template class VARNELPRESETSUTIL_EXPORT
    GroupedSequentalModel<VarnelPresets::PresetGroupInfo, VarnelPresets::EffectPresetControllerPtr>;
}

namespace Zantro::Varnel::VarnelPresets {

using PresetModelBase = GroupedSequentalModel<PresetGroupInfo, EffectPresetControllerPtr>;

// The model behind a tool panel's preset list: the tool's presets grouped as in its preset file,
// plus the editable "User presets" group, one controller per preset. Views read rows and command
// presets through data and setData with the PresetRole roles; the model forwards to the row's
// controller. At most one preset is applied at a time.
//
// Filled by ConfStore's parser (PresetConfig::Parse): the file's "sliderSettings" (each element
// holding one slider record under "sliderSetting"), its groups, then the user's saved state;
// Serialize writes that state back ("UserPresets" with the user presets, "Favourites" with group
// and id of every favourite), PresetConfig::SavePresetsInfo stores it.
//
// A user preset the saved state holds but that cannot be read is kept as it was written and
// written back unchanged; a state that could not be read is never written over.
class VARNELPRESETSUTIL_EXPORT EffectPresetModel : public PresetModelBase,
                                                   public ConfStore::IParserConfigGroup,
                                                   public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit EffectPresetModel(std::shared_ptr<IEffectPresetControllerFactory> factory);
    ~EffectPresetModel() override;

    // Brings the list in line with what the image shows: the presets of that id take their slider
    // values and intensity from settings and are marked applied, all others unmarked (nothing
    // reaches the engine).
    void ActivatePreset(const std::string& id, const PictureCore::EffectsSettings& settings);
    void ActivatePreset(const std::string& id, const PictureCore::EffectSettingsConstList& effects);
    // Commits (save) or takes off the applied preset.
    void ApplyCurrentChanges(bool save);
    // Every preset back to its default sliders; no reset index.
    void DiscardUserChanges();
    QStringList GetUserPresetNames() const;
    // Whether a preset is applied.
    bool HasUnsavedChanges() const;
    void SetResetIndex(unsigned int index);
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool removeRows(int row, int count, const QModelIndex& parent) override;

    void ParseGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& items,
                    const PictureUtil::ConstSerializerPtr& group) override;
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerCollectionPtr& defaultSettings) override;
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerPtr& presetsInfo) override;
    // Writes the user's state; never throws. Before the state was parsed it writes nothing,
    // and HasPresetsInfo keeps PresetConfig::SavePresetsInfo from storing that.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    bool HasPresetsInfo() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelPresets
