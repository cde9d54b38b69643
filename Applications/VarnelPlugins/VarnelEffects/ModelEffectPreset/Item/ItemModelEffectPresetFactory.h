#pragma once

#include <VarnelEffects/ModelEffectPreset/Item/IItemModelEffectPreset.h>

#include <PictureUtilInt/ISerializer.h>

#include <memory>

namespace Zantro::Varnel::VarnelEffects {

// Makes the item of one catalogue entry of a group: the entry's own intensity in place of the
// group's, a textures item for the controller "textures" (the entry's, else the group's).
class VARNELEFFECTS_EXPORT ItemModelEffectPresetFactory
{
public:
    // Null, with a warning naming the preset and the reason (the class id of an effect that
    // cannot be created or read), for an entry that cannot be read: one bad entry of an edited
    // catalogue leaves the others usable.
    static std::unique_ptr<IItemModelEffectPreset> Create(const PictureUtil::ConstSerializerPtr& entry,
                                                          const PictureUtil::ConstSerializerPtr& group);
};

} // namespace Zantro::Varnel::VarnelEffects
