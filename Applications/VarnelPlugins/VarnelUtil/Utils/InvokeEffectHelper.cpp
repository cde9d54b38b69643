/*
 * Gets and sets an effect parameter by looking up the meta-class for the settings' class id, then
 * passing it the raw settings object and the parameter name. InvokeGet and InvokeSet share
 * MetaClassOf, which throws when the class is unknown, while MethodExists does its own lookup and
 * answers false.
 */
#include "InvokeEffectHelper.h"

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <memory>
#include <stdexcept>

namespace Zantro::Varnel {

namespace {

// The settings' own meta-class; a class the reflection does not describe has no parameters.
std::shared_ptr<const Reflection::IMetaClass> MetaClassOf(const char* prefix, const std::string& name,
                                                          const std::string& classId)
{
    auto meta = PictureCore::GetReflectionContainer()->GetMetaClass(classId);
    // Only the class is checked here; prefix and name just serve the message. "Get" and "Size"
    // begin it with "GetSize function is not registerd".
    if (!meta)
        BOOST_THROW_EXCEPTION(std::invalid_argument(prefix + name + " function is not registerd for effect " + classId +
                                                    "\n" + GetCallStack()));
    return meta;
}

} // namespace

double InvokeEffectHelper::InvokeGet(const std::string& name,
                                     const boost::intrusive_ptr<const PictureCore::IEffectSettings>& settings)
{
    // The id comes from the settings themselves, so the caller can't pass a class that doesn't
    // match.
    return MetaClassOf("Get", name, settings->GetClassId())->GetDouble(settings->GetSettings(), name);
}

void InvokeEffectHelper::InvokeSet(const std::string& name,
                                   const boost::intrusive_ptr<PictureCore::IEffectSettings>& settings, double value)
{
    MetaClassOf("Set", name, settings->GetClassId())->SetDouble(settings->GetSettings(), name, value);
}

bool InvokeEffectHelper::MethodExists(const std::string& name, const std::string& classId)
{
    const auto meta = PictureCore::GetReflectionContainer()->GetMetaClass(classId);
    // The null test must come first, as an unknown class has no meta-class to ask.
    return meta && meta->GetMemberKind(name) != Reflection::MEMBER_KIND_NONE;
}

} // namespace Zantro::Varnel
