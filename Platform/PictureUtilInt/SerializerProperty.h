#pragma once

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/PictureUtilIntExport.h>
#include <PictureUtilInt/SerializerString.h>

#include <string>

namespace Zantro::Core {
class Property;
}

namespace Zantro::PictureUtil {

// A serializer over a property tree: each key is a child property; a node's own value holds its
// class id and a collection's elements are its children. Changes are written back into property,
// keeping its name, on the terms of SerializerString. Nodes made over one property while others
// are alive share their tree; the property should not be changed directly meanwhile. property
// must outlive the nodes.
class PICTUREUTILINT_EXPORT SerializerProperty
{
public:
    static SerializerPtr Create(Core::Property& property);

    // The tree under property as the JSON text of SerializerString, and back under a property
    // named name: the same values under the same keys, though JSON keeps no order of keys.
    // FromText throws JsonException when text is not a JSON object or goes beyond limits.
    static std::string ToText(const Core::Property& property);
    static Core::Property FromText(const std::string& text, const std::string& name,
                                   const SerializerString::Limits& limits);
};

} // namespace Zantro::PictureUtil
