/*
 * Collects tags in a PictureCore metadata object and encodes them as an Exif block on request.
 * SetTag calls build up the state; WriteExif encodes whatever has been set so far, as often as it
 * is called.
 */
#include "ImageMetadata.h"

#include <MediaKinds/BlobFF.h>
#include <PictureCore/ExifEncoder.h>
#include <PictureCore/IImageMetadata.h>

#include <CoreIface/RefCounted.h>

#include <glog/logging.h>

#include <exception>

namespace Zantro::MetaTags {

namespace {

class TagSet final : public RefCounted<IImageMetadata>
{
public:
    void SetTag(const std::string& family, const std::string& group, const std::string& tag,
                const std::string& value) override
    {
        // Catching here keeps one bad tag from stopping the rest; exceptions not derived from
        // std::exception still reach the caller.
        try {
            metadata_->Set(family, group, tag, value);
        } catch (const std::exception& error) {
            LOG(WARNING) << "Tag " << family << '.' << group << '.' << tag << " left out: " << error.what();
        }
    }

    void WriteExif(boost::intrusive_ptr<Proc::IBlob>& exif,
                   const boost::intrusive_ptr<const Proc::IBlob>& thumbnail) const override
    {
        std::vector<std::uint8_t> jpeg;
        if (thumbnail)
            jpeg.assign(thumbnail->GetConstData(), thumbnail->GetConstData() + thumbnail->GetSize());
        const std::vector<std::uint8_t> block = PictureCore::EncodeExif(*metadata_, jpeg);
        // An empty block resets exif, dropping any blob the caller passed in. Otherwise the bytes
        // are copied, since block dies on return.
        exif = block.empty() ? nullptr : Proc::BlobFF::Create(block.data(), block.size());
    }

private:
    ~TagSet() override = default;

    boost::intrusive_ptr<Proc::IImageMetadata> metadata_ = PictureCore::CreateImageMetadata();
};

} // namespace

boost::intrusive_ptr<IImageMetadata> ImageMetadata::Create()
{
    return new TagSet();
}

} // namespace Zantro::MetaTags
