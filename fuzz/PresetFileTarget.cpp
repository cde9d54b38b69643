/*
 * Runs the input as a preset file through the configuration parser and reads values from what it
 * reports. PresetReader receives the parser's callbacks and discards the results. No property is
 * checked, so a run fails only through a crash, an escaping exception or a sanitizer report.
 */
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <ConfStore/BaseConfig.h>
#include <ConfStore/IParserConfigGroup.h>

namespace Zantro::Fuzz {
namespace {

// Reads every value a preset reader would: names, items and the additional settings.
class PresetReader : public ConfStore::IParserConfigGroup
{
public:
    void ParseGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& items,
                    const PictureUtil::ConstSerializerPtr& group) override
    {
        (void)name;
        (void)group;
        ReadAll(items);
    }
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerCollectionPtr& defaultSettings) override
    {
        ReadAll(defaultSettings);
    }
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerPtr&) override {}

private:
    static void ReadAll(const PictureUtil::ConstSerializerCollectionPtr& items)
    {
        // A null collection ends the loop at once, so callers may pass one on unchecked.
        for (std::size_t i = 0; items && i < items->GetCount(); ++i) {
            const PictureUtil::ConstSerializerPtr item = items->GetItem(i);
            item->GetString("name", {});
            // The same key is read as an integer and as a double, so both conversions meet
            // whatever type the file holds.
            item->GetInt64("value", 0);
            item->GetDouble("value", 0.0);
            item->GetBool("enabled", true);
        }
    }
};

} // namespace

int FuzzPresetFile(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteInput(QStringLiteral("presets.json"), Bytes(data, size));
    PresetReader reader;
    ConfStore::BaseConfig().Parse(reader, {}, path.toStdString(), false);
    return 0;
}

} // namespace Zantro::Fuzz
