#pragma once

#include <PictureLoader/PictureLoaderExport.h>

#include <CoreIface/Exception.h>

namespace Zantro::PictureUtil {

// A picture that cannot be read; the description says why, TagFilename names the file.
class PICTURELOADER_EXPORT PictureLoaderException : public virtual Exception
{
public:
    ~PictureLoaderException() noexcept override;
};

} // namespace Zantro::PictureUtil
