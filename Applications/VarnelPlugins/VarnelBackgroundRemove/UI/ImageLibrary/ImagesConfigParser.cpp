/*
 * Turns the catalogue of stock backgrounds into a list of entries. ReadImagesConfig hands a parser
 * to the config reader, whose result arrives through Deserialize, and returns the items gathered
 * there.
 */
#include "ImagesConfigParser.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>

#include <ConfStore/BaseConfig.h>
#include <CoreIface/JsonException.h>
#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SettingsNames.h>

#include <QRegularExpression>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

bool ImagesConfigParser::IsSafeName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(name).hasMatch();
}

// Starts from an empty list, so a parser used twice keeps nothing of the first reading. A root
// without the items key throws, while a null collection or null items are passed over.
void ImagesConfigParser::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& root)
{
    items.clear();
    if (!root->HasKey(PictureUtil::ConfigData::ITEMS))
        BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
    const PictureUtil::ConstSerializerCollectionPtr list = root->GetCollection(PictureUtil::ConfigData::ITEMS);
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        const PictureUtil::ConstSerializerPtr item = list->GetItem(i);
        if (!item)
            continue;
        ImageEntry entry;
        entry.name = QString::fromStdString(item->GetString(PictureUtil::ConfigData::GROUP_ITEM_NAME, {}));
        entry.hidden = item->GetBool(KEY_HIDDEN, false);
        entry.locale = QString::fromStdString(item->GetString(KEY_LOCALE, {}));
        // One bad name costs just its own entry; the log shows at most 80 characters of it.
        if (!IsSafeName(entry.name)) {
            LOG(WARNING) << "Skipping the background \"" << entry.name.left(80).toStdString() << "\": not a plain name";
            continue;
        }
        items.push_back(std::move(entry));
    }
}

std::vector<ImageEntry> ReadImagesConfig()
{
    ImagesConfigParser parser;
    const ConfStore::BaseConfig config;
    const std::string path = GetConfigPath(KEY_BACKGROUNDS, false).toStdString();
    // The built-in catalogue is read when there is no fetched file or that file fails to parse. If
    // the built-in one fails too, the caller gets whatever the parser holds, which may be nothing.
    if (path.empty() || !config.Parse(parser, {}, path, false))
        config.Parse(parser, MODULE_NAME, IMAGES_CONFIG_FILE, false);
    return parser.items;
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
