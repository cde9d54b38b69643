#pragma once

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/PictureUtilIntExport.h>

#include <string>

namespace Zantro::PictureUtil {

// A serializer over JSON text: the root node is the document's top-level object.
class PICTUREUTILINT_EXPORT SerializerString
{
public:
    // Reads text (empty text is an empty document) and writes every change back into it, so the
    // caller's string holds the finished document after the last write. text must outlive the node.
    // Throws JsonException when text is not a JSON object.
    static SerializerPtr Create(std::string& text);
    // Reads text; changes stay in memory.
    static SerializerPtr Create(const std::string& text);
};

} // namespace Zantro::PictureUtil
