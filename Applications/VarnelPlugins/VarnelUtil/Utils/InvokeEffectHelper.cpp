#include "InvokeEffectHelper.h"

#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVignette.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace Zantro::Varnel {

namespace {

using Proc::SettingsEffectShapeMask;
using Key = std::pair<std::string, std::string>;
using Getter = std::function<double(boost::intrusive_ptr<const PictureCore::IEffectSettings>)>;
using Setter = std::function<void(boost::intrusive_ptr<PictureCore::IEffectSettings>, double)>;

template <class Settings>
Getter MaskGetter(double (SettingsEffectShapeMask::*get)() const)
{
    return [get](boost::intrusive_ptr<const PictureCore::IEffectSettings> settings) {
        return (dynamic_cast<const Settings&>(settings->GetSettings()).GetAlpha().*get)();
    };
}

// The held value is replaced by an edited copy, never changed in place.
template <class Settings>
Setter MaskSetter(void (SettingsEffectShapeMask::*set)(double))
{
    return [set](boost::intrusive_ptr<PictureCore::IEffectSettings> settings, double value) {
        Settings copy(dynamic_cast<const Settings&>(std::as_const(*settings).GetSettings()));
        SettingsEffectShapeMask mask(copy.GetAlpha());
        (mask.*set)(value);
        copy.SetAlpha(mask);
        settings->SetSettings(copy);
    };
}

const std::map<Key, Getter>& Getters()
{
    using Proc::SettingsEffectTiltShift;
    using Proc::SettingsEffectVignette;
    static const std::map<Key, Getter> getters = {
        {{SettingsEffectTiltShift::CLASS_ID, "Width"},
         MaskGetter<SettingsEffectTiltShift>(&SettingsEffectShapeMask::GetWidth)},
        {{SettingsEffectTiltShift::CLASS_ID, "Height"},
         MaskGetter<SettingsEffectTiltShift>(&SettingsEffectShapeMask::GetHeight)},
        {{SettingsEffectTiltShift::CLASS_ID, "Threshold"},
         MaskGetter<SettingsEffectTiltShift>(&SettingsEffectShapeMask::GetThreshold)},
        {{SettingsEffectVignette::CLASS_ID, "Width"},
         MaskGetter<SettingsEffectVignette>(&SettingsEffectShapeMask::GetWidth)},
        {{SettingsEffectVignette::CLASS_ID, "Height"},
         MaskGetter<SettingsEffectVignette>(&SettingsEffectShapeMask::GetHeight)},
    };
    return getters;
}

const std::map<Key, Setter>& Setters()
{
    using Proc::SettingsEffectTiltShift;
    using Proc::SettingsEffectVignette;
    static const std::map<Key, Setter> setters = {
        {{SettingsEffectTiltShift::CLASS_ID, "Width"},
         MaskSetter<SettingsEffectTiltShift>(&SettingsEffectShapeMask::SetWidth)},
        {{SettingsEffectTiltShift::CLASS_ID, "Height"},
         MaskSetter<SettingsEffectTiltShift>(&SettingsEffectShapeMask::SetHeight)},
        {{SettingsEffectTiltShift::CLASS_ID, "Threshold"},
         MaskSetter<SettingsEffectTiltShift>(&SettingsEffectShapeMask::SetThreshold)},
        {{SettingsEffectVignette::CLASS_ID, "Width"},
         MaskSetter<SettingsEffectVignette>(&SettingsEffectShapeMask::SetWidth)},
        {{SettingsEffectVignette::CLASS_ID, "Height"},
         MaskSetter<SettingsEffectVignette>(&SettingsEffectShapeMask::SetHeight)},
    };
    return setters;
}

std::shared_ptr<const Reflection::IMetaClass> MetaClassOf(const std::string& classId)
{
    return PictureCore::GetReflectionContainer()->GetMetaClass(classId);
}

template <class Table>
const typename Table::mapped_type& Find(const Table& table, const char* prefix, const std::string& name,
                                        const std::string& classId)
{
    const auto found = table.find({classId, name});
    if (found == table.end())
        BOOST_THROW_EXCEPTION(std::invalid_argument(prefix + name + " function is not registerd for effect " + classId +
                                                    "\n" + GetCallStack()));
    return found->second;
}

} // namespace

double InvokeEffectHelper::InvokeGet(const std::string& name,
                                     const boost::intrusive_ptr<const PictureCore::IEffectSettings>& settings)
{
    if (const auto meta = MetaClassOf(settings->GetClassId()))
        return meta->GetDouble(settings->GetSettings(), name);
    return Find(Getters(), "Get", name, settings->GetClassId())(settings);
}

void InvokeEffectHelper::InvokeSet(const std::string& name,
                                   const boost::intrusive_ptr<PictureCore::IEffectSettings>& settings, double value)
{
    if (const auto meta = MetaClassOf(settings->GetClassId())) {
        meta->SetDouble(settings->GetSettings(), name, value);
        return;
    }
    Find(Setters(), "Set", name, settings->GetClassId())(settings, value);
}

bool InvokeEffectHelper::MethodExists(const std::string& name, const std::string& classId)
{
    if (const auto meta = MetaClassOf(classId))
        return meta->GetMemberKind(name) != Reflection::MEMBER_KIND_NONE;
    const Key key{classId, name};
    return Getters().count(key) != 0 && Setters().count(key) != 0;
}

} // namespace Zantro::Varnel
