#pragma once

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/PictureUtilIntExport.h>

#include <cstddef>
#include <limits>
#include <string>

namespace Zantro::PictureUtil {

// A serializer over JSON text: the root node is the document's top-level object.
class PICTUREUTILINT_EXPORT SerializerString
{
public:
    // Bounds on a document read from outside: the size of its text in bytes, how deep its
    // objects and arrays nest (the root object is level 1) and how many values it holds in all.
    struct Limits
    {
        std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
        int maxDepth = std::numeric_limits<int>::max();
        std::size_t maxValues = std::numeric_limits<std::size_t>::max();
    };

    // Reads text (empty text is an empty document) and writes the document back into it after
    // every change, once no node below the root is held any more: a write through the root
    // shows at once, a write through a child node when that node is released. text must outlive
    // the nodes. Throws JsonException when text is not a JSON object.
    static SerializerPtr Create(std::string& text);
    // Reads text; changes stay in memory.
    static SerializerPtr Create(const std::string& text);
};

} // namespace Zantro::PictureUtil
