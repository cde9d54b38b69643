/*
 * Holds the presets as a two-level tree, groups on top and their presets below, and turns role
 * writes from the view into preset commands. Default sliders are parsed first because ParseGroup
 * hands them to each preset it creates; the user's presets info comes after the other groups,
 * since its favourites are matched against groups already loaded. From then on setData applies,
 * tunes, copies and resets presets, and ActivatePreset brings the flags in line with effects given
 * from outside. Serialize writes back the user's group, the entries that could not be read and the
 * favourites.
 */
#include "EffectPresetModel.h"

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureUtilInt/SerializerString.h>
#include <PictureUtilInt/SettingsNames.h>

#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>

#include <boost/exception/info.hpp>
#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <vector>

namespace Zantro::Varnel {
// Explicit instantiation: the members of the base template for this pair of group and item types
// are generated in this source file.
template class GroupedSequentalModel<VarnelPresets::PresetGroupInfo, VarnelPresets::EffectPresetControllerPtr>;
}

namespace Zantro::Varnel::VarnelPresets {

namespace {

using PictureUtil::ConfigData;
using PictureUtil::ConstSerializerCollectionPtr;
using PictureUtil::ConstSerializerPtr;
using PictureUtil::EffectInfo;

// These keys are both written by Serialize and read by ParseAdditionalInfo, so changing one makes
// presets or favourites already saved under it impossible to find.
const std::string KEY_USER_PRESETS = "UserPresets";
const std::string KEY_FAVOURITES = "Favourites";
const std::string KEY_ID = "id";
const std::string KEY_DESCRIPTION = "description";
// Shown as a tab of the denoise panel, which translates group names in its own context.
const std::string USER_GROUP_NAME =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget", "User presets");

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// Null for a null node or one without the key, which lets ParseGroup fall back from the entry's
// intensity to the group's.
ConstSerializerPtr IntensityNode(const ConstSerializerPtr& node)
{
    return node && node->HasKey(ConfigData::INTENSITY) ? node->GetChild(ConfigData::INTENSITY) : nullptr;
}

using Groups = std::vector<PresetModelBase::GroupInfo>;

// The group of the user's own presets: the first editable one.
template <class G>
auto FindCustomGroup(G& groups)
{
    // Gives the end iterator when no group is editable, and each caller has to check for it. As a
    // template it serves both the const groups in Serialize and the mutable ones in setData.
    return std::find_if(groups.begin(), groups.end(), [](const auto& group) { return group.info.editable; });
}

[[noreturn]] void ThrowNoCustomGroup()
{
    BOOST_THROW_EXCEPTION(Exception() << TagDescription("User preset group not found.")
                                      << TagCallStack(GetCallStack()));
}

// The last applied preset, or null.
EffectPresetControllerPtr ActivePreset(const Groups& groups)
{
    EffectPresetControllerPtr active;
    for (const auto& group : groups) {
        for (const EffectPresetControllerPtr& preset : group.items) {
            if (preset->IsApplied())
                active = preset;
        }
    }
    return active;
}

} // namespace

struct EffectPresetModel::Impl
{
    // Given to presets as they are parsed; a later change does not reach presets already in the
    // model.
    SliderSetting::List defaultSettings;
    std::shared_ptr<IEffectPresetControllerFactory> factory;
    // Remembered for the copies setData makes. ParseGroup does not hand it out, so groups are to
    // be parsed before SetWorkspaceController runs.
    std::weak_ptr<IWorkspaceController> workspace;
    // User presets of the saved state that could not be read, kept as they came so that saving
    // writes them back unchanged.
    PictureUtil::SerializerPtr kept = PictureUtil::SerializerString::Create(std::string());
    // A collection inside kept; ParseGroup adds to it and Serialize copies from it.
    PictureUtil::SerializerCollectionPtr keptItems = kept->CreateCollection(ConfigData::ITEMS);
    bool presetsInfoLoaded = false;
    // Tells ParseGroup what a bad entry means: true keeps it aside and goes on, false lets the
    // exception end the parse.
    bool readingUserState = false;
};

EffectPresetModel::EffectPresetModel(std::shared_ptr<IEffectPresetControllerFactory> factory)
    : PresetModelBase(nullptr), d(std::make_unique<Impl>())
{
    d->factory = std::move(factory);
}

EffectPresetModel::~EffectPresetModel() = default;

// Creates a controller for each entry, fills it and appends the finished group as a new top-level
// row. A null group gives a group that is not editable and has no description; null or empty items
// still give a row, without presets.
void EffectPresetModel::ParseGroup(const std::string& name, const ConstSerializerCollectionPtr& items,
                                   const ConstSerializerPtr& group)
{
    GroupInfo info;
    info.info.editable = group && group->GetBool(ConfigData::EDITABLE, false);
    info.info.name = name;
    info.info.description = group ? group->GetString(KEY_DESCRIPTION, {}) : std::string();
    const std::string groupType = group ? group->GetString(ConfigData::CONTROLLER, {}) : std::string();
    const ConstSerializerPtr groupIntensity = IntensityNode(group);
    for (std::size_t i = 0; items && i < items->GetCount(); ++i) {
        ConstSerializerPtr entry;
        try {
            entry = items->GetItem(i);
            // The entry's own controller type wins; the group's type is the default for entries
            // that name none.
            const EffectPresetControllerPtr preset =
                d->factory->Create(entry->GetString(ConfigData::CONTROLLER, groupType));
            if (!preset)
                throw std::logic_error("The preset factory made no controller for \"" + name + "\"");
            preset->Deserialize(entry);
            preset->SetGroupInfo(name, info.info.editable);
            preset->InitDefaultSettings(d->defaultSettings);
            const ConstSerializerPtr own = IntensityNode(entry);
            // An intensity node in the entry replaces the group's as a whole, the two are not
            // merged. With neither, null is passed.
            preset->InitIntensity(own ? own : groupIntensity);
            info.items.push_back(preset);
        } catch (const std::exception& error) {
            // The user's own group is read entry by entry: one bad entry must not cost the others.
            if (!d->readingUserState)
                throw;
            LOG(ERROR) << "Keeping user preset " << i << " of " << name << " unread: " << error.what();
            // entry is still null if GetItem itself threw, and then there is nothing to copy.
            if (entry)
                d->keptItems->AddCopy(*entry);
        }
    }
    // The row is announced only after all entries are read, so an exception above leaves groups
    // unchanged and no insertion half open. With three groups present the new one gets row 3.
    const int row = int(groups.size());
    beginInsertRows(QModelIndex(), row, row);
    groups.push_back(std::move(info));
    endInsertRows();
}

void EffectPresetModel::ParseAdditionalInfo(const ConstSerializerCollectionPtr& defaultSettings)
{
    // Each call replaces the earlier list; a null collection leaves it empty.
    d->defaultSettings.clear();
    for (std::size_t i = 0; defaultSettings && i < defaultSettings->GetCount(); ++i) {
        SliderSetting slider(false);
        defaultSettings->GetItem(i)->ReadObject(SliderSetting::CLASS_ID, slider);
        d->defaultSettings.push_back(std::move(slider));
    }
}

void EffectPresetModel::ParseAdditionalInfo(const ConstSerializerPtr& presetsInfo)
{
    // Stays false if anything below throws, so HasPresetsInfo reports only a load that ran to its
    // end.
    d->presetsInfoLoaded = false;
    // Serialize writes the presets under this key, but a node without it is also accepted and then
    // read as the user group itself.
    const ConstSerializerPtr userNode =
        presetsInfo->HasKey(KEY_USER_PRESETS) ? presetsInfo->GetChild(KEY_USER_PRESETS) : presetsInfo;
    const ConstSerializerCollectionPtr userPresets = userNode->GetCollection(ConfigData::ITEMS);
    const PictureUtil::SerializerPtr userGroup = PictureUtil::SerializerString::Create(std::string());
    // Makes this the group FindCustomGroup looks for. Without the flag, saving, copying a preset
    // and listing the user's names would find no group.
    userGroup->Set(ConfigData::EDITABLE, 1);
    d->readingUserState = true;
    ParseGroup(USER_GROUP_NAME, userPresets, userGroup);
    d->readingUserState = false;

    // Read after the user group is added, so the user's own presets can be favourites too. Group
    // name and id must both match: the same id in another group is not marked, and an entry that
    // matches nothing has no effect.
    if (const ConstSerializerCollectionPtr favourites = presetsInfo->GetCollection(KEY_FAVOURITES)) {
        for (std::size_t i = 0; i < favourites->GetCount(); ++i) {
            const ConstSerializerPtr favourite = favourites->GetItem(i);
            const std::string group = favourite->GetString(EffectInfo::KEY_GROUP, {});
            const std::string id = favourite->GetString(KEY_ID, {});
            for (GroupInfo& info : groups) {
                if (info.info.name != group)
                    continue;
                for (const EffectPresetControllerPtr& preset : info.items) {
                    if (preset->GetID() == id)
                        preset->SetFavourite(true);
                }
            }
        }
    }
    d->presetsInfoLoaded = true;
}

bool EffectPresetModel::HasPresetsInfo() const
{
    return d->presetsInfoLoaded;
}

// Failures are logged, not thrown. One preset that fails is skipped and the rest are still
// written; an error outside that inner step ends the save at that point.
void EffectPresetModel::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    const auto custom = FindCustomGroup(groups);
    if (custom == groups.end()) {
        LOG(ERROR) << "No user preset group to save: the presets info was never loaded";
        return;
    }
    try {
        const PictureUtil::SerializerCollectionPtr items =
            node->CreateChild(KEY_USER_PRESETS)->CreateCollection(ConfigData::ITEMS);
        for (const EffectPresetControllerPtr& preset : custom->items) {
            // Written aside first, so a preset that fails leaves no half-written entry behind.
            const PictureUtil::SerializerPtr entry = PictureUtil::SerializerString::Create(std::string());
            try {
                preset->Serialize(entry);
                items->AddCopy(*entry);
            } catch (const std::exception& error) {
                LOG(ERROR) << "Cannot save user preset " << preset->GetName() << ": " << error.what();
            }
        }
        // Unread entries go behind the readable ones, so their place can change: with B
        // unreadable, A, B, C is saved as A, C, B.
        for (std::size_t i = 0; i < d->keptItems->GetCount(); ++i)
            items->AddCopy(*d->keptItems->GetItem(i));

        const PictureUtil::SerializerCollectionPtr favourites = node->CreateCollection(KEY_FAVOURITES);
        // Goes through all groups, not just the user's, because presets of the other groups get no
        // entry of their own above and would lose the flag.
        for (const GroupInfo& group : groups) {
            for (const EffectPresetControllerPtr& preset : group.items) {
                if (!preset->IsFavourite())
                    continue;
                const PictureUtil::SerializerPtr favourite = favourites->AddItem();
                favourite->SetString(EffectInfo::KEY_GROUP, group.info.name);
                favourite->SetString(KEY_ID, preset->GetID());
            }
        }
    } catch (const std::exception& error) {
        LOG(ERROR) << "Cannot save the user's presets: " << error.what();
    }
}

