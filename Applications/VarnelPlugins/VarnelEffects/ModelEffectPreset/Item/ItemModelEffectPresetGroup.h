#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/IItemModelEffectPresetGroup.h>

#include <memory>

namespace Zantro::Varnel::VarnelEffects {

class VARNELEFFECTS_EXPORT ItemModelEffectPresetGroup : public IItemModelEffectPresetGroup
{
public:
    // An empty entry: no name, not editable, no model.
    ItemModelEffectPresetGroup();
    // The entry owns `model` from now on.
    ItemModelEffectPresetGroup(std::string name, bool editable, QAbstractListModel* model);
    ItemModelEffectPresetGroup(const ItemModelEffectPresetGroup&) = delete;
    ItemModelEffectPresetGroup& operator=(const ItemModelEffectPresetGroup&) = delete;
    ~ItemModelEffectPresetGroup() override;

    const std::string& GetName() const override;
    bool IsEditable() const override;
    QAbstractListModel* GetModel() const override;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects
