#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <ConfStore/IParserConfigBase.h>
#include <PictureUtilInt/ISerializer.h>

#include <QString>

#include <functional>

namespace Zantro::Varnel {

// The container of the downloaded resource lists (the catalogue and the checksum lists): a root
// object whose required "items" array is handed, unread, to the creator's items function.
class VARNELUTIL_EXPORT ResourceParser : public ConfStore::IParserConfigBase
{
public:
    using ItemsFunction = std::function<void(const PictureUtil::ConstSerializerCollectionPtr& items)>;

    explicit ResourceParser(ItemsFunction items);
    ~ResourceParser() override;

    // Throws JsonException "Not all required nodes are found in config" without "items".
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

private:
    ItemsFunction items_;
};

// Calls visit with each object of a list's items, in order; an item that is not an object, or
// one whose fields visit cannot read as it reads them (a JsonException), is skipped with a
// warning, so one bad item costs only itself.
VARNELUTIL_EXPORT void ForEachResourceItem(const PictureUtil::ConstSerializerCollectionPtr& items,
                                           const std::function<void(const PictureUtil::ISerializer& item)>& visit);

// Whether a name or folder from a downloaded list may become part of a local path or a URL:
// letters, digits, "_", "-" and "." only, neither empty nor "." or "..".
VARNELUTIL_EXPORT bool IsPlainResourceName(const QString& name);

} // namespace Zantro::Varnel
