/*
 * Hands out root handles over parsed JSON text; only a document given a store writes changes back.
 */
#include "SerializerString.h"

#include "Internal/SerializerJson.h"

namespace Zantro::PictureUtil {

using namespace Internal;

SerializerPtr SerializerString::Create(std::string& text)
{
    std::shared_ptr<Document> document = ParseJson(text);
    document->store = [&text](const Node& root) {
        // Cleared first because WriteJson appends.
        text.clear();
        WriteJson(root, text);
    };
    return MakeSerializer(std::move(document));
}

SerializerPtr SerializerString::Create(const std::string& text)
{
    return MakeSerializer(ParseJson(text));
}

} // namespace Zantro::PictureUtil
