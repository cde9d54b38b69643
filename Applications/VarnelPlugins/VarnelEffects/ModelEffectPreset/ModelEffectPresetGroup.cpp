/*
 * Builds the effects catalogue and answers the panel's commands about it. ParseGroup fills a
 * shared pool of presets and one group per call, then ParseAdditionalInfo flags the favourites in
 * that pool by id, and InitGroupsRole puts the three computed groups in front. That order matters,
 * because the favourites group is filtered from the flags once, when it is made. CurrentGroupRole
 * then selects the row that the current-group roles, apply and reset work on. Groups hold plain
 * pointers into the pool, so a flag set on a preset shows in each group that lists it.
 */
#include "ModelEffectPresetGroup.h"

#include "Item/ItemModelEffectPresetFactory.h"
#include "Item/ItemModelEffectPresetGroup.h"
#include "ModelEffectPreset.h"

#include <PictureCore/EffectsSettings.h>
#include <PictureUtilInt/SettingsNames.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using PictureUtil::ConfigData;

// Serialize writes under this key and ParseAdditionalInfo reads it back, so a new spelling would
// lose favourites already saved.
const std::string FAVOURITES = "Favourites";

// The group names shown, for the translation catalogues: the fixed groups' and the shipped
// catalogue's. Names are translated as they are read.
[[maybe_unused]] const char* const GROUP_NAMES[] = {
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "All effects"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Favourite effects"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Popular effects"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Classic"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Colored Glasses"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Textures"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Vignette"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Art"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Vintage"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "LightLeaks"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "ColorFantasy"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup", "Creative"),
};
const std::string KEY_ID = "id";

// Runs during static initialisation, so both types are known to Qt's meta-type system by name
// before a model exists.
const bool REGISTERED = [] {
    qRegisterMetaType<ModelEffectPresetGroup::PresetParam>(
        "Zantro::Varnel::VarnelEffects::ModelEffectPresetGroup::PresetParam");
    qRegisterMetaType<QAbstractListModel*>();
    return true;
}();

// The group's icon: the picture, outlined in the active and selected modes.
QIcon GroupIcon(const QString& path)
{
    const QPixmap pixmap(path);
    // A missing picture gives a null icon, which also keeps the painter below off a null pixmap.
    if (pixmap.isNull())
        return {};
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Disabled, QIcon::Off);
    // QPixmap shares its pixels until written to, so painting on this copy leaves the plain
    // picture for the normal and disabled modes untouched.
    QPixmap outlined = pixmap;
    {
        // The inner scope ends the painter before the pixmap is handed to the icon; a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&outlined);
        painter.setPen(QPen(QColor(0, 192, 116, 255), 0.5));
        // drawRect reaches one pixel past the rectangle's width and height. For a 120 by 68
        // picture the rectangle shrinks to 119 by 67, so the right and bottom lines fall on column
        // 119 and row 67, still inside.
        painter.drawRect(outlined.rect().adjusted(0, 0, -1, -1));
    }
    icon.addPixmap(outlined, QIcon::Active, QIcon::Off);
    icon.addPixmap(outlined, QIcon::Selected, QIcon::Off);
    return icon;
}

// The first row of model listing id, or an invalid index.
QModelIndex FindId(QAbstractItemModel& model, const std::string& id)
{
    // MatchFixedString ignores case by itself, so the case flag is what keeps ids differing only
    // in case apart. The search stops at one hit, and an empty model gives none.
    const QModelIndexList hits =
        model.match(model.index(0, 0), ModelEffectPreset::IdRole, QVariant(QString::fromStdString(id)), 1,
                    Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchWrap);
    return hits.isEmpty() ? QModelIndex() : hits.front();
}

} // namespace

// These names are also the source texts for translation and part of the icon paths, so a change
// here must be made in GROUP_NAMES and the picture resources too.
const char ModelEffectPresetGroup::ALL_EFFECTS[] = "All effects";
const char ModelEffectPresetGroup::FAVOURITE_EFFECTS[] = "Favourite effects";
const char ModelEffectPresetGroup::POPULAR_EFFECTS[] = "Popular effects";

