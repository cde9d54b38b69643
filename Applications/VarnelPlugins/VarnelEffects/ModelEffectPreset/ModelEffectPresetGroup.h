#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <ConfStore/IParserConfigGroup.h>

#include <QAbstractListModel>

#include <memory>
#include <string>

namespace Zantro::PictureCore {
class EffectsSettings;
}

namespace Zantro::Varnel::VarnelEffects {

// The effects tool's catalogue as a list model of groups: "All effects", "Favourite effects"
// and "Popular effects", then the groups of the preset file, each with its preset list model.
// One item per preset id, shared by every group listing it. Commands are setData roles; the
// favourites are the presets info it writes and reads back. activateGroup names the group the
// panel should show.
class VARNELEFFECTS_EXPORT ModelEffectPresetGroup : public QAbstractListModel, public ConfStore::IParserConfigGroup
{
    Q_OBJECT

public:
    enum Roles
    {
        InitGroupsRole = Qt::UserRole,
        PresetModelRole,
        ReloadIntensityRole,
        ActivatePresetRole,
        ApplyCurrentRole,
        ResetCurrentRole,
        CurrentGroupRole,
        CurrentGroupNameRole,
        CurrentGroupIconRole,
        CurrentPresetModelRole,
        FavouriteChangedRole,
        RandomPresetRole,
        GroupNameRole,
    };

    // A preset id and the history entry showing it; the sender keeps both alive for the call.
    struct PresetParam
    {
        const std::string* id = nullptr;
        const PictureCore::EffectsSettings* settings = nullptr;
    };

    static const char ALL_EFFECTS[];
    static const char FAVOURITE_EFFECTS[];
    static const char POPULAR_EFFECTS[];

    explicit ModelEffectPresetGroup(QObject* parent = nullptr);
    ~ModelEffectPresetGroup() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void ParseGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& items,
                    const PictureUtil::ConstSerializerPtr& group) override;
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerCollectionPtr& defaultSettings) override;
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerPtr& presetsInfo) override;
    // The favourites, in catalogue order.
    void Serialize(const PictureUtil::SerializerPtr& node) const override;

signals:
    void activateGroup(const QModelIndex& index);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup::PresetParam)
Q_DECLARE_METATYPE(QAbstractListModel*)