QVariant EffectPresetModel::data(const QModelIndex& index, int role) const
{
    if (IsGroupElement(index)) {
        const PresetGroupInfo& info = groups[std::size_t(index.row())].info;
        switch (role) {
        case NameRole:
            return FromUtf8(info.name);
        // For a group this role carries the editable flag as a bool, while for a preset it is the
        // id text.
        case IdRole:
            return info.editable;
        case GroupDescriptionRole:
            return FromUtf8(info.description);
        default:
            return {};
        }
    }
    if (!IsSingleElement(index))
        return {};
    // A preset's index carries its group's row plus one as internal id, since 0 marks a group. The
    // third preset of the first group thus has row 2 and internal id 1.
    const GroupInfo& group = groups[std::size_t(index.internalId() - 1)];
    const EffectPresetControllerPtr& preset = group.items[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return FromUtf8(preset->GetName());
    case IdRole:
        return FromUtf8(preset->GetID());
    case AppliedRole:
        return preset->IsApplied();
    case PreviewRole:
        return preset->GetPreviewImage();
    case IntensityRole:
        return preset->GetIntensity();
    case IntensityMinRole:
        return preset->IntensityMin();
    case IntensityMaxRole:
        return preset->IntensityMax();
    case IntensityTypeRole:
        return QVariant::fromValue(preset->GetIntensitySettingType());
    case SettingsRole:
        return QVariant::fromValue(preset->GetSettings());
    case DefaultSettingsRole:
        return QVariant::fromValue(preset->GetSettingsDefault());
    case GroupEditableRole:
        return group.info.editable;
    case FavouriteRole:
        return preset->IsFavourite();
    case PopularRole:
        return preset->IsPopular();
    case DownloadableRole:
        return preset->IsDownloadable();
    default:
        return {};
    }
}

