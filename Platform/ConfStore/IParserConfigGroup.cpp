/*
 * Walks a grouped preset document and hands its parts to the reader's virtual methods; without
 * "groups" it throws before handing over anything.
 */
#include "IParserConfigGroup.h"

#include <CoreIface/JsonException.h>

namespace Zantro::ConfStore {

void IParserConfigGroup::Deserialize(const PictureUtil::ConstSerializerPtr& node)
{
    PictureUtil::ConstSerializerCollectionPtr groups = node->GetCollection("groups");
    if (!groups)
        throw JsonException("Not all required nodes are found in config: no \"groups\"");
    // The slider definitions first: each group's presets take them when they are made.
    ParseAdditionalInfo(node->GetCollection("sliderSettings"));
    for (std::size_t i = 0; i < groups->GetCount(); ++i) {
        PictureUtil::ConstSerializerPtr group = groups->GetItem(i);
        if (!group->GetBool("enabled", true))
            continue;
        // The items list is passed on unchecked, so ParseGroup must cope with null; a missing name
        // arrives as an empty string.
        ParseGroup(group->GetString("name", {}), group->GetCollection("items"), group);
    }
}

} // namespace Zantro::ConfStore
