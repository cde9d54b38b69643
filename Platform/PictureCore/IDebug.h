#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/Property.h>

namespace Zantro::PictureCore {

// The engine's state for diagnostics: history, memory, session.
class PICTURECORE_EXPORT IDebug
{
public:
    virtual Core::Property GetDebugInfo() const = 0;
    virtual ~IDebug();
};

} // namespace Zantro::PictureCore
