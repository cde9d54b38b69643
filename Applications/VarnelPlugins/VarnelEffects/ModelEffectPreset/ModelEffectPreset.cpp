/*
 * Shows presets to Qt views as a list model and takes the user's commands through setData. Calls
 * with an invalid index plug in the applier, preview generator and tracker or end an intensity
 * change; calls with a row act on that preset. Applying, committing and resetting go to the
 * applier first, then update the item's mark, signal the views and send a statistics event. An
 * exception on the way becomes a throwEvent signal and a false result.
 */
#include "ModelEffectPreset.h"

#include "EffectApplier.h"
#include "EffectEventTracker.h"
#include "PreviewGenerator.h"

#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QPixmap>

#include <algorithm>
#include <stdexcept>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using PictureCore::IStatisticsEventHandler;
using VarnelPresets::IntensitySettingType;

// The initialiser runs once, during static initialisation, and registers the pointer types that
// the roles carry inside a QVariant.
const bool REGISTERED = [] {
    qRegisterMetaType<IItemModelEffectPreset*>("Zantro::Varnel::VarnelEffects::IItemModelEffectPreset*");
    qRegisterMetaType<IDownloadable*>("Zantro::Varnel::VarnelEffects::IDownloadable*");
    qRegisterMetaType<EffectApplier*>("Zantro::Varnel::VarnelEffects::EffectApplier*");
    qRegisterMetaType<PreviewGenerator*>("Zantro::Varnel::VarnelEffects::PreviewGenerator*");
    qRegisterMetaType<EffectEventTracker*>("Zantro::Varnel::VarnelEffects::EffectEventTracker*");
    qRegisterMetaType<ModelEffectPreset::FavouriteChange>();
    return true;
}();

// The QObject a value carries, directly or as the registered pointer type T*.
template <class T>
T* ObjectOf(const QVariant& value)
{
    // A QObject in the value settles the matter: if it is of another class the result is null, and
    // the registered pointer type is not tried.
    if (QObject* object = value.value<QObject*>())
        return qobject_cast<T*>(object);
    return value.canConvert<T*>() ? value.value<T*>() : nullptr;
}

} // namespace

// The pointers are borrowed: nothing here deletes them, so their objects must outlive their use by
// the model. The three helpers stay null until setData plugs them in.
struct ModelEffectPreset::Data
{
    std::vector<IItemModelEffectPreset*> items;
    QAbstractItemModel* groupModel = nullptr;
    EffectApplier* applier = nullptr;
    PreviewGenerator* previewGenerator = nullptr;
    EffectEventTracker* tracker = nullptr;
};

bool ModelEffectPreset::MarkAppliedFromEntry::operator()(ModelEffectPreset& model) const
{
    // The id must match in full and in case, and the search stops at the first hit. No hit means
    // that the preset is not in this list.
    const QModelIndexList hits = model.match(model.index(0, 0), IdRole, QVariant(QString::fromStdString(presetId)), 1,
                                             Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchWrap);
    if (hits.isEmpty())
        return false;
    IItemModelEffectPreset* item = hits.front().data(ItemRole).value<IItemModelEffectPreset*>();
    // The intensity comes from the given entry and not from the preset's own settings, so the item
    // shows the value that entry was made with.
    item->LoadIntensityFrom(entry);
    item->SetApplied(true);
    return true;
}

ModelEffectPreset::ModelEffectPreset(std::vector<IItemModelEffectPreset*> items, QAbstractItemModel* groupModel,
                                     QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Data>())
{
    (void)REGISTERED;
    d->items = std::move(items);
    d->groupModel = groupModel;
    // Failures caught in setData leave the model through this registration.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this,
                                            &ModelEffectPreset::throwEvent);
}

ModelEffectPreset::~ModelEffectPreset() = default;

int ModelEffectPreset::rowCount(const QModelIndex& parent) const
{
    // A list: rows have no children.
    return parent.isValid() ? 0 : int(d->items.size());
}

Qt::ItemFlags ModelEffectPreset::flags(const QModelIndex& index) const
{
    // Rows cannot be selected; the preset in use is told by AppliedRole and AppliedRowRole.
    return QAbstractListModel::flags(index) & ~Qt::ItemIsSelectable;
}

bool ModelEffectPreset::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount() || count < 1)
        return false;
    // A count that runs past the end is cut: with 5 rows, removing 4 from row 3 gives min(4, 2)
    // and removes rows 3 and 4. The presets themselves are not deleted.
    count = std::min(count, rowCount() - row);
    beginRemoveRows(parent, row, row + count - 1);
    d->items.erase(d->items.begin() + row, d->items.begin() + row + count);
    endRemoveRows();
    return true;
}

void ModelEffectPreset::InsertItem(int row, IItemModelEffectPreset* item)
{
    // A negative row inserts at the front and one past the end appends.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    d->items.insert(d->items.begin() + row, item);
    endInsertRows();
}

