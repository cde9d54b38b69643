/*
 * Registers the fonts named in a JSON configuration with Qt. LoadFonts hands a FontsParser to the
 * configuration reader, and its Deserialize adds the fonts one by one. LoadPathForFonts does this
 * for the library's own list, behind a once flag.
 */
#include "FontsLoader.h"

#include <ConfStore/BaseConfig.h>
#include <ConfStore/IParserConfigBase.h>
#include <CoreIface/JsonException.h>
#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SettingsNames.h>

#include <QFontDatabase>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <mutex>

namespace Zantro::Varnel {

namespace {

const std::string MODULE = "VarnelUtil";

class FontsParser : public ConfStore::IParserConfigBase
{
public:
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& root) override
    {
        static const std::string NAME = "name";
        if (!root->HasKey(PictureUtil::ConfigData::ITEMS))
            BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
        const auto items = root->GetCollection(PictureUtil::ConfigData::ITEMS);
        // A null collection ends the loop at once, so it counts as an empty list.
        for (std::size_t i = 0; items && i < items->GetCount(); ++i) {
            const auto item = items->GetItem(i);
            // An entry without a name stops the load; fonts registered before it stay registered.
            if (!item->HasKey(NAME))
                BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
            // The font is looked up under this library's module, even when the list came from
            // another one.
            const QString path = ConfStore::BaseConfig::ResourcePath(MODULE, item->GetString(NAME, {}), "Fonts");
            // Qt returns a font id from 0 up, or -1 on failure.
            if (QFontDatabase::addApplicationFont(path) < 0)
                VLOG(20) << "Cannot load" << path.toStdString();
        }
    }
};

} // namespace

bool LoadFonts(const std::string& module, const std::string& file)
{
    FontsParser parser;
    return ConfStore::BaseConfig().Parse(parser, module, file, true);
}

void LoadPathForFonts()
{
    // call_once lets an exception through and leaves the flag unset, so a failed load is retried.
    static std::once_flag loaded;
    std::call_once(loaded, [] { LoadFonts(MODULE, "Fonts-utf8-photo.json"); });
}

} // namespace Zantro::Varnel