namespace {

// Accepts the enum itself or its number. A value that does not convert to a number, such as the
// text "abc", counts as IntensityTune with known still true; a number that is neither enumerator
// sets known to false, and setData then refuses it.
TuneSettingType ToTune(const QVariant& value, bool& known)
{
    known = true;
    if (value.userType() == qMetaTypeId<TuneSettingType>())
        return value.value<TuneSettingType>();
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return TuneSettingType::IntensityTune;
    known = number == int(TuneSettingType::IntensityTune) || number == int(TuneSettingType::SettingsTune);
    return TuneSettingType(number);
}

} // namespace

// Roles act as commands on one preset; group rows are refused. A true result means the command was
// accepted, not that something changed.
bool EffectPresetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!IsSingleElement(index))
        return false;
    // Held for the whole call: a command may remove or replace the row's controller.
    const EffectPresetControllerPtr preset =
        groups[std::size_t(index.internalId() - 1)].items[std::size_t(index.row())];
    // Applies the row's preset in place of the one applied: a failed apply leaves the image, and
    // so the flags, as they were.
    const auto applyInstead = [this, &preset, &index] {
        // Collected before any flag changes, so the catch block knows exactly which presets to
        // mark again.
        std::vector<EffectPresetControllerPtr> others;
        for (const GroupInfo& group : groups) {
            for (const EffectPresetControllerPtr& other : group.items) {
                if (other != preset && other->IsApplied())
                    others.push_back(other);
            }
        }
        // Cleared with act false, unlike the apply below, which passes true: the new preset is to
        // take the place of the old one, so no separate reset is asked for.
        for (const EffectPresetControllerPtr& other : others)
            other->SetApplied(false, false);
        try {
            preset->SetApplied(true, true);
        } catch (...) {
            for (const EffectPresetControllerPtr& other : others)
                other->SetApplied(true, false);
            // Sent although the flag should be as before, so that a view which already shows the
            // row as applied reads it again.
            emit dataChanged(index, index, {AppliedRole});
            throw;
        }
    };
    switch (role) {
    case NameRole:
        preset->SetName(value.toString().toStdString());
        return true;
    case AppliedRole: {
        const bool applied = value.toBool();
        const bool old = preset->IsApplied();
        if (applied)
            applyInstead();
        else
            preset->SetApplied(false, true);
        // Compared with the flag actually reached, not with the requested value, so applying a
        // preset that is applied already sends no signal.
        if (old != preset->IsApplied())
            emit dataChanged(index, index, {AppliedRole});
        return true;
    }
    case SaveChangesRole:
        preset->SaveChanges();
        return true;
    case IntensityRole: {
        const int intensity = value.toInt();
        // Skips a value equal to the current one, such as a view writing back what it has just
        // read.
        if (intensity != preset->GetIntensity())
            preset->SetIntensity(intensity, true);
        return true;
    }
    case TuneRole: {
        bool known = false;
        const TuneSettingType tune = ToTune(value, known);
        if (!known)
            return false;
        // Sent at the end of a change: for the intensity it closes the preview, for the sliders it
        // applies the preset with the values stored by SettingsRole.
        if (tune == TuneSettingType::IntensityTune) {
            preset->IntensityChangeEnd();
        } else {
            applyInstead();
        }
        return true;
    }
    case SettingsRole: {
        // A value of another type becomes an empty list, which is still passed on to the preset.
        const SliderSetting::List settings =
            value.canConvert<SliderSetting::List>() ? value.value<SliderSetting::List>() : SliderSetting::List();
        // Applied at once only if the preset reports a change and allows applying while its
        // sliders move. EffectPresetControllerBase does not allow it, so there the moves are only
        // stored until a TuneRole write with SettingsTune.
        if (preset->SetSettingsValues(settings) && preset->ApplySettingsOnProgress())
            setData(index, true, AppliedRole);
        return true;
    }
    case CreateUserPresetRole: {
        const auto custom = FindCustomGroup(groups);
        if (custom == groups.end())
            ThrowNoCustomGroup();
        // Made before any row is announced, so a factory that returns null leaves the model
        // untouched.
        const EffectPresetControllerPtr copy = d->factory->Clone(preset);
        if (!copy)
            return false;
        copy->SetName(value.toString().toStdString());
        copy->SetWorkspaceController(d->workspace);
        // Index of the custom group itself, hence internal id 0. If that group is row 4 and holds
        // three presets, the copy becomes row 3 below it.
        const QModelIndex customRow = createIndex(int(custom - groups.begin()), 0, quintptr(0));
        const int row = int(custom->items.size());
        beginInsertRows(customRow, row, row);
        custom->items.push_back(copy);
        endInsertRows();
        // The clone starts without a group, so it takes the name and editable flag of the one it
        // now belongs to.
        copy->SetGroupInfo(custom->info.name, custom->info.editable);
        const QModelIndex created = this->index(row, 0, customRow);
        // Tells listeners which row is the new preset, for instance to select it.
        emit dataChanged(created, created, {CreateUserPresetRole});
        return true;
    }
    case FavouriteRole:
        preset->SetFavourite(value.toBool());
        emit dataChanged(index, index, {FavouriteRole});
        return true;
    case ResetRole:
        // Applied again only when the reset changed something. The signal below has an empty role
        // list, which in Qt means that any role may have changed.
        if (preset->ResetSettingsValues())
            setData(index, true, AppliedRole);
        emit dataChanged(index, index, {});
        return true;
    case DownloadedResourceRole:
        preset->SetDownloadedResource(value.toString().toStdString());
        return true;
    default:
        return false;
    }
}

