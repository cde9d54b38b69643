#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <cstdint>

class QPixmap;

namespace Zantro::PictureUtil {

// An object that asked for a small preview of an image file and receives it on the GUI thread.
class ZANTRO_DECL_EXPORT IPreviewRequester
{
public:
    enum Mode
    {
        // From the image's embedded thumbnail; a better preview follows.
        THUMBNAIL = 0,
        // From the whole image; the request is complete.
        FULL = 1,
        // From the memory cache.
        CACHED = 2,
        // Loading failed; the pixmap is null and the request is complete.
        FAILED = 3,
    };

    virtual ~IPreviewRequester() = default;
    // Unique within the process.
    virtual std::uint64_t GetId() const = 0;
    virtual void OnPreviewReady(Mode mode, const QPixmap& preview) = 0;
    // True when a preview from the cache is not enough.
    virtual bool NonCachedRequired() const = 0;
};

} // namespace Zantro::PictureUtil
