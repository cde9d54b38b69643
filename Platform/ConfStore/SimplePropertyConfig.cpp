/*
 * Reads the "items" list of a configuration file and passes each entry to a visitor as a
 * Core::Property. Entries are checked one at a time, so the visitor may have seen several before a
 * bad one throws; a caller that wants all or nothing must collect them first.
 */
#include "SimplePropertyConfig.h"

#include "ConfigException.h"
#include "Internal/ConfigDocument.h"

#include <CoreIface/Property.h>
#include <PictureUtilInt/SettingsNames.h>

#include <QString>

namespace Zantro::ConfStore {

SimplePropertyConfig::SimplePropertyConfig(const ioPath& file) : file_(file) {}

bool SimplePropertyConfig::Parse(const Visitor& visitor) const
{
    const QString path = QString::fromStdString(file_.utf8string());
    PictureUtil::ConstSerializerPtr node = Internal::ReadConfigNode(path);
    if (!node)
        return false;
    try {
        PictureUtil::ConstSerializerCollectionPtr items = node->GetCollection(PictureUtil::ConfigData::ITEMS);
        if (!items)
            throw ConfigException(path.toStdString(), "no \"items\" list");
        for (std::size_t i = 0; i < items->GetCount(); ++i) {
            PictureUtil::ConstSerializerPtr item = items->GetItem(i);
            // A name is required, while a missing value becomes an empty string. The index in the
            // message counts from 0.
            if (!item->HasKey("name"))
                throw ConfigException(path.toStdString(), "item " + std::to_string(i) + " has no \"name\"");
            const Core::Property property(item->GetString("name", {}), item->GetString("value", {}));
            // Calling an empty std::function would throw; without a visitor the loop just checks
            // the entries.
            if (visitor)
                visitor(property);
        }
    } catch (const ConfigException&) {
        throw;
    } catch (const JsonException& e) {
        // This also catches a JsonException thrown by the visitor, which then leaves as a
        // ConfigException for this file.
        throw ConfigException(path.toStdString(), GetDescription(e));
    }
    return true;
}

} // namespace Zantro::ConfStore
