#pragma once

#include <PictureUtilInt/ISerializable.h>

namespace Zantro::ConfStore {

// Base of a configuration reader: it overrides Deserialize, which BaseConfig::Parse calls with the
// configuration node. Readers that never write keep the empty Serialize.
class ZANTRO_DECL_EXPORT IParserConfigBase : public virtual PictureUtil::ISerializable
{
public:
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>&) const override {}
};

} // namespace Zantro::ConfStore
