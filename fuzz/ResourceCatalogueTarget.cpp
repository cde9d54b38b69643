/*
 * Parses the input as a resource list and checks the name filter on each item handed to the
 * callback.
 */
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <VarnelUtil/DownloadingUtil/ResourceParser.h>

#include <ConfStore/BaseConfig.h>

namespace Zantro::Fuzz {

int FuzzResourceCatalogue(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteInput(QStringLiteral("list.json"), Bytes(data, size));
    Varnel::ResourceParser parser([](const PictureUtil::ConstSerializerCollectionPtr& items) {
        Varnel::ForEachResourceItem(items, [](const PictureUtil::ISerializer& item) {
            const QString name = QString::fromStdString(item.GetString("name", {}));
            // Names the filter rejects are fine in the input; the failure would be accepting one
            // like "../a", which could lead out of a folder.
            if (Varnel::IsPlainResourceName(name))
                Check(!name.contains('/') && !name.contains(".."), "an unsafe name passed as plain");
            item.GetString("hash", {});
        });
    });
    ConfStore::BaseConfig().Parse(parser, {}, path.toStdString(), false);
    return 0;
}

} // namespace Zantro::Fuzz
