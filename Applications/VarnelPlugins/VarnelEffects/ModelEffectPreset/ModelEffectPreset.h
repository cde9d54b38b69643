#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/IItemModelEffectPreset.h>
#include <VarnelEffects/VarnelEffectsExport.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QAbstractListModel>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelEffects {

class EffectApplier;
class EffectEventTracker;
class PreviewGenerator;

// The presets of one group as a list model. Rows point into the group model's items, which may
// sit in several groups at once. Commands are setData roles; those that reach the engine need
// the applier, the thumbnails the preview generator, the usage events the tracker, all handed
// over with an invalid index. A command the engine refuses is logged and published under THROW
// instead of leaving the view's event handling; setData then answers false.
class VARNELEFFECTS_EXPORT ModelEffectPreset : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ItemRole = Qt::UserRole,
        AppliedRole,
        ApplyRole,
        ResetRole,
        EffectApplierRole,
        PreviewGeneratorRole,
        EventTrackerRole,
        HasIntensityRole,
        IntensityMinRole,
        IntensityMaxRole,
        IntensityRole,
        IntensityChangeRole,
        IntensityChangeEndRole,
        IdRole,
        NameRole,
        FavouriteRole,
        AppliedRowRole,
        DownloadableRole,
        PreviewRole,
        PreviewSizeRole,
        DownloadableItemRole,
    };

    // The group model's roles this model uses: the current group's display name, and the
    // favourite change (a FavouriteChange) it is told about.
    static constexpr int CurrentGroupNameRole = Qt::UserRole + 7;
    static constexpr int FavouriteChangedRole = Qt::UserRole + 10;
    using FavouriteChange = std::pair<bool, std::string>;

    // Marks the first row whose id is presetId applied, its intensity taken from entry; false
    // when the model has no such row. Emits nothing: the caller does.
    struct MarkAppliedFromEntry
    {
        const PictureCore::EffectsSettings& entry;
        std::string presetId;
        bool operator()(ModelEffectPreset& model) const;
    };

    ModelEffectPreset(std::vector<IItemModelEffectPreset*> items, QAbstractItemModel* groupModel,
                      QObject* parent = nullptr);
    ~ModelEffectPreset() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Inserts item as row `row` (the favourites group grows so).
    void InsertItem(int row, IItemModelEffectPreset* item);

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private:
    bool Command(const QModelIndex& index, const QVariant& value, int role);
    void Track(const std::string& eventName, const IItemModelEffectPreset& item) const;

    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::ModelEffectPreset::FavouriteChange)
