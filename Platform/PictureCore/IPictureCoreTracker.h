#pragma once

#include <PictureCore/ParamListString.h>
#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// Usage statistics of one open image: events of its tools, sent with the image's parameters.
class PICTURECORE_EXPORT IPictureCoreTracker
{
public:
    // Sends the event, with the image's parameters added, to the engine's statistics handler.
    virtual void TrackEventString(const std::string& name, const ParamListString& params) = 0;
    virtual void TrackOnceEventString(const std::string& name, const ParamListString& params) = 0;
    // The image's current parameters.
    virtual ParamListString GetParameters() const = 0;
    // Adds the image's parameters that `params` does not hold yet.
    virtual void FillParameters(ParamListString& params) const = 0;
    virtual ~IPictureCoreTracker();
};

} // namespace Zantro::PictureCore
