/*
 * Turns effects into JSON records and back, driven by the member names and kinds that the
 * reflection container gives for each class. Writing goes from ToJson through SettingsToJson to
 * MemberToJson, and reading mirrors it from FromJson through SettingsFromJson to MemberFromJson;
 * both recurse for nested settings and effect lists. Reading checks each described member and ends
 * in Damaged at the first that does not fit, so no half-read effect is returned. The keys and JSON
 * types written on one side must match what the other side asks for.
 */
#include "EffectJson.h"

#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/ResizeSettings.h>

#include <Paramstore/SettingsBase.h>
#include <Paramstore/SettingsResizer.h>

#include <QJsonArray>

#include <glog/logging.h>

#include <cmath>
#include <limits>

namespace Zantro::PictureCore::Internal {

namespace {

using Reflection::IMetaClass;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

[[noreturn]] void Refuse(const std::string& text)
{
    throw EffectJson::Damaged(text);
}

// Null both for an unknown class and for one not described whole, because writing treats the two
// alike. Reading asks the container itself, since there they are refused with different messages.
std::shared_ptr<const IMetaClass> WholeMetaClass(const std::string& classId)
{
    const auto metaClass = GetReflectionContainer()->GetMetaClass(classId);
    return metaClass && metaClass->DescribesWholeValue() ? metaClass : nullptr;
}

// Declared ahead because settings and their members call each other: a member may hold settings,
// and those have members again.
QJsonObject SettingsToJson(const Proc::SettingsBase& settings);
std::unique_ptr<Proc::SettingsBase> SettingsFromJson(const QJsonObject& object);

QJsonValue MemberToJson(const IMetaClass& metaClass, const Proc::SettingsBase& settings, const std::string& name)
{
    switch (metaClass.GetMemberKind(name)) {
    case Reflection::MEMBER_KIND_FLAG:
        return metaClass.GetDouble(settings, name) != 0.0;
    case Reflection::MEMBER_KIND_TEXT:
        return Q(metaClass.GetText(settings, name));
    case Reflection::MEMBER_KIND_TEXTS: {
        QJsonArray texts;
        for (const std::string& text : metaClass.GetTexts(settings, name))
            texts.append(Q(text));
        return texts;
    }
    case Reflection::MEMBER_KIND_SETTINGS:
        return SettingsToJson(metaClass.GetSettings(settings, name));
    case Reflection::MEMBER_KIND_EFFECTS: {
        QJsonArray effects;
        for (const auto& effect : metaClass.GetEffects(settings, name)) {
            // Null entries are not written, so the list read back can be shorter than the one held
            // here.
            if (effect)
                effects.append(EffectJson::ToJson(*effect));
        }
        return effects;
    }
    // The remaining kinds travel as a double, the one number type of JSON; SetScalar reads them
    // back.
    default:
        return metaClass.GetDouble(settings, name);
    }
}

// A scalar comes back exactly as it was written unless the member's setter refused it: a
// value outside the member's range (floats allowing for their own precision).
void SetScalar(const IMetaClass& metaClass, Proc::SettingsBase& settings, const std::string& name,
               const QJsonValue& value)
{
    const std::string where = metaClass.GetClassId() + "." + name;
    double number = 0.0;
    if (metaClass.GetMemberKind(name) == Reflection::MEMBER_KIND_FLAG) {
        if (!value.isBool())
            Refuse("The flag " + where + " is not true or false");
        number = value.toBool() ? 1.0 : 0.0;
    } else {
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            Refuse("The value of " + where + " is not a number");
        number = value.toDouble();
    }
    // out_of_range is turned into Damaged here because the handlers in MemberFromJson do not cover
    // it.
    try {
        metaClass.SetDouble(settings, name, number);
    } catch (const std::out_of_range&) {
        Refuse("The value " + std::to_string(number) + " of " + where + " is outside its range");
    }
    // Reading the value back finds a setter that changed it without throwing, such as one that
    // clamps or cuts off a fraction. The tolerance is about 4.8e-7 for numbers up to 1 in size and
    // grows with them, to about 4.8e-4 at 1000, so rounding to float passes while 2.5 kept as 2 is
    // refused.
    const double back = metaClass.GetDouble(settings, name);
    const double tolerance = std::max(1.0, std::fabs(number)) * 4.0 * double(std::numeric_limits<float>::epsilon());
    // The negated comparison also refuses a NaN read back, which a plain "greater than" would let
    // through.
    if (!(std::fabs(back - number) <= tolerance))
        Refuse("The value " + std::to_string(number) + " of " + where + " is outside its range");
}

// Checks the JSON type before each setter, as Qt's conversions give an empty text, array or object
// for a wrong type instead of failing. A Damaged thrown inside the try, also from nested records,
// passes both handlers unchanged, because it derives from runtime_error and they catch bad_cast
// and invalid_argument.
void MemberFromJson(const IMetaClass& metaClass, Proc::SettingsBase& settings, const std::string& name,
                    const QJsonValue& value)
{
    const std::string where = metaClass.GetClassId() + "." + name;
    try {
        switch (metaClass.GetMemberKind(name)) {
        case Reflection::MEMBER_KIND_TEXT:
            if (!value.isString())
                Refuse("The text of " + where + " is missing");
            metaClass.SetText(settings, name, value.toString().toStdString());
            return;
        case Reflection::MEMBER_KIND_TEXTS: {
            if (!value.isArray())
                Refuse("The texts of " + where + " are missing");
            std::vector<std::string> texts;
            for (const QJsonValue& text : value.toArray()) {
                if (!text.isString())
                    Refuse("A text of " + where + " is not a text");
                texts.push_back(text.toString().toStdString());
            }
            metaClass.SetTexts(settings, name, texts);
            return;
        }
        case Reflection::MEMBER_KIND_SETTINGS: {
            if (!value.isObject())
                Refuse("The settings of " + where + " are missing");
            const std::unique_ptr<Proc::SettingsBase> nested = SettingsFromJson(value.toObject());
            // A nested record with only its class id gives null. Unlike an entry of an effect list
            // it cannot be left out, since the member needs a value, so the whole record is
            // refused.
            if (!nested)
                Refuse("The settings of " + where + " were not kept");
            metaClass.SetSettings(settings, name, *nested);
            return;
        }
        case Reflection::MEMBER_KIND_EFFECTS: {
            if (!value.isArray())
                Refuse("The effects of " + where + " are missing");
            EffectSettingsConstList effects;
            for (const QJsonValue& effect : value.toArray()) {
                if (!effect.isObject())
                    Refuse("An effect of " + where + " is damaged");
                // An entry kept without its settings is dropped and the others keep their order.
                if (auto read = EffectJson::FromJson(effect.toObject()))
                    effects.push_back(std::move(read));
            }
            metaClass.SetEffects(settings, name, effects);
            return;
        }
        default:
            SetScalar(metaClass, settings, name, value);
        }
    } catch (const std::bad_cast&) {
        Refuse("The settings of " + where + " are of another class");
    } catch (const std::invalid_argument& error) {
        Refuse("The value of " + where + " cannot be read: " + error.what());
    }
}

QJsonObject SettingsToJson(const Proc::SettingsBase& settings)
{
    QJsonObject object;
    object["class"] = Q(settings.GetClassId());
    const auto metaClass = WholeMetaClass(settings.GetClassId());
    // Without "members" the record carries the class id alone. SettingsFromJson goes by the
    // missing key, so a class described whole but without any members must still write an empty
    // object.
    if (!metaClass)
        return object;
    QJsonObject members;
    for (const std::string& name : metaClass->GetMemberNames())
        members[Q(name)] = MemberToJson(*metaClass, settings, name);
    object["members"] = members;
    return object;
}

// Null for settings written without their members.
std::unique_ptr<Proc::SettingsBase> SettingsFromJson(const QJsonObject& object)
{
    const std::string classId = object["class"].toString().toStdString();
    // Written without members: the entry's pixels stand for it, as they always did.
    if (!object.contains("members")) {
        LOG(WARNING) << "The settings of a " << classId << " effect are not kept in sessions";
        return nullptr;
    }
    const auto metaClass = GetReflectionContainer()->GetMetaClass(classId);
    if (!metaClass)
        Refuse("The session holds settings of the unknown class \"" + classId + "\"");
    if (!metaClass->DescribesWholeValue() || !object["members"].isObject())
        Refuse("The session holds " + classId + " settings that cannot be rebuilt");
    std::unique_ptr<Proc::SettingsBase> settings = metaClass->Create();
    const QJsonObject members = object["members"].toObject();
    // The loop follows the class's own names, not the record's: a name absent from the record is
    // refused, while an extra one in the record is ignored. A member newly described for a class
    // therefore makes its earlier records unreadable.
    for (const std::string& name : metaClass->GetMemberNames()) {
        if (!members.contains(Q(name)))
            Refuse("The session holds a " + classId + " effect without its " + name);
        MemberFromJson(*metaClass, *settings, name, members[Q(name)]);
    }
    return settings;
}

unsigned int Side(const QJsonObject& helper, const char* key)
{
    // A missing or non-numeric side becomes -1 and fails the range check, as NaN does. 4294967295
    // is accepted and 12.5 refused, so the cast below gets a whole number that fits.
    const double value = helper[key].toDouble(-1.0);
    if (!(value >= 0.0 && value <= double(std::numeric_limits<std::uint32_t>::max())) || value != std::floor(value))
        Refuse(std::string("The helper setting's ") + key + " is damaged");
    return unsigned(value);
}

} // namespace

QJsonObject EffectJson::ToJson(const IEffectSettings& effect)
{
    QJsonObject object = SettingsToJson(effect.GetSettings());
    const HelperSetting& helper = effect.GetHelperSetting();
    // Only a helper setting that differs from the default one is written; without the key,
    // FromJson leaves the helper as the new effect has it.
    if (helper != HelperSetting()) {
        QJsonObject record;
        record["applyMode"] = helper.GetApplyMode();
        record["maxWidth"] = double(helper.GetMaxWidth());
        record["maxHeight"] = double(helper.GetMaxHeight());
        object["helper"] = record;
    }
    // These two values belong to the effect and not to its settings, so the member records do not
    // hold them.
    if (const auto* resize = dynamic_cast<const ResizeSettings*>(&effect)) {
        object["uom"] = int(resize->GetUOM());
        object["resizeResolution"] = resize->GetResolution();
    }
    return object;
}

boost::intrusive_ptr<IEffectSettings> EffectJson::FromJson(const QJsonObject& object)
{
    const std::unique_ptr<Proc::SettingsBase> settings = SettingsFromJson(object);
    if (!settings)
        return nullptr;
    boost::intrusive_ptr<IEffectSettings> effect;
    // A resize made by the resize tool comes back with the unit and resolution it recorded.
    const auto* resizer = dynamic_cast<const Proc::SettingsResizer*>(settings.get());
    // Resizer settings without "uom" were not written from a ResizeSettings and take the general
    // way below.
    if (resizer && object.contains("uom")) {
        const int uom = object["uom"].toInt(-1);
        const double resolution = object["resizeResolution"].toDouble(0.0);
        if (uom < ResizeSettings::UOM_PIXELS || uom > ResizeSettings::UOM_INCHES || !std::isfinite(resolution))
            Refuse("The unit of a resize is damaged");
        auto resize = ResizeSettings::Create(*resizer);
        resize->SetUOM(ResizeSettings::SizeUOM(uom));
        resize->SetResolution(resolution);
        effect = resize;
    } else {
        effect = IEffectSettings::CreateEffectSettings(*settings);
    }
    if (object.contains("helper")) {
        // A "helper" that is not an object turns into an empty one, and the applyMode check then
        // refuses it.
        const QJsonObject helper = object["helper"].toObject();
        if (!helper["applyMode"].isDouble())
            Refuse("The helper setting of a " + effect->GetClassId() + " effect is damaged");
        effect->GetHelperSetting().SetApplyMode(helper["applyMode"].toInt());
        effect->GetHelperSetting().SetMaxWidth(Side(helper, "maxWidth"));
        effect->GetHelperSetting().SetMaxHeight(Side(helper, "maxHeight"));
    }
    return effect;
}

} // namespace Zantro::PictureCore::Internal
