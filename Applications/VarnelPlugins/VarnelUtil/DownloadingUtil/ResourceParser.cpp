/*
 * Reads the outer shape of a resource list and offers helpers for its entries. Deserialize insists
 * on the items key and passes the collection on; ForEachResourceItem walks such a collection and
 * confines a bad entry's damage to itself, while IsPlainResourceName judges a single name.
 */
#include "ResourceParser.h"

#include <PictureUtilInt/ISerializer.h>

#include <CoreIface/JsonException.h>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

namespace Zantro::Varnel {

ResourceParser::ResourceParser(ItemsFunction items) : items_(std::move(items)) {}

ResourceParser::~ResourceParser() = default;

void ResourceParser::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    static const std::string ITEMS = "items";
    if (!node->HasKey(ITEMS))
        BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
    items_(node->GetCollection(ITEMS));
}

void ForEachResourceItem(const PictureUtil::ConstSerializerCollectionPtr& items,
                         const std::function<void(const PictureUtil::ISerializer& item)>& visit)
{
    // A null collection simply gives no rounds.
    for (std::size_t i = 0; items && i < items->GetCount(); ++i) {
        PictureUtil::ConstSerializerPtr item;
        try {
            // A JsonException leaves item null, so it ends in the same skip as a null result.
            item = items->GetItem(i);
        } catch (const JsonException&) {
        }
        if (!item) {
            LOG(WARNING) << "Resource list item " << i << " is not an object and is skipped";
            continue;
        }
        try {
            // Only JsonException is caught; any other exception from visit ends the walk.
            visit(*item);
        } catch (const JsonException& error) {
            LOG(WARNING) << "Resource list item " << i << " is skipped: " << error.what();
        }
    }
}

bool IsPlainResourceName(const QString& name)
{
    // Two dots in a row are refused anywhere, so "a..b" fails while "model.dat" passes.
    if (name.isEmpty() || name == "." || name == ".." || name.contains(".."))
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // Explicit ASCII ranges keep out accented letters, slashes and spaces.
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                           u == '-' || u == '.';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace Zantro::Varnel
