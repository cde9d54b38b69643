#pragma once

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/PictureUtilIntExport.h>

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
};

} // namespace Zantro::PictureUtil