bool EffectPresetModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (!IsGroupElement(parent))
        return false;
    std::vector<EffectPresetControllerPtr>& items = groups[std::size_t(parent.row())].items;
    // Both numbers are widened before adding, so a large row and count cannot overflow int;
    // negative values are already refused by the tests before.
    if (row < 0 || count <= 0 || std::size_t(row) + std::size_t(count) > items.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    items.erase(items.begin() + row, items.begin() + row + count);
    endRemoveRows();
    return true;
}

// Takes over effects and intensity from outside without applying anything itself. If several
// groups hold the id, each such preset is loaded, but only the last one counts as found and the
// others lose their applied flag. If none holds it, all applied flags are cleared.
void EffectPresetModel::ActivatePreset(const std::string& id, const PictureCore::EffectsSettings& settings)
{
    EffectPresetControllerPtr found;
    for (const GroupInfo& group : groups) {
        for (const EffectPresetControllerPtr& preset : group.items) {
            if (preset->GetID() != id)
                continue;
            preset->Load(settings.EffectsConst());
            preset->SetIntensityFromEffectSettings(settings);
            found = preset;
        }
    }
    for (const GroupInfo& group : groups) {
        for (const EffectPresetControllerPtr& preset : group.items) {
            if (preset != found && preset->IsApplied())
                preset->SetApplied(false, false);
        }
    }
    emit dataChanged(QModelIndex(), QModelIndex(), {AppliedRole});
}

