/*
 * Converts a preset's effects to serializer records and back, driven by the reflection data of
 * each settings class instead of code per effect. ReadEffectList creates each effect by its
 * record's class id and has SettingsRecord fill in the members; WriteEffectList sends the effects'
 * settings through the same class the other way. Settings and effect lists held inside a member
 * recurse along the same path. Input refused here surfaces as std::invalid_argument, so a caller
 * gets the whole list or an exception.
 */
#include "EffectListRecord.h"

#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureUtilInt/ISerializable.h>

#include <Paramstore/SettingsBase.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Zantro::Varnel::VarnelPresets::Internal {

namespace {

using PictureCore::IEffectSettings;
using Reflection::IMetaClass;

const std::string KEY_TEXT = "text";

// One settings object as a serializable record, member by member.
class SettingsRecord : public PictureUtil::ISerializableBase
{
public:
    // Constness picks the constructor: const settings leave write_ null, so such a record can only
    // be serialized, while Deserialize needs one made from modifiable settings. Either way the
    // record borrows the object, which must outlive it.
    SettingsRecord(const Proc::SettingsBase& settings) : read_(settings) {}
    SettingsRecord(Proc::SettingsBase& settings) : read_(settings), write_(&settings) {}

    std::string GetClassId() const override { return read_.GetClassId(); }

    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        const auto metaClass = PictureCore::GetReflectionContainer()->GetMetaClass(read_.GetClassId());
        if (!metaClass)
            return;
        for (const std::string& name : metaClass->GetMemberNames())
            WriteMember(*metaClass, name, node);
    }

    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override
    {
        const auto metaClass = PictureCore::GetReflectionContainer()->GetMetaClass(write_->GetClassId());
        if (!metaClass)
            return;
        for (const std::string& name : metaClass->GetMemberNames()) {
            // A member absent from the record keeps the value the settings already hold, so a
            // record may list just some of them.
            if (!node->HasKey(name))
                continue;
            try {
                ReadMember(*metaClass, name, node);
            } catch (const std::logic_error& error) {
                // Rethrowing adds the class and member name. The new exception is again a
                // std::logic_error, so a failure inside nested settings gains one such prefix per
                // level and spells out the path to the member. std::bad_cast is not a
                // std::logic_error and needs its own handler.
                throw std::invalid_argument("The preset's " + write_->GetClassId() + "." + name +
                                            " cannot be set: " + error.what());
            } catch (const std::bad_cast&) {
                throw std::invalid_argument("The preset's " + write_->GetClassId() + "." + name +
                                            " holds settings of another class");
            }
        }
    }

private:
    void WriteMember(const IMetaClass& metaClass, const std::string& name, const PictureUtil::SerializerPtr& node) const
    {
        switch (metaClass.GetMemberKind(name)) {
        case Reflection::MEMBER_KIND_FLAG:
            node->SetBool(name, metaClass.GetDouble(read_, name) != 0.0);
            return;
        case Reflection::MEMBER_KIND_INTEGER:
            // Reflection hands integers over as double; llround takes the nearest, so 2.9999 is
            // written as 3 where a cast would give 2.
            node->SetInt64(name, std::llround(metaClass.GetDouble(read_, name)));
            return;
        case Reflection::MEMBER_KIND_DOUBLE:
            node->SetDouble(name, metaClass.GetDouble(read_, name));
            return;
        case Reflection::MEMBER_KIND_TEXT:
            node->SetString(name, metaClass.GetText(read_, name));
            return;
        case Reflection::MEMBER_KIND_TEXTS: {
            const auto list = node->CreateCollection(name);
            for (const std::string& text : metaClass.GetTexts(read_, name))
                list->AddItem()->SetString(KEY_TEXT, text);
            return;
        }
        case Reflection::MEMBER_KIND_SETTINGS:
            node->WriteObject(name, SettingsRecord(metaClass.GetSettings(read_, name)));
            return;
        case Reflection::MEMBER_KIND_EFFECTS:
            WriteEffectList(node->CreateChild(name), metaClass.GetEffects(read_, name));
            return;
        default:
            return;
        }
    }

