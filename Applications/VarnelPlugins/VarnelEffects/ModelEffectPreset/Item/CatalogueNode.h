#pragma once

#include <PictureUtilInt/ISerializer.h>

namespace Zantro::Varnel::VarnelEffects {

// A read-only view of a node of the effects catalogue that reads as the engine's own records, so
// the presets library and the engine's effect reader take it as they stand. The catalogue writes
//   - a stored object as {"name": class id, "data": {members}},
//   - an effect list under "keyEffectsCollection", each effect under "keyEffectItem",
//   - colours as 32-bit ARGB numbers;
// the view answers the class id, IEffectSettings::EFFECTS and EFFECT, and a colour member's text
// ("#RRGGBBAA") instead. Writing throws JsonException.
class CatalogueNode
{
public:
    // node as a view, or null for null.
    static PictureUtil::ConstSerializerPtr Wrap(const PictureUtil::ConstSerializerPtr& node);
};

} // namespace Zantro::Varnel::VarnelEffects
