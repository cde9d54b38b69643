/*
 * Finds effect settings in a list by class id and creates new ones, either from a settings value
 * or from a class id resolved through the reflection container. Both creation paths end in the
 * same holder type.
 */
#include "IEffectSettings.h"

#include "Internal/EffectSettingsHolder.h"
#include "Reflection/IMetaClass.h"
#include "Reflection/IMetaClassContainer.h"

#include <stdexcept>

namespace Zantro::PictureCore {

const std::string IEffectSettings::EFFECTS = "EFFECTS";
const std::string IEffectSettings::EFFECT = "EFFECT";

IEffectSettings::~IEffectSettings() = default;

// The first match wins and null entries are skipped. The result is the list's own object, so
// changes to it show in the list.
boost::intrusive_ptr<IEffectSettings> IEffectSettings::Find(const EffectSettingsList& list, const std::string& classId)
{
    for (const auto& settings : list) {
        if (settings && settings->GetClassId() == classId)
            return settings;
    }
    return {};
}

boost::intrusive_ptr<const IEffectSettings> IEffectSettings::Find(const EffectSettingsConstList& list,
                                                                  const std::string& classId)
{
    for (const auto& settings : list) {
        if (settings && settings->GetClassId() == classId)
            return settings;
    }
    return {};
}

// Only the pointers are converted; both lists refer to the same effects.
EffectSettingsConstList IEffectSettings::ToConstList(const EffectSettingsList& list)
{
    return EffectSettingsConstList(list.begin(), list.end());
}

boost::intrusive_ptr<IEffectSettings> IEffectSettings::CreateEffectSettings(const Proc::SettingsBase& settings)
{
    return boost::intrusive_ptr<IEffectSettings>(new Internal::EffectSettingsHolder<IEffectSettings>(settings));
}

boost::intrusive_ptr<IEffectSettings> IEffectSettings::CreateEffectSettings(const std::string& classId)
{
    const auto metaClass = GetReflectionContainer()->GetMetaClass(classId);
    // An unknown id throws here, whereas Find reports a missing one with null.
    if (!metaClass)
        throw std::invalid_argument("No effect settings class has the id \"" + classId + "\"");
    return CreateEffectSettings(*metaClass->Create());
}

} // namespace Zantro::PictureCore
