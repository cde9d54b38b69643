#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::PictureUtil {

// A cache its owner can empty.
class ZANTRO_DECL_EXPORT ICache
{
public:
    virtual ~ICache() = default;
    virtual void Reset() = 0;
};

} // namespace Zantro::PictureUtil
