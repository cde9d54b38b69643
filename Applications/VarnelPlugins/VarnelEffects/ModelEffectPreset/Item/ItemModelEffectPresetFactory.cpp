/*
 * Picks the item class and the intensity node for a catalogue entry, looking at the entry first
 * and its group second. Any std::exception from reading or construction ends in a logged warning
 * and null, so callers must test the result.
 */
#include "ItemModelEffectPresetFactory.h"

#include "ItemModelTexturesEffectPreset.h"

#include <PictureUtilInt/SettingsNames.h>

#include <glog/logging.h>

#include <exception>

namespace Zantro::Varnel::VarnelEffects {

namespace {

const std::string TEXTURES_CONTROLLER = "textures";

} // namespace

std::unique_ptr<IItemModelEffectPreset>
ItemModelEffectPresetFactory::Create(const PictureUtil::ConstSerializerPtr& entry,
                                     const PictureUtil::ConstSerializerPtr& group)
{
    using PictureUtil::ConfigData;
    // Declared outside the try block so that the warning can name the preset; it is empty if
    // reading the name was what failed.
    std::string name;
    try {
        name = entry->GetString(PictureUtil::EffectInfo::KEY_NAME, {});
        const PictureUtil::ConstSerializerPtr intensity =
            entry->HasKey(ConfigData::INTENSITY) ? entry->GetChild(ConfigData::INTENSITY)
                                                 : (group ? group->GetChild(ConfigData::INTENSITY) : nullptr);
        // In a "textures" group an entry without a controller becomes a textures item, while one
        // that names another controller stays plain.
        const std::string controller = entry->GetString(
            ConfigData::CONTROLLER, group ? group->GetString(ConfigData::CONTROLLER, {}) : std::string());
        if (controller == TEXTURES_CONTROLLER)
            return std::make_unique<ItemModelTexturesEffectPreset>(entry, intensity);
        return std::make_unique<ItemModelEffectPreset>(entry, intensity);
    } catch (const std::exception& error) {
        LOG(WARNING) << "The effect preset \"" << name << "\" is left out: " << error.what();
        return nullptr;
    }
}

} // namespace Zantro::Varnel::VarnelEffects
