#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureUtilInt/ISerializer.h>

namespace Zantro::Varnel::VarnelEffects {

// The effect list of a settings node of the catalogue (a CatalogueNode view): each effect made by
// its class id, with the members the engine's reflection describes set from the node; members the
// node lacks keep their defaults. Throws std::invalid_argument naming the class id of an effect
// the engine does not know or whose member it cannot take.
//
// The presets library reads its own lists the same way; its reader is not exported.
PictureCore::EffectSettingsList ReadCatalogueEffects(const PictureUtil::ConstSerializerPtr& node);

} // namespace Zantro::Varnel::VarnelEffects