QVariant ModelEffectPreset::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and passes this test, even for an empty list, so the roles about
    // the whole list can be asked without a row.
    if (index.row() >= rowCount())
        return {};
    switch (role) {
    case AppliedRowRole: {
        const std::string none;
        const std::string& applied = d->applier ? d->applier->GetAppliedPresetId() : none;
        for (std::size_t i = 0; i < d->items.size(); ++i) {
            if (d->items[i]->GetId() == applied)
                return int(i);
        }
        // One past the last row stands for no match, so a list of 7 presets answers 7.
        return rowCount();
    }
    case PreviewSizeRole:
        return d->previewGenerator ? d->previewGenerator->GetPreviewSize() : PreviewGenerator::PREVIEW_SIZE;
    default:
        break;
    }
    // The remaining roles read a preset and need a real row.
    if (!index.isValid() || index.row() < 0)
        return {};
    IItemModelEffectPreset* item = d->items[std::size_t(index.row())];
    switch (role) {
    case ItemRole:
        return QVariant::fromValue(item);
    case AppliedRole:
        return item->IsApplied();
    case HasIntensityRole:
        return item->GetIntensitySetting()->GetType() != IntensitySettingType::None;
    case IntensityMinRole:
        return item->GetIntensitySetting()->Min();
    case IntensityMaxRole:
        return item->GetIntensitySetting()->Max();
    case IntensityRole:
        return item->GetIntensitySetting()->Value();
    case IdRole:
        return QString::fromStdString(item->GetId());
    case NameRole:
        return QString::fromStdString(item->GetName());
    case FavouriteRole:
        return item->IsFavourite();
    case DownloadableRole:
        return item->IsDownloadable();
    case PreviewRole:
        if (!d->previewGenerator)
            return {};
        return d->previewGenerator->GetPreview(item->GetPreviewSettings(), item->GetPreviewParams());
    case DownloadableItemRole:
        // The cast decides the type stored in the QVariant: a receiver asking for IDownloadable*
        // would not find it under the item's own pointer type.
        return QVariant::fromValue(static_cast<IDownloadable*>(item));
    default:
        return {};
    }
}

bool ModelEffectPreset::setData(const QModelIndex& index, const QVariant& value, int role)
{
    try {
        return Command(index, value, role);
    } catch (...) {
        // The views' event handling must go on; the window reports the failure.
        emit throwEvent(CurrentFailure("An effects command"));
        return false;
    }
}

// Returns whether the command was carried out. An unknown role or a row out of range gives false,
// while a missing applier throws and is reported by setData.
bool ModelEffectPreset::Command(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) {
        switch (role) {
        case EffectApplierRole:
            // A value that holds no applier gives null, so an empty QVariant unplugs the current
            // one.
            d->applier = ObjectOf<EffectApplier>(value);
            return true;
        case PreviewGeneratorRole:
            d->previewGenerator = ObjectOf<PreviewGenerator>(value);
            return true;
        case EventTrackerRole:
            d->tracker = value.canConvert<EffectEventTracker*>() ? value.value<EffectEventTracker*>() : nullptr;
            return true;
        case IntensityChangeEndRole:
            // Without an applier there is no change to end, which counts as success here; the same
            // role sent with a row throws.
            if (d->applier)
                d->applier->IntensityChangeEnd();
            return true;
        default:
            return false;
        }
    }
    if (index.row() < 0 || index.row() >= rowCount())
        return false;
    IItemModelEffectPreset* item = d->items[std::size_t(index.row())];
    // Looked up only by the roles that use it, so marking a favourite works without an applier.
    const auto applier = [this]() -> EffectApplier& {
        if (!d->applier)
            throw std::logic_error("The effects list has no applier");
        return *d->applier;
    };
    switch (role) {
    case AppliedRole:
        // A refused apply leaves the mark, the views and the statistics as they were.
        if (!applier().Apply(item->GetEffectsConst(), *item->GetIntensitySetting(), item->GetId()))
            return false;
        item->SetApplied(true);
        emit dataChanged(index, index);
        Track(IStatisticsEventHandler::NAME_EFFECT_CLICK, *item);
        return true;
    case ApplyRole:
        applier().Commit();
        // Committing clears the mark just as a reset does: AppliedRole tells of a preset being
        // tried, not of one already committed.
        item->SetApplied(false);
        emit dataChanged(index, index);
        Track(IStatisticsEventHandler::NAME_EFFECT_APPLIED, *item);
        return true;
    case ResetRole:
        applier().Reset();
        item->SetApplied(false);
        emit dataChanged(index, index);
        Track(IStatisticsEventHandler::NAME_EFFECT_RESETED, *item);
        return true;
    case IntensityChangeRole: {
        const int intensity = value.toInt();
        // A value equal to the current one, such as 40 after 40, does not reach the applier.
        if (intensity == item->GetIntensitySetting()->Value())
            return false;
        // The item must change first, because the applier is handed its intensity setting and
        // would otherwise get the old value.
        item->SetIntensity(intensity);
        applier().SetIntensity(item->GetEffects(), *item->GetIntensitySetting(), item->GetId());
        return true;
    }
    case IntensityChangeEndRole:
        applier().IntensityChangeEnd();
        return true;
    case FavouriteRole: {
        const bool favourite = value.toBool();
        // The item is marked before the group model hears of it, so a model that asks the preset
        // in response sees the new state.
        item->SetFavourite(favourite);
        if (d->groupModel)
            d->groupModel->setData({}, QVariant::fromValue(FavouriteChange(favourite, item->GetId())),
                                   FavouriteChangedRole);
        Track(favourite ? IStatisticsEventHandler::NAME_EFFECT_FAVORITES_ADDED
                        : IStatisticsEventHandler::NAME_EFFECT_FAVORITES_REMOVED,
              *item);
        return true;
    }
    default:
        return false;
    }
}

// The group name is asked from the group model at the time of the event, and is empty without one.
// Without a tracker nothing is sent.
void ModelEffectPreset::Track(const std::string& eventName, const IItemModelEffectPreset& item) const
{
    if (!d->tracker)
        return;
    const QString group = d->groupModel ? d->groupModel->data({}, CurrentGroupNameRole).toString() : QString();
    d->tracker->TrackEvent(eventName, {{IStatisticsEventHandler::KEY_EFFECT_GROUP, group.toStdString()},
                                       {IStatisticsEventHandler::KEY_EFFECT_NAME, item.GetName()}});
}

} // namespace Zantro::Varnel::VarnelEffects
