#pragma once

#include <ZantroIO/DataStreams.h>

namespace Zantro::Core {

class Property;

// The text form of a property tree: JSON objects with "name", "value" and "children" (in order;
// names may repeat), empty members left out.
class ZANTROIO_EXPORT PropertySerializer
{
public:
    // Writes property to output, indented for people to read when indented is true.
    static void Serialize(const Property& property, const DataOutputPtr& output, bool indented);
    // Replaces property with the tree read from the rest of input. Malformed text throws
    // JsonException when strict is true; otherwise it leaves property as it was and returns false.
    static bool Deserialize(Property& property, const DataInputPtr& input, bool strict);
};

} // namespace Zantro::Core