// Owns the presets and groups. The current group is kept as a row number, with -1 for none, and
// ModelAt checks it at each use.
struct ModelEffectPresetGroup::Data
{
    // Declared first so that it goes last: the groups' models point into it.
    std::vector<std::unique_ptr<IItemModelEffectPreset>> presets;
    std::vector<std::unique_ptr<IItemModelEffectPresetGroup>> groups;
    int currentGroup = -1;

    // Returns the presets that pass keep, in catalogue order. The pointers stay valid when the
    // pool grows, since that moves the unique_ptrs and not the presets themselves.
    std::vector<IItemModelEffectPreset*> Presets(const std::function<bool(const IItemModelEffectPreset&)>& keep) const
    {
        std::vector<IItemModelEffectPreset*> list;
        for (const auto& preset : presets) {
            if (keep(*preset))
                list.push_back(preset.get());
        }
        return list;
    }

    // Null for a row out of range, including the -1 that stands for no current group or no
    // favourites group. The cast relies on the groups being built here with a ModelEffectPreset as
    // their model.
    ModelEffectPreset* ModelAt(int row) const
    {
        if (row < 0 || row >= int(groups.size()))
            return nullptr;
        return static_cast<ModelEffectPreset*>(groups[std::size_t(row)]->GetModel());
    }

    // Looks the group up by its untranslated name; -1 until InitGroupsRole has added it, unless a
    // parsed group bears that name.
    int FavouritesRow() const
    {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i]->GetName() == FAVOURITE_EFFECTS)
                return int(i);
        }
        return -1;
    }
};

ModelEffectPresetGroup::ModelEffectPresetGroup(QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Data>())
{
    (void)REGISTERED;
}

ModelEffectPresetGroup::~ModelEffectPresetGroup()
{
    // The models first: they point into the presets.
    d->groups.clear();
}

int ModelEffectPresetGroup::rowCount(const QModelIndex& parent) const
{
    // A list: rows have no children.
    return parent.isValid() ? 0 : int(d->groups.size());
}

QVariant ModelEffectPresetGroup::data(const QModelIndex& index, int role) const
{
    // Does not check the row, so callers test it first, through ModelAt or the range check below.
    const auto nameOf = [this](int row) {
        return QString::fromStdString(d->groups[std::size_t(row)]->GetName());
    };
    // These roles concern the current group and ignore the index, so they are answered before the
    // row check and work with an invalid index.
    switch (role) {
    case CurrentGroupNameRole:
        return d->ModelAt(d->currentGroup) ? tr(nameOf(d->currentGroup).toUtf8().constData()) : QVariant();
    case CurrentGroupIconRole:
        return d->ModelAt(d->currentGroup) ? GroupIcon(":/VarnelEffects/Background/PictureCombobox/Mini/" +
                                                       nameOf(d->currentGroup) + "/normal.png")
                                           : QVariant();
    case CurrentPresetModelRole:
        return d->ModelAt(d->currentGroup)
                   ? QVariant::fromValue(static_cast<QAbstractListModel*>(d->ModelAt(d->currentGroup)))
                   : QVariant();
    default:
        break;
    }
    const int row = index.row();
    if (row < 0 || row >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The lookup uses the name as source text; a name without a translation comes back
        // unchanged. Paths and GroupNameRole keep the untranslated name, so they do not depend on
        // the language.
        return tr(nameOf(row).toUtf8().constData());
    case Qt::DecorationRole:
        return GroupIcon(":/VarnelEffects/Background/PictureCombobox/DropDown/" + nameOf(row) + "/normal.png");
    case PresetModelRole:
        return QVariant::fromValue(d->groups[std::size_t(row)]->GetModel());
    case GroupNameRole:
        return nameOf(row);
    default:
        return {};
    }
}

