/*
 * Makes empty exiv2-backed metadata objects and encodes such an object as an Exif block, giving an
 * empty result for any other implementation of the interface.
 */
#include <PictureCore/ExifEncoder.h>

#include "ExivImageMetadata.h"

namespace Zantro::PictureCore {

boost::intrusive_ptr<Proc::IImageMetadata> CreateImageMetadata()
{
    return new Internal::ExivImageMetadata();
}

std::vector<std::uint8_t> EncodeExif(const Proc::IImageMetadata& metadata, const std::vector<std::uint8_t>& thumbnail)
{
    const auto* exiv = dynamic_cast<const Internal::ExivImageMetadata*>(&metadata);
    if (!exiv)
        return {};
    if (thumbnail.empty())
        return exiv->EncodeExif();
    // The caller's metadata is const, so the thumbnail goes into a copy.
    boost::intrusive_ptr<Internal::ExivImageMetadata> copy = exiv->Copy();
    copy->SetThumbnail(thumbnail);
    return copy->EncodeExif();
}

} // namespace Zantro::PictureCore
