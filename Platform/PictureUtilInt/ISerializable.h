#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::PictureUtil {

class ISerializer;

// What a record implements to be written into and read back from a serializer node.
class ZANTRO_DECL_EXPORT ISerializableBase
{
public:
    // Recorded beside the object when it is stored under a key, so a reader can tell the kinds apart.
    virtual std::string GetClassId() const = 0;
    virtual void Serialize(const boost::intrusive_ptr<ISerializer>& node) const = 0;
    virtual void Deserialize(const boost::intrusive_ptr<const ISerializer>& node) = 0;
    virtual ~ISerializableBase() = default;
};

// The usual base: a record without a class id of its own records the empty one.
class ZANTRO_DECL_EXPORT ISerializable : public virtual ISerializableBase
{
public:
    std::string GetClassId() const override { return {}; }
};

} // namespace Zantro::PictureUtil
