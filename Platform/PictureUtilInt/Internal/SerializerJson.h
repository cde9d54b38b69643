#pragma once

// The JSON text form of the serializer tree, shared by the string serializer and the
// property serializer's text conversion.

#include "SerializerTree.h"

#include <PictureUtilInt/SerializerString.h>

#include <memory>
#include <string>

namespace Zantro::PictureUtil::Internal {

// Appends the JSON object of node to out; a node's class id travels beside its values.
void WriteJson(const Node& node, std::string& out);
// The document of text (empty text is an empty document). Throws JsonException when text is
// not a JSON object or goes beyond limits.
std::shared_ptr<Document> ParseJson(const std::string& text, const SerializerString::Limits& limits = {});

} // namespace Zantro::PictureUtil::Internal
