/*
 * Holds a group's name, edit flag and list model, all fixed at construction.
 */
#include "ItemModelEffectPresetGroup.h"

#include <QAbstractListModel>

namespace Zantro::Varnel::VarnelEffects {

IItemModelEffectPresetGroup::~IItemModelEffectPresetGroup() = default;

struct ItemModelEffectPresetGroup::Data
{
    std::string name;
    bool editable = false;
    std::unique_ptr<QAbstractListModel> model;
};

ItemModelEffectPresetGroup::ItemModelEffectPresetGroup() : d(std::make_unique<Data>()) {}

ItemModelEffectPresetGroup::ItemModelEffectPresetGroup(std::string name, bool editable, QAbstractListModel* model)
    : d(std::make_unique<Data>())
{
    d->name = std::move(name);
    d->editable = editable;
    // Taken over by a std::unique_ptr, so the model must come from new and have no QObject parent
    // that would delete it too.
    d->model.reset(model);
}

// Deletes the model as well, so pointers got from GetModel end with the group.
ItemModelEffectPresetGroup::~ItemModelEffectPresetGroup() = default;

const std::string& ItemModelEffectPresetGroup::GetName() const
{
    return d->name;
}

bool ItemModelEffectPresetGroup::IsEditable() const
{
    return d->editable;
}

QAbstractListModel* ItemModelEffectPresetGroup::GetModel() const
{
    return d->model.get();
}

} // namespace Zantro::Varnel::VarnelEffects
