#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/CoreIfaceExport.h>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Reflection {

class IMetaClass;

// The effect-settings classes the engine describes, by class id.
class ZANTRO_DECL_EXPORT IMetaClassContainer
{
public:
    virtual ~IMetaClassContainer();

    // The meta-class of `classId`; null when the engine does not describe that class.
    virtual std::shared_ptr<const IMetaClass> GetMetaClass(const std::string& classId) const = 0;
    // The ids of every described class, in order.
    virtual std::vector<std::string> GetClassIds() const = 0;
};

} // namespace Zantro::Reflection

namespace Zantro::PictureCore {

// The engine's container, built once and shared. It describes the platform's own settings
// classes; every other settings library adds its classes through RegisterMetaClass.
PICTURECORE_EXPORT std::shared_ptr<Reflection::IMetaClassContainer> GetReflectionContainer();

// Makes `metaClass` known to the engine's container, in place of one with the same class id. A
// settings library registers its classes when it loads; any thread may call it.
PICTURECORE_EXPORT void RegisterMetaClass(std::shared_ptr<const Reflection::IMetaClass> metaClass);

} // namespace Zantro::PictureCore