// The effects are wrapped in otherwise default settings, so the intensity is taken from just what
// the effects and those defaults give.
void EffectPresetModel::ActivatePreset(const std::string& id, const PictureCore::EffectSettingsConstList& effects)
{
    PictureCore::EffectsSettings settings;
    settings.SetEffectsConst(effects);
    ActivatePreset(id, settings);
}

void EffectPresetModel::ApplyCurrentChanges(bool save)
{
    const EffectPresetControllerPtr active = ActivePreset(groups);
    if (!active)
        return;
    // Saving goes straight to the preset; discarding goes through setData, which also asks for the
    // image to be reset and signals the row.
    if (save)
        active->SaveChanges();
    else
        setData(indexForItem(active), false, AppliedRole);
}

void EffectPresetModel::DiscardUserChanges()
{
    for (const GroupInfo& group : groups) {
        for (const EffectPresetControllerPtr& preset : group.items)
            preset->ResetSettingsValues();
    }
    // The all-ones value means no index, so the next apply works out its own starting point
    // instead of using a stored one.
    SetResetIndex(0xFFFFFFFFu);
}

// Needs the presets info to be loaded: without a user group it throws, whereas Serialize only
// logs.
QStringList EffectPresetModel::GetUserPresetNames() const
{
    const auto custom = FindCustomGroup(groups);
    if (custom == groups.end())
        ThrowNoCustomGroup();
    QStringList names;
    for (const EffectPresetControllerPtr& preset : custom->items)
        names << FromUtf8(preset->GetName());
    return names;
}

bool EffectPresetModel::HasUnsavedChanges() const
{
    // An applied preset counts as an unsaved change in itself; slider and intensity values are not
    // compared.
    return ActivePreset(groups) != nullptr;
}

void EffectPresetModel::SetResetIndex(unsigned int index)
{
    for (const GroupInfo& group : groups) {
        for (const EffectPresetControllerPtr& preset : group.items)
            preset->SetResetIndex(index);
    }
}

// Resets the sliders and applied flag of each preset as well, so ActivatePreset has to come after
// this call or its result is lost. The controller is also kept for presets copied later.
void EffectPresetModel::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    d->workspace = controller;
    for (const GroupInfo& group : groups) {
        for (const EffectPresetControllerPtr& preset : group.items)
            preset->SetWorkspaceController(controller);
    }
    emit dataChanged(QModelIndex(), QModelIndex(), {});
}

} // namespace Zantro::Varnel::VarnelPresets