// The index is ignored. True means the command was recognised, even if it found nothing to do;
// apply and reset instead report whether they could be carried out.
bool ModelEffectPresetGroup::setData(const QModelIndex&, const QVariant& value, int role)
{
    switch (role) {
    case InitGroupsRole: {
        std::vector<std::unique_ptr<IItemModelEffectPresetGroup>> groups;
        const auto add = [&](const char* name, bool editable, auto keep) {
            groups.push_back(std::make_unique<ItemModelEffectPresetGroup>(
                name, editable, new ModelEffectPreset(d->Presets(keep), this)));
        };
        add(ALL_EFFECTS, false, [](const IItemModelEffectPreset&) { return true; });
        add(FAVOURITE_EFFECTS, true, [](const IItemModelEffectPreset& p) { return p.IsFavourite(); });
        add(POPULAR_EFFECTS, false, [](const IItemModelEffectPreset& p) { return p.IsPopular(); });
        // The parsed groups move behind the three new ones: with "Classic" and "Art" parsed, they
        // go from rows 0 and 1 to rows 3 and 4. A current row chosen earlier would then mean
        // another group.
        for (auto& group : d->groups)
            groups.push_back(std::move(group));
        d->groups = std::move(groups);
        return true;
    }
    case ReloadIntensityRole:
        for (const auto& preset : d->presets)
            preset->LoadIntensity();
        return true;
    case ActivatePresetRole: {
        if (!value.canConvert<PresetParam>())
            return true;
        const PresetParam param = value.value<PresetParam>();
        if (!param.id || !param.settings)
            return true;
        const std::string& id = *param.id;
        // Clearing the flag on the shared presets clears it in all groups at once, so at most the
        // preset with this id stays applied.
        for (const auto& preset : d->presets) {
            if (preset->GetId() != id)
                preset->SetApplied(false);
        }
        const ModelEffectPreset::MarkAppliedFromEntry mark{*param.settings, id};
        ModelEffectPreset* current = d->ModelAt(d->currentGroup);
        // Marking emits nothing, so the whole current list is announced as changed: rows 0 to 4
        // for five presets.
        const auto refreshCurrent = [current] {
            if (current)
                emit current->dataChanged(current->index(0, 0),
                                          current->index(std::max(0, current->rowCount() - 1), 0));
        };
        // The current group is tried first so the panel stays where it is. With row 4 current and
        // the preset in rows 0 and 4, row 4 is activated; the search below would have switched to
        // row 0.
        if (current && mark(*current)) {
            emit activateGroup(index(d->currentGroup, 0));
            refreshCurrent();
            return true;
        }
        for (int row = 0; row < rowCount(); ++row) {
            if (mark(*d->ModelAt(row))) {
                emit activateGroup(index(row, 0));
                return true;
            }
        }
        // No group lists the preset, yet the other presets' marks were cleared above, and the view
        // has to show that.
        refreshCurrent();
        return true;
    }
    case ApplyCurrentRole:
    case ResetCurrentRole: {
        ModelEffectPreset* current = d->ModelAt(d->currentGroup);
        if (!current)
            return false;
        // The applied row is asked of the model with an invalid index; an answer outside its rows
        // yields an invalid index here and the command is refused.
        const QModelIndex applied = current->index(current->data({}, ModelEffectPreset::AppliedRowRole).toInt(), 0);
        if (!applied.isValid())
            return false;
        return current->setData(applied, {},
                                role == ApplyCurrentRole ? ModelEffectPreset::ApplyRole : ModelEffectPreset::ResetRole);
    }
    case CurrentGroupRole:
        // Stored unchecked: a row out of range simply acts as no current group, because readers go
        // through ModelAt.
        d->currentGroup = value.toInt();
        return true;
    case FavouriteChangedRole: {
        const auto [added, id] = value.value<ModelEffectPreset::FavouriteChange>();
        ModelEffectPreset* favourites = d->ModelAt(d->FavouritesRow());
        if (!favourites)
            return true;
        if (added) {
            // Into the model the views and the applier hold, at its catalogue place.
            if (FindId(*favourites, id).isValid())
                return true;
            // The insertion row is the number of favourites ahead of the preset in the catalogue.
            // With A, B, C, D where A and C are favourites, adding D counts A and C and inserts at
            // row 2. The id is compared before the flag, so it does not matter whether the preset
            // is already flagged. This relies on the model listing the flagged presets in
            // catalogue order.
            int row = 0;
            for (const auto& preset : d->presets) {
                if (preset->GetId() == id) {
                    favourites->InsertItem(row, preset.get());
                    break;
                }
                if (preset->IsFavourite())
                    ++row;
            }
        } else if (const QModelIndex found = FindId(*favourites, id); found.isValid()) {
            favourites->removeRows(found.row(), 1);
        }
        return true;
    }
    case RandomPresetRole: {
        const std::string excluded = value.toString().toStdString();
        const std::vector<IItemModelEffectPreset*> candidates = d->Presets(
            [&excluded](const IItemModelEffectPreset& p) { return p.GetId() != excluded && p.IsResourceReady(); });
        // Must come before the distribution: with no candidates, size() - 1 would wrap round to a
        // huge upper bound.
        if (candidates.empty())
            return true;
        std::random_device device;
        // Both bounds are inclusive, so four candidates give 0 to 3.
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const std::string& id = candidates[pick(device)]->GetId();
        for (int row = 0; row < rowCount(); ++row) {
            ModelEffectPreset* model = d->ModelAt(row);
            const QModelIndex found = FindId(*model, id);
            if (found.isValid()) {
                // The group is activated before the preset is applied, so directly connected
                // receivers switch the panel first.
                emit activateGroup(index(row, 0));
                model->setData(found, {}, ModelEffectPreset::AppliedRole);
                break;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

// Adds one group behind those already parsed. Missing items give an empty group, a missing group
// node a non-editable one, and items the factory cannot make are skipped.
void ModelEffectPresetGroup::ParseGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& items,
                                        const PictureUtil::ConstSerializerPtr& group)
{
    const bool editable = group && group->GetBool(ConfigData::EDITABLE, false);
    std::vector<IItemModelEffectPreset*> list;
    for (std::size_t i = 0; items && i < items->GetCount(); ++i) {
        std::unique_ptr<IItemModelEffectPreset> item = ItemModelEffectPresetFactory::Create(items->GetItem(i), group);
        if (!item)
            continue;
        // An id seen before reuses the existing preset and drops the new one, so the first group
        // parsed decides its properties. If "Classic" and "Art" both list an id, "Art" points to
        // the preset made for "Classic".
        const auto same = std::find_if(d->presets.begin(), d->presets.end(),
                                       [&item](const auto& preset) { return preset->GetId() == item->GetId(); });
        if (same != d->presets.end()) {
            list.push_back(same->get());
        } else {
            // The pointer is taken before the move empties item; the preset itself stays at the
            // same address.
            list.push_back(item.get());
            d->presets.push_back(std::move(item));
        }
    }
    d->groups.push_back(
        std::make_unique<ItemModelEffectPresetGroup>(name, editable, new ModelEffectPreset(list, this)));
}

// The default settings are accepted for the interface and ignored.
void ModelEffectPresetGroup::ParseAdditionalInfo(const PictureUtil::ConstSerializerCollectionPtr&) {}

// Needs the groups parsed first, since ids are looked up among existing presets and unknown ones
// are skipped. It sets flags but clears none.
void ModelEffectPresetGroup::ParseAdditionalInfo(const PictureUtil::ConstSerializerPtr& presetsInfo)
{
    const auto favourites = presetsInfo ? presetsInfo->GetCollection(FAVOURITES) : nullptr;
    for (std::size_t i = 0; favourites && i < favourites->GetCount(); ++i) {
        const std::string id = favourites->GetItem(i)->GetString(KEY_ID, {});
        const auto found = std::find_if(d->presets.begin(), d->presets.end(),
                                        [&id](const auto& preset) { return preset->GetId() == id; });
        if (found != d->presets.end())
            (*found)->SetFavourite(true);
    }
}

// Writes ids alone, one per favourite even if several groups list it; without favourites the
// collection is still created, empty.
void ModelEffectPresetGroup::Serialize(const PictureUtil::SerializerPtr& node) const
{
    const auto favourites = node->CreateCollection(FAVOURITES);
    for (const auto& preset : d->presets) {
        if (preset->IsFavourite())
            favourites->AddItem()->SetString(KEY_ID, preset->GetId());
    }
}

} // namespace Zantro::Varnel::VarnelEffects
