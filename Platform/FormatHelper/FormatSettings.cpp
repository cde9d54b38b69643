/*
 * Implements the option objects that travel with a save. Each Create method returns a counted
 * subclass of its public class, which supplies the identifier and the cloning, so callers hold the
 * objects through intrusive pointers. The identifiers tell the classes apart when a mixed list is
 * searched.
 */
#include "FormatSettings.h"

#include <CoreIface/RefCounted.h>

#include <algorithm>

namespace Zantro::PictureUtil {

namespace {

// The reference count is the implementation's, so the public classes stay plain value holders.
template <class Settings>
class Counted final : public RefCounted<Settings>
{
public:
    std::string GetClassId() const override { return Settings::CLASS_ID; }
    // Copies through the concrete type, so the options of the derived class come along.
    FormatSettingsPtr CloneSettings() const override { return new Counted(*this); }
};

} // namespace

const std::string JpegFormatSettings::CLASS_ID = "JpegFormatSettings";
const std::string WebpFormatSettings::CLASS_ID = "WebpFormatSettings";
const std::string HeifFormatSettings::CLASS_ID = "HeifFormatSettings";
const std::string TiffFormatSettings::CLASS_ID = "TiffFormatSettings";

namespace Tiff {
const std::string TAG_COMPRESSION_ALGORITHM = "compression";
const std::string VAL_COMPRESSION_ALGORITHM_PACKBITS = "packbits";
const std::string VAL_COMPRESSION_ALGORITHM_RAW = "raw";
const std::string VAL_COMPRESSION_ALGORITHM_LZW = "lzw";
const std::string VAL_COMPRESSION_ALGORITHM_DEFLATE = "deflate";
} // namespace Tiff

void QualityFormatSettings::SetQuality(int quality)
{
    // Out-of-range values are pulled to the nearest end: 0 becomes 1, 99 becomes 32.
    quality_ = std::clamp(quality, 1, 32);
}

boost::intrusive_ptr<JpegFormatSettings> JpegFormatSettings::Create()
{
    return new Counted<JpegFormatSettings>();
}

boost::intrusive_ptr<WebpFormatSettings> WebpFormatSettings::Create()
{
    return new Counted<WebpFormatSettings>();
}

boost::intrusive_ptr<HeifFormatSettings> HeifFormatSettings::Create()
{
    return new Counted<HeifFormatSettings>();
}

// Copies a namespace-scope string, so no settings may be created during another source file's
// static initialisation.
TiffFormatSettings::TiffFormatSettings() : compression_(Tiff::VAL_COMPRESSION_ALGORITHM_LZW) {}

boost::intrusive_ptr<TiffFormatSettings> TiffFormatSettings::Create()
{
    return new Counted<TiffFormatSettings>();
}

} // namespace Zantro::PictureUtil
