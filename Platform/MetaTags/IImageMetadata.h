#pragma once

#include <MetaTags/MetaTagsExport.h>

#include <ProcIface/IBlob.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::MetaTags {

// Tags gathered by name and written out as one Exif block, as image containers embed it.
class METATAGS_EXPORT IImageMetadata : public virtual IRefCountable
{
public:
    // Sets family.group.tag ("Exif", "Image", "Make") from its text; a tag that does not exist
    // or a value it cannot hold is logged and left out.
    virtual void SetTag(const std::string& family, const std::string& group, const std::string& tag,
                        const std::string& value) = 0;
    // Fills exif with the Exif block in TIFF form, little-endian ("II*\0..."), with thumbnail
    // (JPEG bytes) embedded when given; leaves it empty when no Exif tag is set.
    virtual void WriteExif(boost::intrusive_ptr<Proc::IBlob>& exif,
                           const boost::intrusive_ptr<const Proc::IBlob>& thumbnail) const = 0;

protected:
    ~IImageMetadata() override = default;
};

} // namespace Zantro::MetaTags
