/*
 * Turns the effect list of a settings node into effect objects by reflection. The outer loop
 * creates an effect from the class id of its record, then a recursive helper walks the members the
 * engine describes and sets those the node holds. Errors gather context on the way up: first the
 * member's name is put in front, then the effect's class id.
 */
#include "CatalogueEffects.h"

#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <Paramstore/SettingsBase.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using PictureCore::IEffectSettings;
using PictureUtil::ConstSerializerPtr;

// The class description drives the walk, so keys of the node that the class does not describe are
// ignored.
void ReadMembers(Proc::SettingsBase& settings, const ConstSerializerPtr& node)
{
    const auto metaClass = PictureCore::GetReflectionContainer()->GetMetaClass(settings.GetClassId());
    if (!metaClass)
        throw std::invalid_argument("no description of its members");
    for (const std::string& name : metaClass->GetMemberNames()) {
        if (!node->HasKey(name))
            continue;
        try {
            switch (metaClass->GetMemberKind(name)) {
            case Reflection::MEMBER_KIND_FLAG:
                // Flags have no setter of their own here and go through the numeric one as 1.0 or
                // 0.0.
                metaClass->SetDouble(settings, name, node->GetBool(name, false) ? 1.0 : 0.0);
                break;
            case Reflection::MEMBER_KIND_INTEGER:
            case Reflection::MEMBER_KIND_DOUBLE: {
                const double value = node->GetDouble(name, 0.0);
                // std::invalid_argument is a std::logic_error, so the handler below adds the
                // member's name to this message.
                if (!std::isfinite(value))
                    throw std::invalid_argument("not a number");
                metaClass->SetDouble(settings, name, value);
                break;
            }
            case Reflection::MEMBER_KIND_TEXT:
                metaClass->SetText(settings, name, node->GetString(name, {}));
                break;
            case Reflection::MEMBER_KIND_SETTINGS: {
                // The nested settings are filled as a clone and handed back whole, so members the
                // node lacks keep the values the outer object already had.
                const std::unique_ptr<Proc::SettingsBase> nested(metaClass->GetSettings(settings, name).Clone());
                ReadMembers(*nested, node->GetChild(name));
                metaClass->SetSettings(settings, name, *nested);
                break;
            }
            default:
                // Lists of texts and of effects: the catalogue writes none.
                break;
            }
        } catch (const std::logic_error& error) {
            // For nested settings the names stack from the outside in: "a" cannot be set: "b"
            // cannot be set: not a number.
            throw std::invalid_argument("\"" + name + "\" cannot be set: " + error.what());
        } catch (const std::bad_cast&) {
            throw std::invalid_argument("\"" + name + "\" holds settings of another class");
        }
    }
}

} // namespace

PictureCore::EffectSettingsList ReadCatalogueEffects(const ConstSerializerPtr& node)
{
    PictureCore::EffectSettingsList effects;
    const auto list = node->GetCollection(IEffectSettings::EFFECTS);
    // Testing the pointer first makes an absent list give an empty result.
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        const ConstSerializerPtr record = list->GetItem(i)->GetChild(IEffectSettings::EFFECT);
        if (!record)
            throw std::invalid_argument("an effect without its \"keyEffectItem\" record");
        const std::string classId = record->GetClassId();
        try {
            boost::intrusive_ptr<IEffectSettings> effect = IEffectSettings::CreateEffectSettings(classId);
            ReadMembers(effect->GetSettings(), record);
            effects.push_back(std::move(effect));
        } catch (const std::exception& error) {
            // One unreadable effect gives up the whole list, since the exception leaves the
            // function.
            throw std::invalid_argument("effect \"" + classId + "\": " + error.what());
        }
    }
    return effects;
}

} // namespace Zantro::Varnel::VarnelEffects
