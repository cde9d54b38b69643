#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureUtilInt/ISerializable.h>

namespace Zantro::Varnel {

// An item that can be selected on the scene.
class ZANTRO_DECL_EXPORT ISelectable : public virtual PictureUtil::ISerializableBase
{
public:
    virtual bool IsSelected() const = 0;
};

} // namespace Zantro::Varnel
