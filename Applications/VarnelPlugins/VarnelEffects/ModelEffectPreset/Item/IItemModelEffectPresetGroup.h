#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <string>

class QAbstractListModel;

namespace Zantro::Varnel::VarnelEffects {

// One group of the catalogue as the group model lists it: its name, whether the user may edit
// it, and the list model of its presets.
class VARNELEFFECTS_EXPORT IItemModelEffectPresetGroup
{
public:
    virtual ~IItemModelEffectPresetGroup();
    virtual const std::string& GetName() const = 0;
    virtual bool IsEditable() const = 0;
    // Null for an empty entry.
    virtual QAbstractListModel* GetModel() const = 0;
};

} // namespace Zantro::Varnel::VarnelEffects