    void ReadMember(const IMetaClass& metaClass, const std::string& name, const PictureUtil::ConstSerializerPtr& node)
    {
        switch (metaClass.GetMemberKind(name)) {
        case Reflection::MEMBER_KIND_FLAG:
            metaClass.SetDouble(*write_, name, node->GetBool(name, false) ? 1.0 : 0.0);
            return;
        case Reflection::MEMBER_KIND_INTEGER:
        case Reflection::MEMBER_KIND_DOUBLE: {
            const double value = node->GetDouble(name, 0.0);
            // NaN and infinity are refused before they reach the settings; Deserialize catches the
            // throw and adds the member's name.
            if (!std::isfinite(value))
                throw std::invalid_argument("not a number");
            metaClass.SetDouble(*write_, name, value);
            return;
        }
        case Reflection::MEMBER_KIND_TEXT:
            metaClass.SetText(*write_, name, node->GetString(name, {}));
            return;
        case Reflection::MEMBER_KIND_TEXTS: {
            std::vector<std::string> texts;
            // Without a collection texts stays empty, and the member is set to an empty list
            // rather than kept.
            if (const auto list = node->GetCollection(name)) {
                for (std::size_t i = 0; i < list->GetCount(); ++i)
                    texts.push_back(list->GetItem(i)->GetString(KEY_TEXT, {}));
            }
            metaClass.SetTexts(*write_, name, texts);
            return;
        }
        case Reflection::MEMBER_KIND_SETTINGS: {
            const auto child = node->GetChild(name);
            const auto nestedClass = PictureCore::GetReflectionContainer()->GetMetaClass(child->GetClassId());
            if (!nestedClass)
                throw std::invalid_argument("unknown class \"" + child->GetClassId() + "\"");
            // Nested settings start from a new object, so members the child lacks take that
            // object's values, not the ones write_ holds in this member.
            const std::unique_ptr<Proc::SettingsBase> nested = nestedClass->Create();
            SettingsRecord(*nested).Deserialize(child);
            metaClass.SetSettings(*write_, name, *nested);
            return;
        }
        case Reflection::MEMBER_KIND_EFFECTS:
            metaClass.SetEffects(*write_, name, IEffectSettings::ToConstList(ReadEffectList(node->GetChild(name))));
            return;
        default:
            return;
        }
    }

    const Proc::SettingsBase& read_;
    Proc::SettingsBase* write_ = nullptr;
};

} // namespace

} // namespace Zantro::Varnel::VarnelPresets::Internal

namespace Zantro::Varnel::VarnelPresets {

// Effects come back in record order. A null node or one without the collection gives an empty
// list; an item without its effect record throws, dropping the effects read before it.
PictureCore::EffectSettingsList ReadEffectList(const PictureUtil::ConstSerializerPtr& node)
{
    using PictureCore::IEffectSettings;

    PictureCore::EffectSettingsList effects;
    const auto list = node ? node->GetCollection(IEffectSettings::EFFECTS) : nullptr;
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        const auto record = list->GetItem(i)->GetChild(IEffectSettings::EFFECT);
        if (!record)
            throw std::invalid_argument("An effect of the preset has no \"" + IEffectSettings::EFFECT + "\" record");
        boost::intrusive_ptr<IEffectSettings> effect = IEffectSettings::CreateEffectSettings(record->GetClassId());
        Internal::SettingsRecord(effect->GetSettings()).Deserialize(record);
        effects.push_back(std::move(effect));
    }
    return effects;
}

} // namespace Zantro::Varnel::VarnelPresets

namespace Zantro::Varnel::VarnelPresets::Internal {

void WriteEffectList(const PictureUtil::SerializerPtr& node, const PictureCore::EffectSettingsConstList& effects)
{
    const auto list = node->CreateCollection(IEffectSettings::EFFECTS);
    for (const auto& effect : effects) {
        // Null effects are left out rather than written as empty items, which ReadEffectList would
        // reject: a list of effect, null, effect gives two items.
        if (effect)
            list->AddItem()->WriteObject(IEffectSettings::EFFECT, SettingsRecord(effect->GetSettings()));
    }
}

} // namespace Zantro::Varnel::VarnelPresets::Internal
